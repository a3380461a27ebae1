#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Matchora in build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
matchora_setup
cmake -S . -B build
cmake --build build --target matchora -j "$(matchora_jobs)"
exec build/matchora
