# The mesh files the build generates are checked by the unit tests, which read them from the build
# directory and build every mesh once more in process to compare the bytes.
target_link_libraries(vantor_unit_tests PRIVATE vantor_meshgen_lib)
add_dependencies(vantor_unit_tests vantor_meshes)
