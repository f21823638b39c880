# The preview inside another program's window, under a private Xvfb.
get_property(preview_picture GLOBAL PROPERTY VANTOR_PREVIEW_PICTURE)
add_test(NAME preview_paints_into_its_parent
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/preview_desktop.sh $<TARGET_FILE:vantor3d> ${preview_picture})
set_tests_properties(preview_paints_into_its_parent PROPERTIES
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/desktop_libraries.supp:print_suppressions=0"
  TIMEOUT 120)
