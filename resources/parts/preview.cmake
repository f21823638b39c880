# The preview picture (bitmap 118): 155 x 115 pixels, an uncompressed 24-bit BMP, which the preview
# decodes (src/assets/BitmapFile; a JPEG is shown as well). A drawn picture in
# resources/images/preview.bmp is taken as it is; until one exists, the build draws a placeholder of
# its own with ImageMagick.
set(preview_source ${CMAKE_CURRENT_LIST_DIR}/../images/preview.bmp)
if(EXISTS ${preview_source})
  set(preview_picture ${preview_source})
else()
  find_program(VANTOR_CONVERT convert REQUIRED)
  set(preview_out ${CMAKE_CURRENT_BINARY_DIR}/preview.bmp)
  add_custom_command(OUTPUT ${preview_out}
    COMMAND ${VANTOR_CONVERT} -size 155x115 gradient:\#02030c-\#0c1838
      -fill \#ffffff -draw "point 12,9 point 40,22 point 70,8 point 101,30 point 140,12 point 131,90 point 22,70 point 60,100 point 88,57 point 147,60"
      -fill \#ffe9a0 -draw "circle 30,30 30,24"
      -fill \#2a6cc8 -draw "circle 100,72 100,36"
      -fill \#6fb3ff -draw "circle 92,64 92,46"
      -fill none -stroke \#b9d6ff -draw "ellipse 100,72 58,10 0,360"
      -type TrueColor BMP3:${preview_out}
    DEPENDS ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Drawing the placeholder preview picture"
    VERBATIM)
  add_custom_target(vantor_preview_picture DEPENDS ${preview_out})
  list(APPEND VANTOR_RESOURCE_DEPENDS vantor_preview_picture)
  set(preview_picture ${preview_out})
endif()
list(APPEND VANTOR_RESOURCE_ENTRIES ENTRY Bitmap 118 - ${preview_picture})
# The preview's test compares the painted window with this file.
set_property(GLOBAL PROPERTY VANTOR_PREVIEW_PICTURE ${preview_picture})
