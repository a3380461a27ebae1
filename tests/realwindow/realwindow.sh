#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real game under Xvfb and checks what a player sees.
set -euo pipefail
executable=$1
source "$(dirname "$0")/xsession.sh"

table="255,255,221"
xs_start_server
xs_start_game "$executable"

read -r x y width height < <(xs_geometry)
[ "$width" -eq 784 ] && [ "$height" -eq 564 ] || xs_fail "client area ${width}x${height}"
[ "$x" -eq $(((1024 - 784) / 2)) ] && [ "$y" -eq $(((768 - 564) / 2)) ] ||
    xs_fail "window at $x,$y is not centred"

shot="$XS_DIR/start.png"
xs_shot "$shot"
pixel=$(xs_pixel "$shot" $((x + 780)) $((y + 412)))
[ "$pixel" = "$table" ] || xs_fail "table colour is $pixel"

echo "PASS: window ${width}x${height} at $x,$y"
