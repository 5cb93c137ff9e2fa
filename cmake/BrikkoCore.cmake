# brikko_core_sources(file ...): adds files to the Qt-free core library and
# stops the configuration when one of them includes a Qt header.
function(brikko_core_sources)
  foreach(source IN LISTS ARGN)
    get_filename_component(path "${source}" ABSOLUTE)
    file(STRINGS "${path}" qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt)")
    if(qt_includes)
      message(FATAL_ERROR "${source} belongs to brikko_core, which must not use Qt: ${qt_includes}")
    endif()
    target_sources(brikko_core PRIVATE "${path}")
  endforeach()
endfunction()

# brikko_core_test(name source ...): a GoogleTest executable over brikko_core,
# built in every configuration (also with the sanitizers).
function(brikko_core_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE brikko_core GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE BRIKKO_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS core)
endfunction()
