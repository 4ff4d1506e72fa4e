# The Debian package, made by cpack in a build configured by package.sh for
# Debian's places of games: korvn_VERSION_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvn)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The k o r v ' n developers")
set(CPACK_PACKAGE_CONTACT "The k o r v ' n developers <korvn@korvn.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile game in which the level turns upside down")
# The summary above is the first line; this, the long description below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "You are a sausage in a walled level of 50-pixel cells: walk, jump and fall,
build and remove tiles with the mouse, and turn the whole level upside down
with the space bar. Coins can only be taken while the level is upside down,
and turning it upright brings every taken coin back. An emptied level is
replaced by a larger one; after the level of 23 rows and 26 columns comes
the end screen. The game can be shown at a larger scale or full screen.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the game needs, worked out from the binary by dpkg-shlibdeps,
# and SDL_mixer, which the game opens itself as its sound starts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl-mixer1.2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The desktop entry is written at install time with the prefix in it, so the
# files are staged below DESTDIR with the prefix the package installs to.
set(CPACK_SET_DESTDIR ON)
include(CPack)
