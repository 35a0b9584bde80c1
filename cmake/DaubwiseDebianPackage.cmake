# The Debian package of the installation, made by CPack's DEB generator:
#   cpack -G DEB --config <build>/CPackConfig.cmake   (scripts/package-deb.sh)
# gives daubwise_<version>_amd64.deb. Its dependencies are worked out by
# dpkg-shlibdeps from the libraries the programs link to.
set(CPACK_PACKAGE_NAME daubwise)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Daubwise developers")
set(CPACK_PACKAGE_CONTACT "The Daubwise developers <help@daubwise.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hints and autoplay for Fortune Bingo in the browser")
set(CPACK_PACKAGE_DESCRIPTION
    "Daubwise sits beside the web browser while Fortune Bingo is played. It\n"
    "finds the window that shows the game, reads the cards, the called numbers\n"
    "and the round's pattern from the screen, marks the next move as a hint in\n"
    "its own small window, and can play by itself with real mouse clicks.\n"
    "\n"
    "The package holds the daubwise program, daubwise-practice (a simulated\n"
    "Fortune Bingo to try it on) and daubwise-cli (which plays without a window\n"
    "and teaches Daubwise a game that looks different from screenshots).")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL "https://daubwise.org/")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": Daubwise is no game itself but a helper beside one.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its X11 platform plugin at run time, so dpkg-shlibdeps cannot see
# that it is needed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates")
# The files of an installation to /usr, owned by root as Debian wants.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
