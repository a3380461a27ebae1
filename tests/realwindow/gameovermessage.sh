#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Ends a one-pair game under openbox, so that the game-over message opens, then, while it is up:
# "close" asks the window manager to close the game's window, "ctrl+q" presses Ctrl+Q in the
# message; either must end the program. "message" closes the message itself instead: the program
# goes on with a new deal.
# Usage: gameovermessage.sh <executable> close|ctrl+q|message
set -euo pipefail
executable=$1 how=$2
here=$(dirname "$0")
source "$here/xsession.sh"
bound=3000

xs_start_server
xs_start_wm
xs_load_pictures "$here/../../assets/cards"
xs_start_game "$executable"
read -r XS_X XS_Y _ _ < <(xs_geometry)
shot="$XS_DIR/shot.xwd"

xs_click 552 478
xdotool key ctrl+a type 1
one_pair() {
    xs_grab "$shot"
    [ "$(xs_slot_picture "$shot" 2)" = bare ] && [ "$(xs_slot_picture "$shot" 1)" != bare ]
}
xs_poll 5 one_pair || xs_fail "not one pair on the table after typing 1"
back=$(xs_slot_picture "$shot" 0)

xs_click 45 58
xs_wait_face 0 "$back" "$shot" >/dev/null
xs_click 121 58
box=""
message() {
    box=$(xdotool search --onlyvisible --name '^Matchora$' 2>/dev/null | head -n 1)
    [ -n "$box" ]
}
xs_poll 10 message || xs_fail "no game-over message"

asked=$(xs_now)
case $how in
close) wmctrl -i -c "$XS_WINDOW" ;;
ctrl+q)
    xs_focus "$box"
    xdotool key ctrl+q
    ;;
message) wmctrl -i -c "$box" ;;
*) xs_fail "unknown way to end: $how" ;;
esac

ended() {
    local state
    state=$(awk '{ print $3 }' "/proc/$XS_GAME/stat" 2>/dev/null) || return 0
    [ "$state" = Z ] || [ -z "$state" ]
}
if [ "$how" = message ]; then
    gone() { ! message; }
    xs_poll 5 gone || xs_fail "the message is still open after its close"
    dealt() {
        xs_grab "$shot"
        [ "$(xs_slot_picture "$shot" 0)" = "$back" ] && [ "$(xs_slot_picture "$shot" 1)" = "$back" ]
    }
    xs_poll 5 dealt || xs_fail "no new deal after the message closed"
    # Still running a while later: the close of the message ends nothing else.
    deadline=$(($(xs_now) + 1000))
    while [ "$(xs_now)" -lt "$deadline" ]; do
        ! ended || xs_fail "the game ended when its message was closed"
        sleep 0.05
    done
    echo "the message closed and a new pair was dealt; the game runs on"
else
    xs_poll $((bound / 1000)) ended ||
        xs_fail "the game was still running $bound ms after $how during the game-over message"
    echo "$how during the game-over message ended the game $(($(xs_now) - asked)) ms later"
fi
echo "PASS"
