#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real game under openbox on a screen of a given size at a desktop scale and a table
# size, and checks from a screenshot that the framed window lies whole on the screen, with the
# credits line, its bottom row, drawn in it; that it is as large as the size asks where that fits
# (784 x 564 times the factor and the scale), and else as large as fits.
# Usage: tablefit.sh <executable> <screen WxH> <scale> <table size>
set -euo pipefail
executable=$1 screen=$2 scale=$3 size=$4
source "$(dirname "$0")/xsession.sh"

factor=$(case $size in Normal) echo 1 ;; Larger) echo 1.5 ;; Largest) echo 2 ;; Fit) echo 100 ;; esac)
xs_start_server "${screen}x24"
xs_start_wm
trap 'xs_stop' EXIT
mkdir -p "$XS_DIR/kept/matchora"
[ "$size" = Normal ] || printf '[General]\nVersion=1\nPlayers=1\nCardsPerSet=2\nMatchType=ValuesAndSuits\nSets=10\nBack=STD1\nView=Normal\nTableSize=%s\n' \
    "$size" >"$XS_DIR/kept/matchora/settings.conf"
xs_start_live_game "$executable" QT_SCALE_FACTOR="$scale" XDG_CONFIG_HOME="$XS_DIR/kept"
# Framed, and no longer changing.
last=""
settled() {
    local now
    now="$(xs_geometry) $(xs_frame_extents)"
    [ "$(xs_frame_extents)" != "0 0 0 0" ] && [ "$now" = "$last" ] && return 0
    last=$now
    sleep 0.3
    return 1
}
xs_poll 10 settled || xs_fail "the window never settled in its frame: $last"
read -r x y width height < <(xs_geometry)
read -r left right top bottom < <(xs_frame_extents)
screen_w=${screen%x*} screen_h=${screen#*x}
echo "screen $screen at scale $scale, $size: window ${width}x$height at $x,$y, frame $left $right $top $bottom"
[ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] && [ $((x + width + right)) -le "$screen_w" ] &&
    [ $((y + height + bottom)) -le "$screen_h" ] || xs_fail "the framed window is not whole on the screen"
# As large as asked where that fits, else touching the screen's edges on one side.
wanted=$(awk -v f="$factor" -v s="$scale" -v w="$screen_w" -v h="$screen_h" -v l="$left" -v r="$right" \
    -v t="$top" -v b="$bottom" 'BEGIN {
        room = ((w - l - r) / s / 784 < (h - t - b) / s / 564) ? (w - l - r) / s / 784 : (h - t - b) / s / 564
        if (f < room) room = f
        print int(int(784 * room + 0.5) * s + 0.5), int(int(564 * room + 0.5) * s + 0.5) }')
read -r want_w want_h <<<"$wanted"
[ $((width - want_w)) -ge -2 ] && [ $((width - want_w)) -le 2 ] && [ $((height - want_h)) -ge -2 ] &&
    [ $((height - want_h)) -le 2 ] || xs_fail "the window is ${width}x$height, not about ${want_w}x$want_h"
# The credits line is the window's bottom row: its blue is on the screen.
xs_grab "$XS_DIR/shot.xwd"
credits_h=$(awk -v h="$height" 'BEGIN { print int(h * 20 / 564) }')
blue=$(convert "$XS_DIR/shot.xwd" -crop "${width}x${credits_h}+$x+$((y + height - credits_h))" +repage \
    -fill black +opaque "rgb(0,0,255)" -fill white -opaque "rgb(0,0,255)" -format "%[fx:int(mean*w*h)]" info:)
[ "$blue" -gt 50 ] || xs_fail "the credits line is not on the screen ($blue blue pixels)"
xs_alive
echo "PASS: the whole window on the screen, ${width}x$height"
