# The data archive, resource 136: data/ and every folder a generator registered, packed store-only.
# This runs after every tools/*/CMakeLists.txt, so all roots and targets are known here.
get_property(archive_roots GLOBAL PROPERTY VANTOR_ARCHIVE_ROOTS)
get_property(archive_targets GLOBAL PROPERTY VANTOR_ARCHIVE_TARGETS)
set(data_archive ${CMAKE_BINARY_DIR}/gen/data.rar)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/gen)
# Always run: what the generators write is not known when configuring. The packer leaves the file
# untouched when its bytes are the same, so nothing relinks then.
add_custom_target(vantor_data_archive
  COMMAND vantor3d-pack ${data_archive} ${PROJECT_SOURCE_DIR}/data ${archive_roots}
  BYPRODUCTS ${data_archive}
  COMMENT "Packing the data archive"
  VERBATIM)
add_dependencies(vantor_data_archive vantor3d-pack)
if(archive_targets)
  add_dependencies(vantor_data_archive ${archive_targets})
endif()
list(APPEND VANTOR_RESOURCE_ENTRIES ENTRY CustomData 136 - ${data_archive})
list(APPEND VANTOR_RESOURCE_DEPENDS vantor_data_archive)
