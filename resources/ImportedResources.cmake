# A cross build embeds what the build machine's generators made (VANTOR_GENERATED_FROM, a Linux build):
# the data archive, and the loading pictures and icon that resources/parts/loading.cmake lists.
list(APPEND VANTOR_RESOURCE_ENTRIES ENTRY CustomData 136 - ${VANTOR_GENERATED_FROM}/gen/data.rar)
set(VANTOR_PICTURE_DIR ${VANTOR_GENERATED_FROM}/gen/pictures)
include(${CMAKE_CURRENT_LIST_DIR}/parts/loading.cmake)
# The pictures are made already; their generator is not part of this build.
list(REMOVE_ITEM VANTOR_RESOURCE_DEPENDS vantor_textures)
