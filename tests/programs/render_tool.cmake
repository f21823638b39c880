# vantor3d-tool render: stills of the embedded show drawn headless, written as PNG files.
set(render_check ${CMAKE_CURRENT_LIST_DIR}/checks/render_png.cmake)
set(check ${CMAKE_CURRENT_LIST_DIR}/checks/run_and_expect.cmake)
set(stills ${CMAKE_BINARY_DIR}/test-stills)
file(MAKE_DIRECTORY ${stills})
set(tool $<TARGET_FILE:vantor3d-tool>)
# The settings file of the test run, not the user's.
set(render_env XDG_CONFIG_HOME=${stills}/config)

# Several moments in one run, each in its own file: the loading screen's white veil at 0 and 3 seconds.
add_test(NAME render_several_moments COMMAND ${CMAKE_COMMAND} -E env ${render_env} ${CMAKE_COMMAND}
  -DPROGRAM=${tool} "-DARGS=render|--seed|7|--size|320x180|--loading|--at|0|3|-o|${stills}/moment.png"
  "-DFILES=${stills}/moment-0.png|${stills}/moment-3.png" -DWIDTH=320 -DHEIGHT=180
  "-DEXPECT=wrote ${stills}/moment-0.png|wrote ${stills}/moment-3.png"
  "-DDIFFERENT=${stills}/moment-0.png|${stills}/moment-3.png" -P ${render_check})

# The same seed and clock give the same picture; without multitexture the show still draws.
foreach(run first second)
  add_test(NAME render_repeatable_${run} COMMAND ${CMAKE_COMMAND} -E env ${render_env} ${CMAKE_COMMAND}
    -DPROGRAM=${tool}
    "-DARGS=render|--seed|5|--size|200x150|--no-multitexture|--clock|09:05:07|--at|2|-o|${stills}/repeat-${run}.png"
    "-DFILES=${stills}/repeat-${run}.png" -DWIDTH=200 -DHEIGHT=150 -P ${render_check})
endforeach()
set_tests_properties(render_repeatable_second PROPERTIES DEPENDS render_repeatable_first)
add_test(NAME render_repeatable_compare COMMAND ${CMAKE_COMMAND} -E compare_files
  ${stills}/repeat-first.png ${stills}/repeat-second.png)
set_tests_properties(render_repeatable_compare PROPERTIES DEPENDS render_repeatable_second)

# Bad requests fail with one clear line.
foreach(bad "render|--at|1" "render|--at|-3|-o|x.png" "render|--size|12x9000|--at|1|-o|x.png"
            "render|--world|demo|--at|1|-o|x.png" "render|--at|1|--bogus|-o|x.png"
            "render|--at|1|--clock|25:00:00|-o|x.png")
  string(MD5 id "${bad}")
  string(SUBSTRING ${id} 0 6 id)
  add_test(NAME render_rejects_${id} COMMAND ${CMAKE_COMMAND} -DPROGRAM=${tool} "-DARGS=${bad}" -DEXIT=nonzero
    -DLINES=1 -DEXPECT=render: -P ${check})
  set_tests_properties(render_rejects_${id} PROPERTIES TIMEOUT 60)
endforeach()
add_test(NAME render_rejects_unknown_scene COMMAND ${CMAKE_COMMAND} -E env ${render_env} ${CMAKE_COMMAND}
  -DPROGRAM=${tool} "-DARGS=render|--seed|1|--size|64x64|--world|green1plt|--scene|no-such-scene.txt|--time|1|-o|${stills}/none.png"
  -DEXIT=nonzero "-DEXPECT=render: no scene file|no-such-scene.txt" -P ${check})

set_tests_properties(render_several_moments render_repeatable_first render_repeatable_second
  render_rejects_unknown_scene render_repeatable_compare PROPERTIES TIMEOUT 240)

# One scene of one world of the small test show, packed into an archive of its own.
add_test(NAME render_pack_small_show COMMAND ${tool} archive pack ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/scene/show
  ${stills}/small-show.rar)
set_tests_properties(render_pack_small_show PROPERTIES TIMEOUT 60 FIXTURES_SETUP render_small_show)
add_test(NAME render_one_scene COMMAND ${CMAKE_COMMAND} -E env ${render_env} ${CMAKE_COMMAND} -DPROGRAM=${tool}
  "-DARGS=render|--archive|${stills}/small-show.rar|--world|green1plt|--scene|plt0.txt|--time|2.5|--seed|1|--size|160x120|-o|${stills}/scene.png"
  "-DFILES=${stills}/scene.png" -DWIDTH=160 -DHEIGHT=120 "-DEXPECT=wrote ${stills}/scene.png" -P ${render_check})
set_tests_properties(render_one_scene PROPERTIES TIMEOUT 240 FIXTURES_REQUIRED render_small_show)

# The 12-hour clock's AM and PM marks, in stills that differ only where the clock stands.
add_test(NAME render_clock_marks COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/clock_marks.sh ${tool})
set_tests_properties(render_clock_marks PROPERTIES TIMEOUT 240)
