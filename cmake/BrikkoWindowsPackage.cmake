# The Windows program folder and its two packages. `cmake --install` lays out a folder that runs
# from wherever it is: the programs, the Qt and compiler-runtime DLLs they load and nothing
# more, the display plugin, Qt's Polish texts, the help, the samples and the licence.
# The target windows_zip packs it with CPack as brikko-<version>-windows-x64.zip; the target
# windows_installer makes brikko-<version>-windows-x64-setup.exe from it with NSIS
# (tools/build-windows.sh builds both).

set(BRIKKO_WINDOWS_PACKAGE_NAME brikko-${PROJECT_VERSION}-windows-x64)

find_program(BRIKKO_MINGW_OBJDUMP ${BRIKKO_MINGW_PREFIX}-objdump REQUIRED)
find_program(BRIKKO_MINGW_STRIP ${BRIKKO_MINGW_PREFIX}-strip REQUIRED)

# Qt looks for its display plugin in platforms/ beside the program.
set(qt_windows_plugin ${BRIKKO_WINDOWS_QT}/plugins/platforms/qwindows.dll)
install(FILES ${qt_windows_plugin} DESTINATION platforms)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

install(CODE "
  cmake_policy(VERSION ${CMAKE_VERSION})
  include(\"${CMAKE_SOURCE_DIR}/cmake/WindowsRuntimeDlls.cmake\")
  set(strip)
  if(CMAKE_INSTALL_DO_STRIP)
    set(strip STRIP \"${BRIKKO_MINGW_STRIP}\")
    execute_process(COMMAND \"${BRIKKO_MINGW_STRIP}\" --strip-unneeded \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/platforms/qwindows.dll\")
  endif()
  brikko_install_windows_dlls(DESTINATION \"\${CMAKE_INSTALL_PREFIX}\" OBJDUMP \"${BRIKKO_MINGW_OBJDUMP}\" \${strip}
    SEARCH ${BRIKKO_WINDOWS_DLL_DIRS}
    BINARIES \"$<TARGET_FILE:brikko-editor>\" \"$<TARGET_FILE:brikko-pack>\" \"${qt_windows_plugin}\")
")

# The zip: the program folder under its own name, to unpack anywhere.
set(CPACK_PACKAGE_NAME brikko)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ${BRIKKO_WINDOWS_PACKAGE_NAME})
set(CPACK_GENERATOR ZIP)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
include(CPack)
set(BRIKKO_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/packages/${BRIKKO_WINDOWS_PACKAGE_NAME}.zip)
add_custom_target(windows_zip
  COMMAND ${CMAKE_CPACK_COMMAND} -G ZIP --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DEPENDS brikko-editor brikko-pack brikko_samples brikko_program_files
  COMMENT "The Windows zip ${BRIKKO_WINDOWS_ZIP}"
  VERBATIM)

# The installer, from a program folder installed for it. CPack's NSIS generator installs for
# all users only and cannot leave `.dat` to another program that owns it, so the script is
# our own (resources/windows/installer.nsi).
find_program(BRIKKO_MAKENSIS makensis)
if(BRIKKO_MAKENSIS)
  set(installer_stage ${CMAKE_BINARY_DIR}/installer-stage/${BRIKKO_WINDOWS_PACKAGE_NAME})
  set(BRIKKO_WINDOWS_INSTALLER ${CMAKE_BINARY_DIR}/packages/${BRIKKO_WINDOWS_PACKAGE_NAME}-setup.exe)
  add_custom_target(windows_installer
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${installer_stage}
    COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${installer_stage} --strip
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packages
    COMMAND ${BRIKKO_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DPROGRAM_DIR=${installer_stage}
            -DOUTFILE=${BRIKKO_WINDOWS_INSTALLER} -DLICENSE_FILE=${CMAKE_SOURCE_DIR}/LICENSE
            -DICON=${CMAKE_BINARY_DIR}/src/app/brikko-editor.ico
            ${CMAKE_SOURCE_DIR}/resources/windows/installer.nsi
    DEPENDS brikko-editor brikko-pack brikko_samples brikko_program_files
    COMMENT "The Windows installer ${BRIKKO_WINDOWS_INSTALLER}"
    VERBATIM)
endif()
