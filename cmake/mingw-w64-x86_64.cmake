# Cross-building for 64-bit Windows with MinGW-w64 (Debian: g++-mingw-w64-x86-64-posix, the
# variant with C++ threads). Use: cmake -S . -B build-windows
#   -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DBRIKKO_CORE_ONLY=ON -DBRIKKO_PACK_WITHOUT_QT=ON
# or, for the editor, tools/build-windows.sh.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BRIKKO_MINGW_PREFIX x86_64-w64-mingw32)
find_program(BRIKKO_MINGW_CXX NAMES ${BRIKKO_MINGW_PREFIX}-g++-posix)
find_program(BRIKKO_MINGW_CC NAMES ${BRIKKO_MINGW_PREFIX}-gcc-posix)
find_program(BRIKKO_MINGW_WINDRES NAMES ${BRIKKO_MINGW_PREFIX}-windres)
if(NOT BRIKKO_MINGW_CXX OR NOT BRIKKO_MINGW_CC)
  message(FATAL_ERROR "The MinGW-w64 cross compiler ${BRIKKO_MINGW_PREFIX}-g++-posix was not found. "
                      "Install it (Debian: apt-get install g++-mingw-w64-x86-64-posix, or run tools/install-deps.sh).")
endif()
set(CMAKE_CXX_COMPILER ${BRIKKO_MINGW_CXX})
set(CMAKE_C_COMPILER ${BRIKKO_MINGW_CC})
if(BRIKKO_MINGW_WINDRES)
  set(CMAKE_RC_COMPILER ${BRIKKO_MINGW_WINDRES})
endif()

# Libraries and headers come only from the MinGW-w64 tree, never from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${BRIKKO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
