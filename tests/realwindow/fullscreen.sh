#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A window manager's full screen, asked for from outside as a window menu or a pager asks (an
# EWMH request, wmctrl): the game leaves it again at once, and stays whole at its size with its
# frame, title bar and close button, never in a corner of the screen without them.
# Usage: fullscreen.sh <executable> [openbox|weston]
set -euo pipefail
executable=$1
manager=${2:-openbox}
here=$(dirname "$0")
source "$here/xsession.sh"

xs_start_server 1280x1024x24
if [ "$manager" = weston ]; then
    # weston on the X server, and the game on weston's Xwayland: its own window manager.
    export XDG_RUNTIME_DIR="$XS_DIR/run"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    weston --backend=x11-backend.so --width=1280 --height=1024 --xwayland --socket=matchora-fs \
        >"$XS_DIR/weston.log" 2>&1 &
    XS_WM=$!
    xs_poll 20 test -S "$XDG_RUNTIME_DIR/matchora-fs" || xs_fail "weston did not start: $(tail -n 5 "$XS_DIR/weston.log")"
    xs_poll 20 grep -q "xserver listening on display" "$XS_DIR/weston.log" ||
        xs_fail "weston started no Xwayland: $(tail -n 5 "$XS_DIR/weston.log")"
    export DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$XS_DIR/weston.log" | head -n 1)
else
    xs_start_wm
fi
xs_start_live_game "$executable" QT_QPA_PLATFORM=xcb
read -r _ _ width height < <(xs_geometry)
[ "$width x $height" = "784 x 564" ] || xs_fail "the window starts at $width x $height"

fullscreen() { xprop -id "${1:-$XS_WINDOW}" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }

# The window manager takes the request: another program's window goes full screen and stays.
xclock >/dev/null 2>&1 &
clock=$!
trap 'xs_end "$clock"; xs_stop' EXIT
clock_window=$(timeout 20 xdotool search --sync --onlyvisible --name "^xclock$" | head -n 1 || true)
[ -n "$clock_window" ] || xs_fail "xclock did not show"
wmctrl -i -r "$clock_window" -b add,fullscreen
xs_poll 5 fullscreen "$clock_window" || xs_fail "$manager took no full screen for xclock"
sleep 0.5
fullscreen "$clock_window" || xs_fail "xclock left full screen on its own"
echo "$manager puts xclock in full screen"
xs_end "$clock"
xs_focus "$XS_WINDOW"
whole() {
    local left right top bottom
    read -r _ _ width height < <(xs_geometry)
    read -r left right top bottom < <(xs_frame_extents)
    ! fullscreen && [ "$width x $height" = "784 x 564" ] && { [ "$manager" = weston ] || [ "$top" -gt 0 ]; }
}
for attempt in 1 2; do
    wmctrl -i -r "$XS_WINDOW" -b add,fullscreen
    xs_poll 3 whole ||
        xs_fail "3 s after full screen was asked for: $(xs_geometry), frame $(xs_frame_extents), $(xprop -id "$XS_WINDOW" _NET_WM_STATE)"
    echo "full screen asked for ($attempt): back at $(xs_geometry | cut -d' ' -f3-4) with the frame $(xs_frame_extents)"
done
xs_alive
echo "PASS"
