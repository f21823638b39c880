# The texture generator paints the same bytes on every run, whatever the number of threads.
add_test(NAME texgen_output_is_deterministic
  COMMAND ${CMAKE_COMMAND} -DTEXGEN=$<TARGET_FILE:vantor_texgen> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/texgen_runs
          -P ${CMAKE_CURRENT_SOURCE_DIR}/programs/texgen/compare_runs.cmake)
set_tests_properties(texgen_output_is_deterministic PROPERTIES TIMEOUT 300 PROCESSORS 2)
