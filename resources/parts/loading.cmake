# The loading screen's pictures and the icon, painted by tools/texgen.
list(APPEND VANTOR_RESOURCE_ENTRIES
  ENTRY CustomData 129 - ${VANTOR_PICTURE_DIR}/4loader_rd.tga
  ENTRY CustomData 130 - ${VANTOR_PICTURE_DIR}/4loader_ld.tga
  ENTRY CustomData 131 - ${VANTOR_PICTURE_DIR}/4loader_ru.tga
  ENTRY CustomData 132 - ${VANTOR_PICTURE_DIR}/4loader_lu.tga
  ENTRY CustomData 133 - ${VANTOR_PICTURE_DIR}/load.jpg
  ENTRY CustomData 134 - ${VANTOR_PICTURE_DIR}/loadg.jpg
  ENTRY Icon 111 - ${VANTOR_PICTURE_DIR}/icon.tga
)
# A Windows icon holds the desktop's sizes up to 256 px: its images are made from the largest painting.
set(VANTOR_ICON_PICTURE ${VANTOR_PICTURE_DIR}/vantor3d-256.png)
list(APPEND VANTOR_RESOURCE_DEPENDS vantor_textures)
