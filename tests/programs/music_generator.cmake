# The music generator makes the same bytes every time: a second run must match the build's track.
add_test(NAME music_generator_reproducible
  COMMAND sh -c "mkdir -p \"$(dirname \"$2\")\" && \"$1\" \"$2\" && \"$3\" -E compare_files \"$2\" \"$4\"" sh
    $<TARGET_FILE:musicgen> ${CMAKE_BINARY_DIR}/test-scratch/music/music-again.ogg ${CMAKE_COMMAND}
    ${CMAKE_BINARY_DIR}/gen/music/music.ogg)
set_tests_properties(music_generator_reproducible PROPERTIES TIMEOUT 180)
