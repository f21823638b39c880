# The xscreensaver page and the install (see checks/xscreensaver_config.cmake).
add_test(NAME vantor3d_xscreensaver_config COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vantor3d>
  -DCONFIG=${PROJECT_SOURCE_DIR}/xscreensaver/vantor3d.xml -DBUILD=${CMAKE_BINARY_DIR}
  -DSTAGE=${CMAKE_BINARY_DIR}/install-check -P ${CMAKE_CURRENT_LIST_DIR}/checks/xscreensaver_config.cmake)
set_tests_properties(vantor3d_xscreensaver_config PROPERTIES TIMEOUT 120)
