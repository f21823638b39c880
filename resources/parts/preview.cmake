# The preview picture (bitmap 118): 155 x 115 pixels, an uncompressed 24-bit BMP, which the preview
# decodes (src/assets/BitmapFile). It is a still of our own show: the build renders one frame headless
# with vantor3d-tool at four times the size, without clock, frame rate or bars, and scales it down.
# Only the saver embeds it, since the tool that renders it cannot contain it.
# ImageMagick from the system packages, ahead of any other convert on the PATH.
find_program(VANTOR_CONVERT convert PATHS /usr/bin NO_DEFAULT_PATH)
find_program(VANTOR_CONVERT convert REQUIRED)
set(preview_dir ${CMAKE_CURRENT_BINARY_DIR}/preview)
set(preview_config ${preview_dir}/config)
set(preview_still ${preview_dir}/still.png)
set(preview_picture ${preview_dir}/preview.bmp)
file(MAKE_DIRECTORY ${preview_config}/vantor3d)
file(WRITE ${preview_config}/vantor3d/settings.conf "ShowClock=0\nShowFPS=0\nWideScreen=0\n")
add_custom_command(OUTPUT ${preview_picture}
  # In a sanitizer build the tool is instrumented: leaks of the GL driver at exit are no concern here.
  COMMAND ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${preview_config} ASAN_OPTIONS=detect_leaks=0
    $<TARGET_FILE:vantor3d-tool> render --size 620x460 --seed 7 --world green1plt --scene a1.txt --time 20
    -o ${preview_still}
  COMMAND ${VANTOR_CONVERT} ${preview_still} -resize 155x115! -type TrueColor BMP3:${preview_picture}
  DEPENDS vantor3d-tool ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Rendering the preview picture"
  VERBATIM)
add_custom_target(vantor_preview_picture DEPENDS ${preview_picture})
vantor_resource_set(vantor_saver_resources ENTRY Bitmap 118 - ${preview_picture} DEPENDS vantor_preview_picture)
# The preview's test compares the painted window with this file.
set_property(GLOBAL PROPERTY VANTOR_PREVIEW_PICTURE ${preview_picture})
