# The cross build for Windows: test libraries built from source for the target, and the
# tests run through Wine, in a Wine prefix of the build's own.

if(BRIKKO_CORE_ONLY)
  # The C++ runtime, libgcc and winpthread linked in, so that an .exe runs on its own (and
  # under Wine) without DLLs beside it. With Qt, whose DLLs bring the shared runtime, a second
  # runtime in the same process would split the C++ world in two.
  add_link_options(-static)
else()
  include(${CMAKE_CURRENT_LIST_DIR}/BrikkoWindowsQt.cmake)
endif()

# GoogleTest from the sources Debian ships; the packaged library is built for Linux.
set(BRIKKO_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources, built for the target")
if(NOT EXISTS ${BRIKKO_GTEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest sources not found in ${BRIKKO_GTEST_SOURCE_DIR} "
                      "(Debian: apt-get install googletest, which libgtest-dev pulls in).")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${BRIKKO_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# Its own CMake names the targets GTest::gtest and GTest::gtest_main, as the package does.

# nlohmann/json is headers only; its package would add the build machine's /usr/include,
# so only its own folder is made visible, through a link in the build tree.
find_path(BRIKKO_NLOHMANN_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(BRIKKO_NLOHMANN_JSON_INCLUDE)
  set(json_include ${CMAKE_BINARY_DIR}/host-headers)
  file(MAKE_DIRECTORY ${json_include})
  file(CREATE_LINK ${BRIKKO_NLOHMANN_JSON_INCLUDE}/nlohmann ${json_include}/nlohmann SYMBOLIC)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${json_include})
endif()

# Wine runs the tests. Missing, it is an error, not a reason to skip them.
find_program(BRIKKO_WINE NAMES wine wine64 PATHS /usr/lib/wine)
if(NOT BRIKKO_WINE)
  message(FATAL_ERROR "Wine was not found; the Windows tests run under it. "
                      "Install it (Debian: apt-get install wine wine64, or run tools/install-deps.sh).")
endif()
find_program(BRIKKO_WINESERVER NAMES wineserver wineserver64 PATHS /usr/lib/wine)
if(NOT BRIKKO_WINESERVER)
  message(FATAL_ERROR "wineserver was not found beside Wine (Debian: apt-get install wine wine64).")
endif()
set(BRIKKO_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
# Every program of the build runs through this script: the build's Wine prefix and what the
# programs need to start (see cmake/wine-run.sh.in).
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(BRIKKO_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
set(CMAKE_CROSSCOMPILING_EMULATOR ${BRIKKO_WINE_RUN})

# brikko_run_under_wine(test ...): the tests run once the build's Wine prefix is made.
function(brikko_run_under_wine)
  set_property(TEST ${ARGN} APPEND PROPERTY FIXTURES_REQUIRED wine_prefix)
endfunction()

# Every test needs the prefix; making it takes a while the first time, so it is made once,
# before them.
add_test(NAME wine_prefix COMMAND ${BRIKKO_WINE_RUN} wineboot --init)
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine_prefix LABELS windows TIMEOUT 300)
