#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game alone (Release, no tests) in build-release/ and starts it. Installs only what
# building and playing need; ./test.sh adds the rest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
matchora_setup play
cmake --preset player
cmake --build --preset player --target matchora -j "$(matchora_jobs)"
exec build-release/matchora
