#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Closes the game through openbox in the middle of a turn's pause, at 20 pairs (a 4 s pause),
# and measures how long the program takes to end. It must end long before the pause would have:
# the bound, 1000 ms, leaves a loaded two-core machine room and is still far below the 3.5 s
# that a close held until the pause's end takes.
# With "until", the cards stay on view until the player presses on: the close comes after the
# 4 s the pause would have lasted, with the cards still up, and must end the game as fast; with
# "until-ctrlq" that close is Ctrl+Q, which the wait lets through.
# Usage: closepause.sh <executable> [until|until-ctrlq]
set -euo pipefail
executable=$1 mode=${2:-pause}
here=$(dirname "$0")
source "$here/xsession.sh"
bound=1000 pause=4000 close_after=500

xs_start_server
xs_start_wm
xs_load_pictures "$here/../../assets/cards"
if [ "$mode" != pause ]; then
    mkdir -p "$XS_DIR/config/matchora"
    printf '[General]\nVersion=1\nPlayers=1\nCardsPerSet=2\nMatchType=ValuesAndSuits\nSets=10\nBack=STD1\nView=UntilPressed\n' \
        >"$XS_DIR/config/matchora/settings.conf"
    close_after=$((pause + 500))
fi
xs_start_game "$executable" XDG_CONFIG_HOME="$XS_DIR/config"
read -r XS_X XS_Y _ _ < <(xs_geometry)

xs_click 552 478
xdotool key ctrl+a type 20
shot="$XS_DIR/shot.xwd"
forty() {
    xs_grab "$shot"
    [ "$(xs_slot_picture "$shot" 39)" != bare ]
}
xs_poll 5 forty || xs_fail "no fourth row of cards after typing 20"

face_of() {
    xs_grab "$shot"
    xs_is_face "$(xs_slot_picture "$shot" "$1")"
}
xs_click 45 58
xs_poll 3 face_of 0 || xs_fail "card 0 did not turn up"
clicked=$(xs_now)
xs_click 121 58
xs_poll 3 face_of 1 || xs_fail "card 1 did not turn up"
while [ "$(xs_now)" -lt $((clicked + close_after)) ]; do sleep 0.01; done
if [ "$mode" != pause ]; then
    face_of 0 && face_of 1 || xs_fail "the cards did not stay on view for the player's press"
fi

# Openbox turns _NET_CLOSE_WINDOW into the window's close request.
asked=$(xs_now)
if [ "$mode" = until-ctrlq ]; then
    xdotool key ctrl+q
else
    wmctrl -i -c "$XS_WINDOW"
fi
ended() {
    local state
    state=$(awk '{ print $3 }' "/proc/$XS_GAME/stat" 2>/dev/null) || return 0
    [ "$state" = Z ] || [ -z "$state" ]
}
until ended; do
    [ $(($(xs_now) - asked)) -lt 10000 ] || xs_fail "the game was still running 10 s after the close"
    sleep 0.005
done
took=$(($(xs_now) - asked))
echo "close asked $((asked - clicked)) ms into the $mode ($pause ms for a pause); the game ended $took ms later (bound $bound ms)"
[ "$took" -le "$bound" ] || xs_fail "the game took $took ms to end after the close, more than $bound ms"
echo "PASS"
