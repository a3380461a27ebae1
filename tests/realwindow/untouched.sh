#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A player who never opens the options menu: a whole game in the real window, as wholegame.sh
# plays and checks it, leaves nothing behind in the configuration and data folders, not even
# the folders themselves.
# Usage: untouched.sh <wholegame.sh's arguments>
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
bash "$(dirname "$0")/wholegame.sh" "$@"
left=$(find "$home" -mindepth 1)
[ -z "$left" ] || { echo "FAIL: the game left behind: $left" >&2; exit 1; }
echo "nothing written under XDG_CONFIG_HOME or XDG_DATA_HOME"
