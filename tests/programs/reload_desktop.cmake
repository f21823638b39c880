# Reload on save under a private Xvfb: a running --dir --window show picks up an edited scene file.
add_test(NAME reload_picks_up_an_edited_scene_and_refuses_a_broken_one
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/reload_desktop.sh $<TARGET_FILE:vantor3d>
    ${PROJECT_SOURCE_DIR}/tests/fixtures/scene/show)
set_tests_properties(reload_picks_up_an_edited_scene_and_refuses_a_broken_one PROPERTIES
  TIMEOUT 180)
