# The Debian package: `cpack -G DEB` in the build folder packs what `cmake --install` puts
# under /usr. The library dependencies are read from the binaries by dpkg-shlibdeps; what the
# programs load at run time without linking it is named here.

set(BRIKKO_PACKAGE_CONTACT "Brikko developers <brikko@example.invalid>" CACHE STRING
    "Maintainer of the Debian package (name and e-mail address)")

# What a Debian package must carry in its documentation folder: the copyright and licence, and
# the changelog, compressed as the policy asks (-n: no name or time stamp, so it builds alike).
# The version is a native one, so the changelog is changelog.gz.
set(brikko_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/brikko)
configure_file(${CMAKE_SOURCE_DIR}/resources/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
find_program(BRIKKO_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.gz
  COMMAND ${BRIKKO_GZIP} -9nkf ${CMAKE_BINARY_DIR}/debian/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog
  COMMENT "Compressing the Debian changelog"
  VERBATIM)
add_custom_target(brikko_debian_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/resources/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz
  DESTINATION ${brikko_doc_dir})

set(CPACK_PACKAGE_NAME brikko)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${BRIKKO_PACKAGE_CONTACT})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for packages of boards of a colour-tile game")
set(CPACK_PACKAGE_DESCRIPTION
    "Brikko Editor makes and edits packages of boards for the Brikko colour-tile\n"
    "game: named, authored lists of 10 x 10 boards of ten colours, each checked\n"
    "against the game's colour rules. The command-line companion brikko-pack\n"
    "shows, checks and converts packages (to and from JSON, or as a contact sheet\n"
    "picture) without the editor.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A tool that edits the game's files, not a game: with the other editors.
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its display plugins at run time: without them the editor cannot open a window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The narrow font every caption was fitted to (DejaVu Sans is a wider fallback), and Qt's own
# translations, which put its file dialogs in Polish with the rest of the interface.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n")

include(CPack)
