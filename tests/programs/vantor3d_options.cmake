# vantor3d's own command line: --help lists both kinds of switches; bad options and archives fail clearly.
set(check ${CMAKE_CURRENT_LIST_DIR}/checks/run_and_expect.cmake)

add_test(NAME vantor3d_help COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vantor3d> -DARGS=--help -DEXIT=0
  "-DEXPECT=/c|/p N|/t|/s|--window[=WxH]|--window-id ID|-window-id ID|XSCREENSAVER_WINDOW|--root|-root|--archive FILE|--seed N|--frames N|--stats|--help"
  -P ${check})

add_test(NAME vantor3d_missing_archive COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vantor3d>
  "-DARGS=--archive|${CMAKE_BINARY_DIR}/no-such-archive.rar" -DEXIT=nonzero -DLINES=1
  "-DEXPECT=no-such-archive.rar|No such file or directory" -P ${check})

add_test(NAME vantor3d_unknown_option COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vantor3d>
  -DARGS=--no-such-option -DEXIT=nonzero -DLINES=1 "-DEXPECT=--no-such-option|--help" -P ${check})

set_tests_properties(vantor3d_help vantor3d_missing_archive vantor3d_unknown_option PROPERTIES TIMEOUT 60)
