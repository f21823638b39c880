# The drawing warm-up before the show changes no still.
add_test(NAME render_warm_up_identical COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/render_warm_up.sh
  $<TARGET_FILE:vantor3d-tool> ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/scene ${CMAKE_BINARY_DIR}/test-scratch/render_warm_up)
set_tests_properties(render_warm_up_identical PROPERTIES TIMEOUT 900)
