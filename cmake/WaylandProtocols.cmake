# The Wayland protocols the Linux backend speaks beside SDL's own: the gamma control of wlroots
# compositors (its XML kept in the backend's folder, as no Debian package installs it) and the idle
# protocols (from Debian's wayland-protocols and plasma-wayland-protocols). wayland-scanner makes the
# client headers and the interface tables into the build folder.
pkg_check_modules(WAYLAND_CLIENT REQUIRED IMPORTED_TARGET wayland-client)
pkg_get_variable(WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
find_program(WAYLAND_SCANNER wayland-scanner REQUIRED)
find_path(PLASMA_PROTOCOLS_DIR idle.xml PATHS /usr/share/plasma-wayland-protocols REQUIRED NO_DEFAULT_PATH)

set(WAYLAND_PROTOCOL_XML
  ${PROJECT_SOURCE_DIR}/src/platform/linux/protocols/wlr-gamma-control-unstable-v1.xml
  ${WAYLAND_PROTOCOLS_DIR}/staging/ext-idle-notify/ext-idle-notify-v1.xml
  ${WAYLAND_PROTOCOLS_DIR}/unstable/xdg-output/xdg-output-unstable-v1.xml
  ${PLASMA_PROTOCOLS_DIR}/idle.xml)
set(WAYLAND_PROTOCOL_DIR ${CMAKE_BINARY_DIR}/wayland-protocols)
set(WAYLAND_PROTOCOL_SOURCES "")
foreach(xml ${WAYLAND_PROTOCOL_XML})
  get_filename_component(name ${xml} NAME_WE)
  set(header ${WAYLAND_PROTOCOL_DIR}/${name}-client-protocol.h)
  set(code ${WAYLAND_PROTOCOL_DIR}/${name}-protocol.c)
  add_custom_command(OUTPUT ${header} ${code}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WAYLAND_PROTOCOL_DIR}
    COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${header}
    COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${code}
    DEPENDS ${xml} VERBATIM)
  list(APPEND WAYLAND_PROTOCOL_SOURCES ${header} ${code})
endforeach()
add_library(vantor_wayland_protocols STATIC ${WAYLAND_PROTOCOL_SOURCES})
target_include_directories(vantor_wayland_protocols PUBLIC ${WAYLAND_PROTOCOL_DIR})
target_link_libraries(vantor_wayland_protocols PUBLIC PkgConfig::WAYLAND_CLIENT)
