# The show's load against the sequential load and against one GL object per line: the same frames,
# pixel for pixel.
add_test(NAME load_frames_identical COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/load_frames.sh
  $<TARGET_FILE:vantor3d-tool> ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/scene/show ${CMAKE_BINARY_DIR}/test-scratch/load_frames)
set_tests_properties(load_frames_identical PROPERTIES TIMEOUT 600)
