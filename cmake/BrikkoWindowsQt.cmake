# The editor for Windows: Qt, libjpeg-turbo and giflib built for MinGW-w64 by
# tools/windows-deps.sh, each in a prefix of its own. Included by the cross build when it
# builds more than the core.

set(BRIKKO_WINDOWS_QT "" CACHE PATH "Qt (qtbase) built for Windows: the prefix tools/windows-deps.sh prints")
set(BRIKKO_WINDOWS_JPEG "" CACHE PATH "libjpeg-turbo built for Windows (tools/windows-deps.sh)")
set(BRIKKO_WINDOWS_GIF "" CACHE PATH "giflib built for Windows (tools/windows-deps.sh)")
foreach(prefix IN ITEMS BRIKKO_WINDOWS_QT BRIKKO_WINDOWS_JPEG BRIKKO_WINDOWS_GIF)
  if(NOT IS_DIRECTORY "${${prefix}}")
    message(FATAL_ERROR "${prefix} is not set to a folder. The editor for Windows needs Qt, libjpeg-turbo and "
                        "giflib built for it: run tools/windows-deps.sh and pass what it prints, e.g.\n"
                        "  eval \"$(tools/windows-deps.sh)\"; cmake ... -DBRIKKO_WINDOWS_QT=$BRIKKO_WINDOWS_QT "
                        "-DBRIKKO_WINDOWS_JPEG=$BRIKKO_WINDOWS_JPEG -DBRIKKO_WINDOWS_GIF=$BRIKKO_WINDOWS_GIF\n"
                        "or use tools/build-windows.sh, which does both.")
  endif()
endforeach()

# Searched like the MinGW-w64 tree: as roots, so nothing of the build machine is found instead.
list(APPEND CMAKE_FIND_ROOT_PATH ${BRIKKO_WINDOWS_QT} ${BRIKKO_WINDOWS_JPEG} ${BRIKKO_WINDOWS_GIF})
# moc, rcc and uic are the build machine's, of the same Qt release.
set(QT_HOST_PATH /usr CACHE PATH "Where the host's Qt tools (moc, rcc, uic) are")
if(NOT QT_HOST_PATH_CMAKE_DIR)
  file(GLOB host_qt_cmake_dirs LIST_DIRECTORIES true /usr/lib/*/cmake/Qt6CoreTools)
  list(GET host_qt_cmake_dirs 0 host_qt_core_tools)
  get_filename_component(host_qt_cmake_dir "${host_qt_core_tools}" DIRECTORY)
  set(QT_HOST_PATH_CMAKE_DIR ${host_qt_cmake_dir} CACHE PATH "The host Qt's CMake folder")
endif()

# Qt's own texts (its file dialogs' buttons, ...) in Polish: the same file on every platform,
# taken from the build machine's Qt. The editor looks for it in translations/ beside itself.
set(BRIKKO_QT_POLISH_TRANSLATION /usr/share/qt6/translations/qtbase_pl.qm)
if(NOT EXISTS ${BRIKKO_QT_POLISH_TRANSLATION})
  message(FATAL_ERROR "${BRIKKO_QT_POLISH_TRANSLATION} is missing (Debian: apt-get install qt6-translations-l10n, or run tools/install-deps.sh).")
endif()

# The runtime of the compiler Qt was built with: Qt's DLLs use it, so every program does too
# (one C++ runtime per process), and it goes beside them.
set(BRIKKO_WINDOWS_RUNTIME_DLLS)
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(path "${path}" REALPATH)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "The MinGW-w64 runtime ${dll} was not found beside ${CMAKE_CXX_COMPILER}.")
  endif()
  list(APPEND BRIKKO_WINDOWS_RUNTIME_DLLS ${path})
endforeach()

# The folders of the DLLs a program of the build may load: Qt's and the runtime's.
set(BRIKKO_WINDOWS_DLL_DIRS ${BRIKKO_WINDOWS_QT}/bin)
foreach(dll IN LISTS BRIKKO_WINDOWS_RUNTIME_DLLS)
  get_filename_component(dir ${dll} DIRECTORY)
  list(APPEND BRIKKO_WINDOWS_DLL_DIRS ${dir})
endforeach()
list(REMOVE_DUPLICATES BRIKKO_WINDOWS_DLL_DIRS)

# Programs run from the build tree (tests, the sample packages) find them through Wine's
# search path; Qt finds its plugins relative to its own DLLs.
set(dll_dirs ${BRIKKO_WINDOWS_DLL_DIRS})
list(TRANSFORM dll_dirs PREPEND "Z:")
list(TRANSFORM dll_dirs REPLACE "/" "\\\\")
# As Windows writes a search path: folders separated by semicolons (cmake/wine-run.sh.in).
list(JOIN dll_dirs ";" BRIKKO_WINE_DLL_PATH)
