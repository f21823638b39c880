# The show and its idle watcher under real Wayland compositors, each test with a compositor of its own:
# sway's headless backend, and GNOME's mutter headless on a private session bus.
foreach(script wayland_show wayland_idle wayland_gnome)
  add_test(NAME ${script} COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/${script}.sh $<TARGET_FILE:vantor3d>
    ${CMAKE_BINARY_DIR}/fixtures/round-show.rar)
  set_tests_properties(${script} PROPERTIES TIMEOUT 600
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/desktop_libraries.supp:print_suppressions=0")
endforeach()

# Bad idle times are refused before anything starts; a session that tells no idle time is refused too.
set(check ${CMAKE_CURRENT_LIST_DIR}/checks/run_and_expect.cmake)
set(no_session "ENV=DISPLAY=|WAYLAND_DISPLAY=|DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus")
set(bad_idle_times "0" "-1" "abc" "1e9" "nan" "inf" "5x" "")
set(index 0)
foreach(value IN LISTS bad_idle_times)
  math(EXPR index "${index} + 1")
  add_test(NAME vantor3d_idle_bad_time_${index} COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vantor3d>
    "-DARGS=--idle=${value}" -DEXIT=2 -DLINES=1 "-DEXPECT=--idle|minutes" "-D${no_session}" -P ${check})
endforeach()
add_test(NAME vantor3d_idle_missing_time COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vantor3d>
  -DARGS=--idle -DEXIT=2 -DLINES=1 "-DEXPECT=--idle needs a value" "-D${no_session}" -P ${check})
add_test(NAME vantor3d_idle_no_source COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vantor3d>
  "-DARGS=--idle|1" -DEXIT=1 -DLINES=1 "-DEXPECT=no way to learn this session's idle time" "-D${no_session}"
  -P ${check})
# The ways into X windows, on a Wayland session, refused before any connection.
set(index 0)
foreach(arguments "--window-id|0x200001" "--root" "/p|12345")
  math(EXPR index "${index} + 1")
  add_test(NAME vantor3d_wayland_refuses_x_window_${index} COMMAND ${CMAKE_COMMAND}
    -DPROGRAM=$<TARGET_FILE:vantor3d> "-DARGS=${arguments}" -DEXIT=2 -DLINES=1 "-DEXPECT=needs X11|Wayland session"
    "-DENV=DISPLAY=|WAYLAND_DISPLAY=wayland-none" -P ${check})
endforeach()
