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

tree() {
    local preset=$1
    shift
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$test_jobs" "$@"
}

tree normal
tree sanitizers
tree clang
