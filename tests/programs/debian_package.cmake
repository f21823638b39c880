# The Debian package, built and checked (see debian_package.sh).
add_test(NAME debian_package COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/debian_package.sh ${CMAKE_BINARY_DIR})
set_tests_properties(debian_package PROPERTIES TIMEOUT 300)

# The manual pages the package carries, against the programs' own lists.
add_test(NAME manual_pages COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/manual_pages.sh $<TARGET_FILE:vantor3d>
  $<TARGET_FILE:vantor3d-tool> ${PROJECT_SOURCE_DIR}/packaging/vantor3d.6 ${PROJECT_SOURCE_DIR}/packaging/vantor3d-tool.1)
set_tests_properties(manual_pages PROPERTIES TIMEOUT 60)
