#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A click on "Triplets" during a turn's pause deals triplets once the pause is over, whatever the
# player asks for after it in the same pause: a right-click, Shift+F10 or nothing more.
# Usage: heldclicks.sh <executable> <rightclick|shiftf10|none>
set -euo pipefail
executable=$1 then=$2
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/optionshelpers.sh"

xs_start_server
export XDG_CONFIG_HOME="$XS_DIR/home/config" XDG_DATA_HOME="$XS_DIR/home/data"
xs_load_pictures "$here/../../assets/cards"
shot="$XS_DIR/shot.xwd"

start
xs_poll 5 slots_show STD1 0 19 || xs_fail "the first table shows $(describe_slots 0 19)"
xs_click 45 58
xs_wait_face 0 STD1 "$shot" >/dev/null
xs_click 121 58
xs_wait_face 1 STD1 "$shot" >/dev/null
# Both while the two faces are up: the pause holds them.
xs_click 215 493
case $then in
rightclick) xdotool mousemove --window "$XS_WINDOW" 400 350 click 3 ;;
shiftf10) xdotool key shift+F10 ;;
none) ;;
*) xs_fail "no case $then" ;;
esac
xs_grab "$shot"
xs_is_face "$(xs_slot_picture "$shot" 1)" || xs_fail "the pause was over before the clicks were made"
[ "$then" = none ] || xs_poll 5 menu_shown || xs_fail "no menu after the pause for the $then"
close_menu
# Ten triplets: 30 cards.
xs_poll 5 slots_show STD1 0 29 || xs_fail "after the pause and the $then, the table shows $(describe_slots 0 39)"
slots_show bare 30 39 || xs_fail "more than 30 cards: $(describe_slots 0 39)"
echo "$then: the held click on Triplets dealt 30 cards after the pause"
xs_alive
echo "PASS"
