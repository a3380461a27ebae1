#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Opens one of the options menu's dialogs under openbox, "best" the best-results table or
# "question" the Keep-off question, then ends the game while it is up: "close" asks the window
# manager to close the game's window, "ctrl+q" presses Ctrl+Q in the dialog. Either must end the
# program, as it does with only the menu open.
# Usage: closedialog.sh <executable> best|question close|ctrl+q
set -euo pipefail
executable=$1 dialog=$2 how=$3
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/optionshelpers.sh"
bound=3000

xs_start_server
xs_start_wm
export XDG_CONFIG_HOME="$XS_DIR/home/config"
start

# The menu's entries: Card back, Cards stay on view, Keep…, Best results….
case $dialog in
best)
    menu_keys 4 Return
    title='^Best results$'
    ;;
question)
    menu_keys 3 Return
    menu_keys 3 Return
    title='^Matchora$'
    ;;
*) xs_fail "unknown dialog: $dialog" ;;
esac
box=""
shown() {
    box=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1)
    [ -n "$box" ]
}
xs_poll 10 shown || xs_fail "no $dialog dialog"

asked=$(xs_now)
case $how in
close) wmctrl -i -c "$XS_WINDOW" ;;
ctrl+q)
    xs_focus "$box"
    xdotool key ctrl+q
    ;;
*) xs_fail "unknown way to end: $how" ;;
esac
ended() {
    local state
    state=$(awk '{ print $3 }' "/proc/$XS_GAME/stat" 2>/dev/null) || return 0
    [ "$state" = Z ] || [ -z "$state" ]
}
xs_poll $((bound / 1000)) ended ||
    xs_fail "the game was still running $bound ms after $how with the $dialog dialog open"
echo "$how with the $dialog dialog open ended the game $(($(xs_now) - asked)) ms later"
echo "PASS"
