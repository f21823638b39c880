# The mesh files the build generates are checked by the unit tests, which read them from the build
# directory and build every mesh once more in process to compare the bytes.
target_link_libraries(vantor_meshgen_tests PRIVATE vantor_meshgen_lib)
add_dependencies(vantor_unit_test_inputs vantor_meshes)

# Every solid mesh drawn from four sides shows no face from behind (the backdrop cube is seen from
# inside and is left out).
add_test(NAME meshgen_no_face_seen_from_behind
  COMMAND sh -c "status=0; for f in \"$1\"/*.dat; do case $f in */env.dat) continue;; esac; \"$2\" \"$f\" \"$3/$(basename $f .dat).png\" --check || status=1; done; exit $status"
    check ${CMAKE_BINARY_DIR}/gen/meshes/meshes $<TARGET_FILE:vantor_meshpreview> ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(meshgen_no_face_seen_from_behind PROPERTIES TIMEOUT 120)
