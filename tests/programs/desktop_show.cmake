# The desktop tests (tests/unit/platform_desktop_windows_test.cpp) run vantor3d under their own Xvfb with a small
# show: the scene fixture and the short music loop, packed as a real archive.
set(desktop_show_archive ${CMAKE_BINARY_DIR}/fixtures/desktop-show.rar)
file(GLOB_RECURSE desktop_show_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/fixtures/scene/show/*)
add_custom_command(OUTPUT ${desktop_show_archive}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fixtures
  COMMAND vantor3d-pack ${desktop_show_archive} ${PROJECT_SOURCE_DIR}/tests/fixtures/scene/show
    ${CMAKE_BINARY_DIR}/gen/music-short
  DEPENDS ${desktop_show_files} ${CMAKE_BINARY_DIR}/gen/music-short/music.ogg
  COMMENT "Packing the desktop tests' show"
  VERBATIM)
add_custom_target(desktop_show_archive DEPENDS ${desktop_show_archive})
add_dependencies(desktop_show_archive vantor3d-pack music_short_loop)
add_dependencies(vantor_unit_test_inputs desktop_show_archive vantor3d)

# Without any display the show says so and fails, rather than pretending to run.
add_test(NAME vantor3d_show_without_display COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vantor3d> -DARGS=/s
  -DEXIT=nonzero "-DEXPECT=no display to show on|Cannot creat window!"
  "-DENV=DISPLAY=|WAYLAND_DISPLAY=|SDL_VIDEODRIVER=|CI=true|XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/no-display-config"
  -P ${CMAKE_CURRENT_LIST_DIR}/checks/run_and_expect.cmake)
set_tests_properties(vantor3d_show_without_display PROPERTIES TIMEOUT 60)

# The resize test's show: a round planet straight ahead, held there (tests/fixtures/scene/round), with the
# generated sphere and backdrop meshes beside it.
set(round_show_archive ${CMAKE_BINARY_DIR}/fixtures/round-show.rar)
set(round_show_meshes ${CMAKE_BINARY_DIR}/fixtures/round-show-meshes)
file(GLOB_RECURSE round_show_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/fixtures/scene/round/*)
add_custom_command(OUTPUT ${round_show_archive}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${round_show_meshes}/meshes
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/gen/meshes/meshes/sphere.dat
    ${CMAKE_BINARY_DIR}/gen/meshes/meshes/env.dat ${round_show_meshes}/meshes
  COMMAND vantor3d-pack ${round_show_archive} ${PROJECT_SOURCE_DIR}/tests/fixtures/scene/round ${round_show_meshes}
  DEPENDS ${round_show_files} ${CMAKE_BINARY_DIR}/tools/meshgen/meshes.stamp
  COMMENT "Packing the resize test's show"
  VERBATIM)
add_custom_target(round_show_archive ALL DEPENDS ${round_show_archive})
add_dependencies(round_show_archive vantor3d-pack vantor_meshes)

# The same show with the clock's digit sheet, for the tests that look for the clock.
set(clock_show_archive ${CMAKE_BINARY_DIR}/fixtures/round-clock-show.rar)
set(clock_show_digits ${CMAKE_BINARY_DIR}/fixtures/round-clock-show-digits)
add_custom_command(OUTPUT ${clock_show_archive}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${clock_show_digits}
  COMMAND ${CMAKE_COMMAND} -E copy ${VANTOR_TEXTURE_ROOT}/c.jpg ${clock_show_digits}
  COMMAND vantor3d-pack ${clock_show_archive} ${PROJECT_SOURCE_DIR}/tests/fixtures/scene/round ${round_show_meshes}
    ${clock_show_digits}
  DEPENDS ${round_show_archive} ${CMAKE_BINARY_DIR}/gen/textures.stamp
  COMMENT "Packing the round show with the clock"
  VERBATIM)
add_custom_target(clock_show_archive ALL DEPENDS ${clock_show_archive})
add_dependencies(clock_show_archive round_show_archive vantor_textures)
