#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the formatting, then builds Matchora and runs every test in three trees, each with
# every compiler warning an error: build/ (GCC), build-asan/ (GCC under the sanitizers) and
# build-clang/ (Clang 14 with libc++). The trees are the presets of CMakePresets.json.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
matchora_setup test
jobs=$(matchora_jobs)
test_jobs=$(matchora_test_jobs)

scripts/check-format.sh

build() {
    cmake --preset "$1"
    cmake --build --preset "$1" -j "$jobs"
}

build normal
# The other two trees build while the normal tree's tests run: those mostly wait on their X
# servers, the game's pauses and the screen reader. The builds go at a low priority, so that
# they take only what the tests leave.
log=$(mktemp "${TMPDIR:-/tmp}/matchora-trees.XXXXXX")
started=$(date +%s)
# A session of their own, so that a failure or an interrupt ends every compiler with them.
setsid nice -n 15 bash -c "$(declare -f build); jobs=$jobs; build sanitizers && build clang" \
    >"$log" 2>&1 &
others=$!
trap 'kill -- -"$others" 2>/dev/null || true; rm -f "$log"' EXIT
ctest --preset normal -j "$test_jobs"
if ! wait "$others"; then
    cat "$log"
    echo "test.sh: the sanitizer or the clang tree did not build" >&2
    exit 1
fi
echo "test.sh: the sanitizer and clang trees built beside the normal tree's tests, $(($(date +%s) - started)) s"
ctest --preset sanitizers -j "$test_jobs"
ctest --preset clang -j "$test_jobs"
