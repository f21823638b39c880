# The show's window carries the program's icon, under a private Xvfb.
add_test(NAME show_window_has_the_program_icon
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/window_icon.sh $<TARGET_FILE:vantor3d>)
set_tests_properties(show_window_has_the_program_icon PROPERTIES
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/desktop_libraries.supp:print_suppressions=0"
  TIMEOUT 120)
