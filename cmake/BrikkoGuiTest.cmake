# brikko_qt_test(name library source ...): a GoogleTest executable over a Qt library of the
# program (brikko_skin or brikko_gui), run inside a QApplication on the offscreen platform.
function(brikko_qt_test name library)
  add_executable(${name} ${ARGN} ${CMAKE_SOURCE_DIR}/tests/support/QtTestMain.cpp)
  target_link_libraries(${name} PRIVATE ${library} Qt6::Widgets GTest::gtest Qt6::Test)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  brikko_register_gtest(${name} gui QT_QPA_PLATFORM=offscreen)
endfunction()
