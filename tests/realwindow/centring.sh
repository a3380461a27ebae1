#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real game under openbox on an 800 x 600 screen with a 40 px panel at the bottom,
# where the framed window would be taller than the available area: it is drawn smaller to fit,
# and must be centred across with its frame's top edge, title bar and all, on the screen.
# Usage: centring.sh <executable>
set -euo pipefail
executable=$1
source "$(dirname "$0")/xsession.sh"

xs_start_server 800x600x24
panel=""
trap 'xs_end "$panel"; xs_stop' EXIT
# The panel: a dock on every desktop that reserves the bottom 40 px. It is mapped before openbox
# starts: openbox can leave a window mapped during its start-up unmanaged and unmapped, whereas
# one already on the screen it takes over, reading its strut, type and desktop as it does.
xclock -geometry 800x40+0+560 >/dev/null 2>&1 &
panel=$!
panel_window=$(timeout 20 xdotool search --sync --onlyvisible --name "^xclock$" | head -n 1 || true)
[ -n "$panel_window" ] || xs_fail "the panel did not show"
xprop -id "$panel_window" -f _NET_WM_STRUT_PARTIAL 32c \
    -set _NET_WM_STRUT_PARTIAL "0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 799"
xprop -id "$panel_window" -f _NET_WM_WINDOW_TYPE 32a -set _NET_WM_WINDOW_TYPE _NET_WM_WINDOW_TYPE_DOCK
xprop -id "$panel_window" -f _NET_WM_DESKTOP 32c -set _NET_WM_DESKTOP 0xFFFFFFFF
xs_start_wm
# Every desktop's work area, so that whichever one Qt reads is the one without the panel.
workarea() {
    local areas
    areas=$(xprop -root _NET_WORKAREA | sed -n 's/.* = //p' | tr -d ' ' | sed 's/\([^,]*,[^,]*,[^,]*,[^,]*\),/\1\n/g')
    [ -n "$areas" ] && ! grep -qv '^0,0,800,560$' <<<"$areas"
}
xs_poll 10 workarea || xs_fail "openbox did not take the panel off the work area: $(xprop -root _NET_WORKAREA)"
echo "work area: $(xprop -root _NET_WORKAREA | sed 's/.* = //')"

xs_start_game "$executable"
placed() {
    local left right top bottom
    local width height
    read -r XS_X XS_Y width height < <(xs_geometry)
    read -r left right top bottom < <(xs_frame_extents)
    [ "$top" -gt 0 ] || return 1
    frame_w=$((width + left + right)) frame_h=$((height + top + bottom))
    frame_x=$((XS_X - left)) frame_y=$((XS_Y - top))
    want_x=$(((800 - frame_w) / 2))
    [ "$frame_y" -eq 0 ] && [ "$frame_x" -eq "$want_x" ]
}
xs_poll 5 placed ||
    xs_fail "framed window ${frame_w:-?}x${frame_h:-?} at ${frame_x:-?},${frame_y:-?}; wanted $want_x,0 in the 800x560 work area"
echo "framed window ${frame_w}x${frame_h} at $frame_x,$frame_y: centred across, top edge on the screen"
