#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Matchora and runs every test: once in build/, once more under the sanitizers in
# build-asan/. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
matchora_setup
jobs=$(matchora_jobs)

cmake -S . -B build
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -DMATCHORA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"
