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

# brikko_register_gtest(target label [VAR=value ...]): the tests of a GoogleTest executable,
# with a label and an environment. Natively each test is listed on its own; a cross build
# cannot run the target's executable at build time to list them, so the executable is one
# test (which also keeps the emulator's start-ups few), run under Wine for Windows.
function(brikko_register_gtest target label)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target})
    # A whole executable's tests take seconds; a window that waits for an answer forever
    # must not hold up the run.
    set_tests_properties(${target} PROPERTIES LABELS ${label} TIMEOUT 300)
    if(COMMAND brikko_run_under_wine)
      brikko_run_under_wine(${target})
    endif()
  elseif(ARGN)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${label} ENVIRONMENT "${ARGN}")
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${label})
  endif()
endfunction()

# brikko_core_test(name source ...): a GoogleTest executable over brikko_core,
# built in every configuration (also with the sanitizers and for Windows).
function(brikko_core_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE brikko_core GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  brikko_register_gtest(${name} core)
endfunction()
