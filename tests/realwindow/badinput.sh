#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Gives the real window input a player should not be able to hurt it with: letters and numbers
# out of range typed into the spin box, and a storm of clicks on the cards during a pause.
# After each, the game must still run and its table must match the number of sets shown.
set -euo pipefail
executable=$1
source "$(dirname "$0")/xsession.sh"

xs_start_server
xs_start_live_game "$executable"
read -r XS_X XS_Y _ _ < <(xs_geometry)

reference="$XS_DIR/reference.png"
shot="$XS_DIR/shot.png"
xs_shot "$reference"

# Where the pointer rests while a screenshot is taken, over bare table.
rest() { xdotool mousemove --window "$XS_WINDOW" 780 420; }

# Takes screenshots into $shot until two in a row agree: the window has settled. Polls, so it
# holds on a busy machine; fails after 10 s.
settled_shot() {
    local previous="$XS_DIR/settling.png" deadline
    deadline=$(($(xs_now) + 10000))
    xs_shot "$previous"
    while :; do
        sleep 0.15
        xs_shot "$shot"
        xs_same "$shot" "$previous" && return 0
        [ "$(xs_now)" -lt "$deadline" ] || xs_fail "the window never settled"
        cp "$shot" "$previous"
    done
}

# The spin box as drawn, without focus or pointer, into a file.
spin_crop() {
    convert "$shot" -crop "49x28+$((XS_X + 536))+$((XS_Y + 464))" +repage "$1"
}

# Types text into the spin box in place of what it holds, then leaves it with Tab.
type_sets() {
    xs_click 560 478
    xdotool key ctrl+a
    if [ -z "$1" ]; then
        xdotool key BackSpace
    else
        xdotool type --delay 30 "$1"
    fi
    xdotool key Tab
    rest
    settled_shot
    xs_alive
}

# Fails unless the table shows exactly the given number of backs and nothing else.
expect_backs() {
    local slots
    slots=$(xs_slots "$shot" "$reference")
    [ "$(xs_count "$slots" b)" -eq "$1" ] && [ "$(xs_count "$slots" f)" -eq 0 ] ||
        xs_fail "after $2 the table shows $slots, not $1 backs"
    echo "after $2: $1 backs"
}

rest
settled_shot
spin_crop "$XS_DIR/spin10.png"
expect_backs 20 "the start"

for letters in abc x - "?"; do
    type_sets "$letters"
    spin_crop "$XS_DIR/spin.png"
    expect_backs 20 "typing \"$letters\""
    xs_same "$XS_DIR/spin.png" "$XS_DIR/spin10.png" || xs_fail "typing \"$letters\" changed the spin box"
done
# Only the digits get in, one at a time: 1, then 13.
type_sets 1e3
expect_backs 26 "typing \"1e3\""

type_sets 20
spin_crop "$XS_DIR/spin20.png"
type_sets 25
spin_crop "$XS_DIR/spin.png"
expect_backs 40 "typing 25"
xs_same "$XS_DIR/spin.png" "$XS_DIR/spin20.png" || xs_fail "25 does not show as 20"

type_sets 1
spin_crop "$XS_DIR/spin1.png"
for entry in 0 00 ""; do
    type_sets 3
    expect_backs 6 "typing 3"
    type_sets "$entry"
    spin_crop "$XS_DIR/spin.png"
    expect_backs 2 "typing \"$entry\""
    xs_same "$XS_DIR/spin.png" "$XS_DIR/spin1.png" || xs_fail "\"$entry\" does not show as 1"
done

# Five pairs: a pause of one second. Two cards start it; every other card is clicked during it,
# twice, and a few buttons besides. All of it is handled after the pause, turn by turn.
type_sets 5
expect_backs 10 "typing 5"
xs_click $(($(xs_card_x 0) + 30)) $(($(xs_card_y 0) + 40))
xs_click $(($(xs_card_x 1) + 30)) $(($(xs_card_y 1) + 40))
for round in 1 2; do
    for index in $(seq 2 9) 0 1; do
        xdotool mousemove --window "$XS_WINDOW" $(($(xs_card_x "$index") + 20 + round * 10)) \
            $(($(xs_card_y "$index") + 50)) click 1
    done
    xdotool mousemove --window "$XS_WINDOW" 780 420 click 3 click 2
done
xs_alive

# Wait until nothing moves any more: three screenshots, each a pause after the last, agree.
previous="$XS_DIR/previous.png"
steady=0
for attempt in $(seq 40); do
    sleep 1.2
    cp "$shot" "$previous"
    xs_shot "$shot"
    xs_alive
    if xs_same "$shot" "$previous"; then steady=$((steady + 1)); else steady=0; fi
    [ "$steady" -lt 2 ] || break
done
[ "$steady" -ge 2 ] || xs_fail "the table never came to rest after the click storm"
box=$(xdotool search --onlyvisible --name '^Matchora$' 2>/dev/null | head -n 1 || true)
if [ -n "$box" ]; then
    # The storm happened to find every pair: the game is over and a new one follows.
    xs_focus "$box"
    xdotool key Return
    settled_shot
    expect_backs 10 "the game the storm finished"
else
    slots=$(xs_slots "$shot" "$reference")
    backs=$(xs_count "$slots" b)
    faces=$(xs_count "$slots" f)
    [ "${slots:10}" = "$(printf '%.0s.' $(seq 30))" ] || xs_fail "cards beyond the table: $slots"
    # Whole pairs leave the table, and at most one card of an unfinished turn is up.
    [ "$faces" -le 1 ] && [ $(((backs + faces) % 2)) -eq 0 ] && [ $((backs + faces)) -ge 2 ] ||
        xs_fail "after the click storm the table shows ${slots:0:10}"
    echo "after the click storm: ${slots:0:10}"
fi
xs_alive
echo "PASS"
