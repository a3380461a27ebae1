#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The options menu in the real window: opened by a right-click on the table's background and on a
# card, by the Menu key and by Shift+F10, and held back during a pause; a new back seen at once on
# every face-down card and kept for the next deal; the pause's length at each view length; the
# settings kept, read back after a restart, and removed again.
# Usage: optionsmenu.sh <executable>
set -euo pipefail
executable=$1
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/optionshelpers.sh"

xs_start_server
export XDG_CONFIG_HOME="$XS_DIR/home/config" XDG_DATA_HOME="$XS_DIR/home/data"
file="$XDG_CONFIG_HOME/matchora/settings.conf"
xs_load_pictures "$here/../../assets/cards"
shot="$XS_DIR/shot.xwd"

# Turns table cards 0 and 1 and prints how long, from the second click, until card 1 was no
# longer a face: the pause. With a second argument, sends that request for the menu once the
# second face is up, and fails if the menu shows while the face is still up.
timed_turn() {
    local back=$1 request=${2:-} clicked what shown=no
    xs_click 45 58
    xs_wait_face 0 "$back" "$shot" >/dev/null
    clicked=$(xs_now)
    xs_click 121 58
    xs_wait_face 1 "$back" "$shot" >/dev/null
    [ -z "$request" ] || "$request"
    while :; do
        # Looked at before the screenshot: the cards change before held input is handled.
        [ -z "$request" ] || ! menu_shown || shown=yes
        xs_grab "$shot"
        what=$(xs_slot_picture "$shot" 1)
        xs_is_face "$what" || break
        [ "$shown" = no ] || xs_fail "the menu opened during the pause, $(($(xs_now) - clicked)) ms after the click"
        [ $(($(xs_now) - clicked)) -lt 20000 ] || xs_fail "card 1 still up 20 s after its click"
        # A look every tenth of a second is within the bound on lateness, and leaves the
        # processor to the tests beside.
        sleep 0.1
    done
    [ "$what" = "$back" ] || [ "$what" = bare ] || xs_fail "card 1 shows $what after its pause"
    echo $(($(xs_now) - clicked))
}
check_pause() {
    local want=$1 back=$2 during=${3:-} took
    took=$(timed_turn "$back" "$during")
    echo "pause of $want ms measured as $took ms"
    # From the click to a screenshot that shows the end: never shorter, and on a busy machine
    # late by up to half, still short of the next length (double).
    [ "$took" -ge "$want" ] && [ "$took" -le $((want * 3 / 2)) ] ||
        xs_fail "the pause took $took ms, not $want ms"
}
new_deal() {
    xdotool key ctrl+n
    xs_poll 5 slots_show "$1" 0 $(($2 - 1)) || xs_fail "the new deal shows $(describe_slots 0 $(($2 - 1)))"
}

start
xs_poll 5 slots_show STD1 0 19 || xs_fail "the first table shows $(describe_slots 0 19)"

# Every way in. A right-click on a card opens the menu too, and changes nothing in the game.
xdotool mousemove --window "$XS_WINDOW" 400 350 click 3
expect_menu "a right-click on the table"
xdotool mousemove --window "$XS_WINDOW" 45 58 click 3
expect_menu "a right-click on a card"
slots_show STD1 0 19 || xs_fail "a right-click on a card changed the table: $(describe_slots 0 19)"
xdotool mousemove --window "$XS_WINDOW" 700 400 click 3
expect_menu "a right-click on the window's background"
xdotool key Menu
expect_menu "the Menu key"
xdotool key shift+F10
expect_menu "Shift+F10"

# A new back: card 0 is up, the other 19 change at once; the turned card comes back with it.
xs_click 45 58
face=$(xs_wait_face 0 STD1 "$shot")
menu_keys 1 Right Down Down Return
xs_poll 3 slots_show FISHES1 1 19 || xs_fail "after the choice of Fishes 1: $(describe_slots 0 19)"
[ "$(xs_slot_picture "$shot" 0)" = "$face" ] || xs_fail "the card that was up shows $(xs_slot_picture "$shot" 0)"
echo "Fishes 1 chosen: 19 face-down cards show it, the face-up $face stays"
xs_click 121 58
check_after() {
    local index what
    xs_grab "$shot"
    for index in 0 1; do
        what=$(xs_slot_picture "$shot" "$index")
        [ "$what" = FISHES1 ] || [ "$what" = bare ] || return 1
    done
}
xs_poll 5 check_after || xs_fail "after the turn: $(describe_slots 0 1)"
new_deal FISHES1 20
echo "the next deal shows Fishes 1 too"

# The view lengths, at 20 cards; the menu asked for in a pause (Shift+F10, the Menu key, and a
# right-click after the restart) opens only after it.
check_pause 2000 FISHES1
new_deal FISHES1 20
menu_keys 2 Right Down Return
press_shift_f10() { xdotool key shift+F10; }
check_pause 4000 FISHES1 press_shift_f10
xs_poll 5 menu_shown || xs_fail "the Shift+F10 pressed during the pause never opened the menu"
close_menu
new_deal FISHES1 20
menu_keys 2 Right Down Down Return
press_menu_key() { xdotool key Menu; }
check_pause 8000 FISHES1 press_menu_key
xs_poll 5 menu_shown || xs_fail "the menu asked for during the pause never opened"
echo "the menu asked for during the pause opened after it"
close_menu
[ ! -e "$file" ] || xs_fail "a file was written before Keep was on"

# Keep: the file holds the settings, a change included, and a restart reads them back.
menu_keys 3 Return
xs_poll 5 test -s "$file" || xs_fail "no settings file after Keep"
xs_click 552 478
xdotool key ctrl+a type 4
xs_poll 5 grep -q "^Sets=4" "$file" || xs_fail "the file did not take the new number of sets: $(cat "$file")"
grep -q "^Back=FISHES1" "$file" && grep -q "^View=Longest" "$file" || xs_fail "kept: $(cat "$file")"
xdotool key ctrl+q
xs_poll 10 eval '! kill -0 "$XS_GAME" 2>/dev/null' || xs_fail "the game did not quit"
start
xs_poll 5 slots_show FISHES1 0 7 || xs_fail "after the restart: $(describe_slots 0 9)"
slots_show bare 8 9 || xs_fail "after the restart, beyond 4 pairs: $(describe_slots 0 9)"
echo "after a restart: 4 pairs of Fishes 1"
right_click() { xdotool mousemove --window "$XS_WINDOW" 400 350 click 3; }
check_pause 3200 FISHES1 right_click
xs_poll 5 menu_shown || xs_fail "the right-click made during the pause never opened the menu"
close_menu

# Keep off asks, then removes what was kept.
menu_keys 3 Return
question() { xdotool search --onlyvisible --name "^Matchora$" >/dev/null 2>&1; }
xs_poll 5 question || xs_fail "no question when Keep was turned off"
xdotool key alt+y
xs_poll 5 test ! -e "$file" || xs_fail "the file is still there after Keep was turned off"
[ -z "$(find "$XS_DIR/home" -type f)" ] || xs_fail "left behind: $(find "$XS_DIR/home" -type f)"
# With no window manager, the focus went with the closed question.
xs_focus "$XS_WINDOW"
xdotool key ctrl+q
xs_poll 10 eval '! kill -0 "$XS_GAME" 2>/dev/null' || xs_fail "the game did not quit"
start
xs_poll 5 slots_show STD1 0 19 || xs_fail "after Keep was turned off and a restart: $(describe_slots 0 19)"
echo "after Keep off and a restart: the defaults"
xs_alive
echo "PASS"
