# The Debian package, vantor3d_VERSION_amd64.deb, made by CPack from the install rules:
#   cmake --build build --target package
# Its dependencies come from the libraries the programs link (dpkg-shlibdeps); the manual pages, the
# copyright file and the changelog sit where Debian keeps them.
include(GNUInstallDirs)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vantor3d)

# Manual pages and the changelog are installed compressed, as Debian keeps them (no time stamp inside,
# so the package is the same on every build).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
set(packaging_files "")
foreach(entry "vantor3d.6;man6" "vantor3d-tool.1;man1" "changelog;doc")
  list(GET entry 0 name)
  list(GET entry 1 place)
  set(compressed ${packaging_out}/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_out}
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${CMAKE_CURRENT_LIST_DIR}/${name} > ${compressed}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${name}
    VERBATIM)
  list(APPEND packaging_files ${compressed})
  if(place STREQUAL "doc")
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vantor3d)
  else()
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/${place})
  endif()
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${packaging_files})

# The idle watcher for sessions without a screen saver host (Wayland desktops): an autostart entry,
# off until a user turns it on, and a systemd user unit as the other way.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/vantor3d-idle.desktop DESTINATION /etc/xdg/autostart)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/vantor3d-idle.service DESTINATION lib/systemd/user)
file(WRITE ${packaging_out}/conffiles "/etc/xdg/autostart/vantor3d-idle.desktop\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${packaging_out}/conffiles)

# The linker's .comment (compiler versions) is of no use in an installed program; the strip CPack runs
# keeps it, so it goes after the programs are installed.
if(NOT WIN32)
  find_program(OBJCOPY_PROGRAM NAMES objcopy ${CMAKE_OBJCOPY})
  install(CODE "foreach(program vantor3d vantor3d-tool)
    execute_process(COMMAND \"${OBJCOPY_PROGRAM}\" --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantor3d)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D space screensaver: a camera flight through planets and galaxies")
# CPack puts the summary first and indents the rest; an empty line becomes a paragraph break.
set(CPACK_PACKAGE_DESCRIPTION "A camera flies through space scenes drawn with OpenGL, to a music track:
planets with atmospheres, space stations, frigates and fighters, asteroid
fields, suns with lens flares and galaxies. Everything it shows comes from
the data archive built into the program.

It runs full screen on its own, in a window, or as a hack of xscreensaver,
whose settings page for it is included. On Wayland desktops (GNOME, KDE
Plasma, sway) its idle watcher starts it when the session is idle.
vantor3d-tool lists, checks and draws data sets for those who write their
own, and writes the show with its music as a video file.")
set(CPACK_PACKAGE_CONTACT "Vantor 3D developers <developers@vantor3d.example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vantor 3D developers <developers@vantor3d.example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS xscreensaver)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
