# The Debian package: `cpack -G DEB` in the build folder packs what `cmake --install` puts
# under /usr. The library dependencies are read from the binaries by dpkg-shlibdeps; what the
# programs load at run time without linking it is named here.

set(BRIKKO_PACKAGE_CONTACT "Brikko developers <brikko@example.invalid>" CACHE STRING
    "Maintainer of the Debian package (name and e-mail address)")

set(CPACK_PACKAGE_NAME brikko)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${BRIKKO_PACKAGE_CONTACT})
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
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its display plugins at run time: without them the editor cannot open a window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The narrow font every caption was fitted to; DejaVu Sans is a wider fallback.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")

include(CPack)
