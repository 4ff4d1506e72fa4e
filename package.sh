#!/usr/bin/env bash
# Builds the Debian package korvn_VERSION_amd64.deb from a release build of
# its own in build-deb/ (or the folder KORVN_PACKAGE_DIR names), with the
# game where Debian keeps games, and prints the package's path. As root:
#
#   ./package.sh && apt install ./build-deb/korvn_*_amd64.deb
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
source tools/build.sh

dir="${KORVN_PACKAGE_DIR:-build-deb}"
ensure_packages "${GAME_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
# Debian's hardening flags; CMake takes them in when the folder is first
# configured.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
configure_game "$dir" -DCMAKE_INSTALL_PREFIX=/usr -DKORVN_LAUNCHER_DIR=games \
    -DKORVN_PROGRAM_DIR=lib/games/korvn -DKORVN_SHARE_DIR=share/games/korvn
build_game "$dir" all
echo "Packing the Debian package"
if ! (cd "$dir" && cpack -G DEB >cpack.log 2>&1); then
    cat "$dir/cpack.log" >&2
    exit 1
fi
ls "$dir"/korvn_*_amd64.deb
