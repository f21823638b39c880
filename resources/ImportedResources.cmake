# A cross build embeds what the build machine's generators made (VANTOR_GENERATED_FROM, a Linux build):
# the data archive, the loading pictures and the icon, and the preview still for the saver.
set(generated ${VANTOR_GENERATED_FROM})
set(pictures ${generated}/gen/pictures)
list(APPEND VANTOR_RESOURCE_ENTRIES
  ENTRY CustomData 136 - ${generated}/gen/data.rar
  ENTRY CustomData 129 - ${pictures}/4loader_rd.tga
  ENTRY CustomData 130 - ${pictures}/4loader_ld.tga
  ENTRY CustomData 131 - ${pictures}/4loader_ru.tga
  ENTRY CustomData 132 - ${pictures}/4loader_lu.tga
  ENTRY CustomData 133 - ${pictures}/load.jpg
  ENTRY CustomData 134 - ${pictures}/loadg.jpg
  ENTRY Icon 111 - ${pictures}/icon.tga
)
