# The scene-authoring tool against the scenes shipped under data/, and its refusals of faulty shot lists.
add_test(NAME scenegen_makes_the_shipped_scenes
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/programs/scenegen.sh $<TARGET_FILE:vantor_scenegen>
          ${CMAKE_SOURCE_DIR}/tools/scenegen/shots ${CMAKE_SOURCE_DIR}/data ${CMAKE_CURRENT_BINARY_DIR}/scenegen)
set_tests_properties(scenegen_makes_the_shipped_scenes PROPERTIES TIMEOUT 120)
