#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays a two-player game of two pairs in the real window until a set is found, then reads the
# turn label's pixels: its text, "Player N plays again", must reach as far as the text is wide,
# where a label stuck at its first width would cut it off at 67 px.
# Usage: turnlabel.sh <executable>
set -euo pipefail
executable=$1
here=$(dirname "$0")
source "$here/xsession.sh"

xs_start_server
xs_load_pictures "$here/../../assets/cards"
xs_start_game "$executable"
read -r XS_X XS_Y _ _ < <(xs_geometry)
shot="$XS_DIR/shot.xwd"

xs_click 704 473
xs_click 552 478
xdotool key ctrl+a type 2
two_pairs() {
    xs_grab "$shot"
    [ "$(xs_slot_picture "$shot" 4)" = bare ] && [ "$(xs_slot_picture "$shot" 3)" != bare ]
}
xs_poll 5 two_pairs || xs_fail "not two pairs on the table"
back=$(xs_slot_picture "$shot" 0)

turn_up() {
    xs_click $(($(xs_card_x "$1") + 35)) $(($(xs_card_y "$1") + 48))
    xs_wait_face "$1" "$back" "$shot"
}
gone() {
    xs_grab "$shot"
    [ "$(xs_slot_picture "$shot" "$1")" = bare ] && [ "$(xs_slot_picture "$shot" "$2")" = bare ]
}
turned_back() {
    xs_grab "$shot"
    [ "$(xs_slot_picture "$shot" 0)" = "$back" ] && [ "$(xs_slot_picture "$shot" 1)" = "$back" ]
}
# The first two cards are a pair, or one of each; then the third matches one of them.
f0=$(turn_up 0)
f1=$(turn_up 1)
if [ "$f0" = "$f1" ]; then
    pair="0 1"
else
    xs_poll 5 turned_back || xs_fail "the missed cards did not turn back"
    f2=$(turn_up 2)
    if [ "$f2" = "$f0" ]; then other=0; else other=1; fi
    turn_up "$other" >/dev/null
    pair="2 $other"
fi
# shellcheck disable=SC2086
xs_poll 5 gone $pair || xs_fail "the found pair ($pair) did not leave the table"

# The label's box, from its left edge to well past its text: what is not table colour in it.
left=16 top=416
xs_grab "$shot"
box=$(convert "$shot" -crop "400x22+$((XS_X + left))+$((XS_Y + top))" +repage -trim \
    -format '%w %X' info: 2>/dev/null) || xs_fail "the turn label shows nothing"
read -r inked offset <<<"$box"
right=$((${offset#+} + inked))
echo "the turn label's text reaches $right px from its left edge (needs more than 130)"
[ "$right" -gt 130 ] || xs_fail "the turn label is cut off at $right px"
echo "PASS"
