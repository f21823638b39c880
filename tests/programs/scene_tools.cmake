# vantor3d-tool trace and check on the small show in tests/fixtures/scene/show.
set(scene_show ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/scene/show)

add_test(NAME trace_prints_the_scene_sequence
  COMMAND vantor3d-tool trace --dir ${scene_show} --seed 7 --galaxy off --seconds 70)
set_tests_properties(trace_prints_the_scene_sequence PROPERTIES TIMEOUT 60
  PASS_REGULAR_EXPRESSION "^scene 0 0.000 [a-z_]+ worlds.galaxy.scenes.scene[0-3][.]txt\nscene 1 0.017 green1plt worlds.green.green1plt.scenes.plt[01][.]txt\nscene [0-9]+ [0-9.]+ green1plt ")

add_test(NAME trace_camera_lines_follow_the_scene_line
  COMMAND vantor3d-tool trace --dir ${scene_show} --seed 3 --galaxy off --seconds 0.05 --camera)
set_tests_properties(trace_camera_lines_follow_the_scene_line PROPERTIES TIMEOUT 60
  PASS_REGULAR_EXPRESSION "\nscene 1 0.017 green1plt [^\n]+\nframe 1 0.0167 [-0-9. ]+\nframe 2 0.0333 ")

add_test(NAME trace_rejects_a_bad_time_scale
  COMMAND vantor3d-tool trace --dir ${scene_show} --timescale 4)
set_tests_properties(trace_rejects_a_bad_time_scale PROPERTIES TIMEOUT 60 WILL_FAIL TRUE)

add_test(NAME check_passes_sound_data COMMAND vantor3d-tool check --dir ${scene_show})
set_tests_properties(check_passes_sound_data PROPERTIES TIMEOUT 60)

add_test(NAME check_names_file_and_line_of_each_fault
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/programs/check_damaged.sh $<TARGET_FILE:vantor3d-tool> ${scene_show}
          ${CMAKE_CURRENT_BINARY_DIR}/check_damaged)
set_tests_properties(check_names_file_and_line_of_each_fault PROPERTIES TIMEOUT 60)

add_test(NAME trace_repeats_with_its_seed
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/programs/trace_repeats.sh $<TARGET_FILE:vantor3d-tool> ${scene_show})
set_tests_properties(trace_repeats_with_its_seed PROPERTIES TIMEOUT 60)

# A seed is a whole number from 0 to 4294967295; anything else is refused, not rounded or cast.
foreach(bad_seed 1.5 nan 1e3 -1 4294967296)
  add_test(NAME trace_rejects_seed_${bad_seed}
    COMMAND vantor3d-tool trace --dir ${scene_show} --seed ${bad_seed} --seconds 0)
  set_tests_properties(trace_rejects_seed_${bad_seed} PROPERTIES TIMEOUT 60 WILL_FAIL TRUE)
endforeach()

# docs/AUTHORING.md's steps, replayed from the page's own blocks in an unpacked data set.
add_test(NAME authoring_page_steps_work_as_written
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/programs/authoring_walkthrough.sh $<TARGET_FILE:vantor3d-tool>
          ${PROJECT_SOURCE_DIR}/docs/AUTHORING.md ${CMAKE_CURRENT_BINARY_DIR}/authoring_walkthrough)
set_tests_properties(authoring_page_steps_work_as_written PROPERTIES TIMEOUT 180)
