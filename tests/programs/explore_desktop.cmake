# Explore mode under a private Xvfb: keys capture a flight into a scene file; Escape leaves.
add_test(NAME explore_captures_keys_into_a_scene_file
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/explore_desktop.sh $<TARGET_FILE:vantor3d> $<TARGET_FILE:vantor3d-tool>
    ${PROJECT_SOURCE_DIR}/tests/fixtures/scene/show)
set_tests_properties(explore_captures_keys_into_a_scene_file PROPERTIES
  TIMEOUT 180)
