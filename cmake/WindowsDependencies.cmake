# The libraries of the Windows build: the static ones scripts/windows cross-built into
# build-windows/deps (found through CMAKE_PREFIX_PATH), and the system's own import libraries.
set(THREADS_PREFER_PTHREAD_FLAG ON)
find_package(Threads REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)
find_package(JPEG REQUIRED)
find_package(LibArchive REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
# SDL2_mixer names the Ogg decoder's library alone; the decoder needs libvorbis and libogg after it.
find_package(Vorbis REQUIRED CONFIG)
set_property(TARGET SDL2_mixer::SDL2_mixer-static APPEND PROPERTY INTERFACE_LINK_LIBRARIES Vorbis::vorbisfile)
# The static libarchive's header must not ask for DLL imports.
set_property(TARGET LibArchive::LibArchive APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS LIBARCHIVE_STATIC)

# The Linux build's generated files: the data archive, the loading pictures, the icon and the preview
# still. Generators run on the build machine; the cross build only embeds what they made.
set(VANTOR_GENERATED_FROM "${PROJECT_SOURCE_DIR}/build" CACHE PATH "the Linux build whose generated files the cross build embeds")
if(NOT EXISTS "${VANTOR_GENERATED_FROM}/gen/data.rar")
  message(FATAL_ERROR "No data archive in ${VANTOR_GENERATED_FROM}/gen: build for Linux first (bash scripts/setup)")
endif()
