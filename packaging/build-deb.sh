#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package of the game into BUILD_DIR/package/ (BUILD_DIR defaults to
# build-deb/) and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-deb}
source scripts/setup.sh
matchora_setup package

# Debian keeps the programs of games in /usr/games, and hardens its binaries with the flags
# that dpkg-buildflags gives.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_INSTALL_BINDIR=games \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$build" -j "$(matchora_jobs)"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/package"
ls "$build"/package/matchora_*.deb
