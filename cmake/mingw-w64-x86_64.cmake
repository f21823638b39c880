# Cross build for 64-bit Windows with Debian's mingw-w64, posix threads flavour (the win32 flavour's
# C++ library has no std::mutex or std::thread).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VANTOR_CROSS_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VANTOR_CROSS_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VANTOR_CROSS_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VANTOR_CROSS_TRIPLE}-windres)
set(CMAKE_AR ${VANTOR_CROSS_TRIPLE}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${VANTOR_CROSS_TRIPLE}-ranlib CACHE FILEPATH "")
# The cross libraries we build (CMAKE_PREFIX_PATH) are searched as well as the compiler's own.
set(CMAKE_FIND_ROOT_PATH /usr/${VANTOR_CROSS_TRIPLE} ${CMAKE_PREFIX_PATH})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CMAKE_PREFIX_PATH)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Static through and through: one file, no run-time DLL of the compiler beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
