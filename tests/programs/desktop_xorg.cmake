# The show on real desktops, each test with an X server of its own: an Xorg server with the dummy video
# driver where real modes, gamma ramps and up to 16 outputs matter, a private Xvfb elsewhere.
set(desktop_xorg_environment
  "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/desktop_libraries.supp:print_suppressions=0")
# The tests that look at the picture play the round planet's show: no fades, the same picture throughout,
# and the clock.
foreach(script desktop_modes desktop_outputs xscreensaver_daemon)
  add_test(NAME ${script} COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/${script}.sh $<TARGET_FILE:vantor3d>
    ${CMAKE_BINARY_DIR}/fixtures/round-clock-show.rar)
  set_tests_properties(${script} PROPERTIES ENVIRONMENT "${desktop_xorg_environment}" TIMEOUT 600)
endforeach()

# Resizing and a host's window taken away need no modes: a private Xvfb serves.
add_test(NAME desktop_host_window COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/desktop_host_window.sh
  $<TARGET_FILE:vantor3d> ${CMAKE_BINARY_DIR}/fixtures/desktop-show.rar)
add_test(NAME desktop_resize COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/desktop_resize.sh $<TARGET_FILE:vantor3d>
  ${CMAKE_BINARY_DIR}/fixtures/round-show.rar)
set_tests_properties(desktop_host_window desktop_resize PROPERTIES
  ENVIRONMENT "${desktop_xorg_environment}" TIMEOUT 300)
