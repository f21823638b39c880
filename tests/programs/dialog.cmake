# The settings dialog under a private Xvfb, driven by xdotool.
add_test(NAME dialog_stores_on_ok_and_nothing_on_cancel
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/dialog_desktop.sh $<TARGET_FILE:vantor3d>
    ${PROJECT_SOURCE_DIR}/resources/text/language_en.txt ${PROJECT_SOURCE_DIR}/resources/text/language_de.txt)
set_tests_properties(dialog_stores_on_ok_and_nothing_on_cancel PROPERTIES
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/desktop_libraries.supp:print_suppressions=0"
  TIMEOUT 180)
