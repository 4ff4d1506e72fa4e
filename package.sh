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
check_build_folder "$dir"
ensure_packages "${GAME_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
# Two builds of one commit make the same package: every date in it is the
# last commit's (outside git, the changelog's last entry's).
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null ||
        dpkg-parsechangelog -l packaging/changelog -S Timestamp)
fi
export SOURCE_DATE_EPOCH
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
# cpack dates the archive by the clock; dpkg-deb packs the same files again
# with SOURCE_DATE_EPOCH's dates, its entries in order.
deb=$(ls "$dir"/korvn_*_amd64.deb)
rm -rf "$dir/deb-contents"
dpkg-deb --raw-extract "$deb" "$dir/deb-contents"
dpkg-deb --root-owner-group --build "$dir/deb-contents" "$deb" >/dev/null
rm -rf "$dir/deb-contents"
echo "$deb"
