# vantor3d-tool's archive, image and mesh commands on real files: pack/list/cat round trip, damaged
# archives, image decode of our own TGA bytes and an ImageMagick JPEG, mesh info.
add_test(NAME tool_archive_image_mesh
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/archive_tool.sh $<TARGET_FILE:vantor3d-tool> ${CMAKE_BINARY_DIR}/test-scratch/tool_archive_image_mesh)
set_tests_properties(tool_archive_image_mesh PROPERTIES TIMEOUT 120)
