#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game when its X connection is lost: the server dies, or the window is killed (the window
# system drops the game's connection). It must end by itself, with Qt's status for a broken
# connection and no report from the sanitizers (a leak, in a sanitizer build).
# Usage: lostdisplay.sh <executable> server|window
set -euo pipefail
executable=$1 how=$2
source "$(dirname "$0")/xsession.sh"
xs_start_server
xs_start_game "$executable"
if [ "$how" = server ]; then
    kill "$XS_SERVER"
else
    xdotool windowkill "$XS_WINDOW"
fi
game_ended() { ! kill -0 "$XS_GAME" 2>/dev/null; }
xs_poll 20 game_ended || xs_fail "the game still runs 20 s after its X connection was lost"
status=0
wait "$XS_GAME" || status=$?
XS_GAME=""
if grep -q "Sanitizer" "$XS_DIR/game.log"; then
    xs_fail "a sanitizer reported, status $status: $(grep -A 12 "Sanitizer" "$XS_DIR/game.log" | head -n 30)"
fi
[ "$status" -eq 1 ] || xs_fail "the game ended with status $status: $(tail -n 5 "$XS_DIR/game.log")"
echo "the game ended with status $status and no report once its X connection was lost ($how)"
