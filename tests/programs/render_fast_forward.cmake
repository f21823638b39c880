# Stills reached without drawing the frames before them against stills after every frame drawn: the
# same pixels.
add_test(NAME render_fast_forward_identical COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/render_fast_forward.sh
  $<TARGET_FILE:vantor3d-tool> ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/scene ${CMAKE_BINARY_DIR}/test-scratch/render_fast_forward)
set_tests_properties(render_fast_forward_identical PROPERTIES TIMEOUT 900)
