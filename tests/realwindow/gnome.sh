#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game as a GNOME session under Wayland starts it: mutter headless, with its own Xwayland,
# and the session's variables as GNOME sets them, Qt left to choose. A one-pair game is ended
# with two clicks, and the game-over message must open over the game's window, as it does under
# X11 and on KDE. mutter gives a Wayland client no way to place a dialog over its parent and
# offers no screen capture to a test, so the game runs on Xwayland there, and the places are
# read from the X server.
# Usage: gnome.sh <executable>
set -euo pipefail
executable=$1
here=$(dirname "$0")
source "$here/xsession.sh"

if [ "${2:-}" != inside ]; then
    XS_DIR=$(mktemp -d)
    trap 'rm -rf "$XS_DIR"' EXIT
    export XDG_RUNTIME_DIR="$XS_DIR/runtime" XS_DIR
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # mutter ends with the command it runs: the rest of this script.
    timeout 60 dbus-run-session -- mutter --headless --wayland --virtual-monitor 1280x1024 \
        --wayland-display "matchora-$$" -- bash "$0" "$executable" inside 2>"$XS_DIR/mutter.log" ||
        { rc=$?; [ "$rc" -ne 124 ] || echo "FAIL: the test did not end within a minute" >&2; exit "$rc"; }
    exit 0
fi

# Inside the session: DISPLAY and WAYLAND_DISPLAY are mutter's, and so is stderr.
exec 2>&1
mkdir -p "$XS_DIR/config/matchora"
printf '[General]\nVersion=1\nPlayers=1\nCardsPerSet=2\nMatchType=ValuesAndSuits\nSets=1\nBack=STD1\nView=Normal\n' \
    >"$XS_DIR/config/matchora/settings.conf"
env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome \
    XDG_CONFIG_HOME="$XS_DIR/config" "$executable" >"$XS_DIR/game.log" 2>&1 &
XS_GAME=$!
trap 'kill "$XS_GAME" 2>/dev/null || true' EXIT
on_xwayland() {
    kill -0 "$XS_GAME" 2>/dev/null || xs_fail "the game ended: $(tail -n 3 "$XS_DIR/game.log")"
    XS_WINDOW=$(xdotool search --onlyvisible --name "Matchora  V2.0" 2>/dev/null | head -n 1)
    [ -n "$XS_WINDOW" ]
}
xs_poll 20 on_xwayland ||
    xs_fail "no game window on mutter's Xwayland after 20 s: the game runs on Wayland, where the message's place is mutter's alone"
read -r gx gy gw gh < <(xs_geometry)

# The two cards of the pair, where the table lays them.
sleep 0.5
xdotool mousemove $((gx + 45)) $((gy + 58)) click 1
sleep 0.5
xdotool mousemove $((gx + 121)) $((gy + 58)) click 1
box=""
message() {
    box=$(xdotool search --onlyvisible --name '^Matchora$' 2>/dev/null | head -n 1)
    [ -n "$box" ]
}
xs_poll 10 message || xs_fail "no game-over message after the pair was found"
read -r bx by bw bh < <(XS_WINDOW=$box xs_geometry)
echo "game window $gw x $gh at $gx,$gy; message $bw x $bh at $bx,$by"
# Over the window: wholly inside it, and its centre near the window's.
((bx >= gx && by >= gy && bx + bw <= gx + gw && by + bh <= gy + gh)) ||
    xs_fail "the message is not over the game's window"
dx=$((bx + bw / 2 - gx - gw / 2)) dy=$((by + bh / 2 - gy - gh / 2))
((dx * dx <= 64 * 64 && dy * dy <= 96 * 96)) ||
    xs_fail "the message's centre is $dx,$dy from the window's"
echo "the message opened over the game, its centre $dx,$dy from the window's"
