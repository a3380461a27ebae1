#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real game under openbox on an 800 x 600 screen with a panel: 40 px at the bottom,
# where the framed window would be taller than the available area, or 60 px on the left, where it
# would be wider. It is drawn smaller to fit, and must be centred in the work area, its frame's
# top-left corner, title bar and all, on the work area.
# Usage: centring.sh <executable> <bottom|left>
set -euo pipefail
executable=$1 side=${2:-bottom}
source "$(dirname "$0")/xsession.sh"

case $side in
# Geometry, _NET_WM_STRUT_PARTIAL, and the work area that leaves: X,Y,WIDTH,HEIGHT.
bottom) panel_geometry=800x40+0+560 strut="0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 799" area=0,0,800,560 ;;
left) panel_geometry=60x600+0+0 strut="60, 0, 0, 0, 0, 599, 0, 0, 0, 0, 0, 0" area=60,0,740,600 ;;
*) xs_fail "no side $side" ;;
esac
IFS=, read -r area_x area_y area_w area_h <<<"$area"
xs_start_server 800x600x24
panel=""
trap 'xs_end "$panel"; xs_stop' EXIT
# The panel: a dock on every desktop that reserves its side of the screen. It is mapped before openbox
# starts: openbox can leave a window mapped during its start-up unmanaged and unmapped, whereas
# one already on the screen it takes over, reading its strut, type and desktop as it does.
xclock -geometry "$panel_geometry" >/dev/null 2>&1 &
panel=$!
panel_window=$(timeout 20 xdotool search --sync --onlyvisible --name "^xclock$" | head -n 1 || true)
[ -n "$panel_window" ] || xs_fail "the panel did not show"
xprop -id "$panel_window" -f _NET_WM_STRUT_PARTIAL 32c \
    -set _NET_WM_STRUT_PARTIAL "$strut"
xprop -id "$panel_window" -f _NET_WM_WINDOW_TYPE 32a -set _NET_WM_WINDOW_TYPE _NET_WM_WINDOW_TYPE_DOCK
xprop -id "$panel_window" -f _NET_WM_DESKTOP 32c -set _NET_WM_DESKTOP 0xFFFFFFFF
xs_start_wm
# Every desktop's work area, so that whichever one Qt reads is the one without the panel.
workarea() {
    local areas
    areas=$(xprop -root _NET_WORKAREA | sed -n 's/.* = //p' | tr -d ' ' | sed 's/\([^,]*,[^,]*,[^,]*,[^,]*\),/\1\n/g')
    [ -n "$areas" ] && ! grep -qv "^$area$" <<<"$areas"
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
    want_x=$((area_x + (area_w > frame_w ? (area_w - frame_w) / 2 : 0)))
    want_y=$((area_y + (area_h > frame_h ? (area_h - frame_h) / 2 : 0)))
    [ "$frame_x" -eq "$want_x" ] && [ "$frame_y" -eq "$want_y" ]
}
xs_poll 5 placed ||
    xs_fail "framed window ${frame_w:-?}x${frame_h:-?} at ${frame_x:-?},${frame_y:-?}; wanted ${want_x:-?},${want_y:-?} in the work area $area"
echo "framed window ${frame_w}x${frame_h} at $frame_x,$frame_y: centred in the work area $area where it fits, its corner on it where not"
