# vantor3d-tool against outputs, targets and files that are not what they should be (see the script).
add_test(NAME tool_refuses_hostile_inputs
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tool_hostile_inputs.sh $<TARGET_FILE:vantor3d-tool>
          ${PROJECT_SOURCE_DIR}/tests/fixtures/scene/show ${CMAKE_BINARY_DIR}/test-scratch/tool_hostile_inputs)
set_tests_properties(tool_refuses_hostile_inputs PROPERTIES TIMEOUT 300)
