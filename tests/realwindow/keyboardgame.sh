#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays a whole game in the real window with keys alone, under a window manager: Tab to the
# table, the settings changed from the keyboard, the ring moved with Home and Right, cards
# turned with Space, the game-over message closed with Escape, and Ctrl+Q to quit. Faces are
# read from screenshots and remembered, as a player would.
# Usage: keyboardgame.sh <executable> <sets of pairs, 2 to 10>
set -euo pipefail
executable=$1 sets=$2
source "$(dirname "$0")/xsession.sh"

cards=$((sets * 2))
highlight="48,140,198" # Qt's own highlight colour, with no desktop theme to change it

xs_start_server
shot="$XS_DIR/shot.png"
openbox --sm-disable >"$XS_DIR/openbox.log" 2>&1 &
XS_WM=$!
trap 'xs_end "$XS_WM"; xs_stop' EXIT
for attempt in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    [ "$attempt" -lt 100 ] || xs_fail "openbox did not start: $(cat "$XS_DIR/openbox.log")"
    sleep 0.1
done
xs_start_live_game "$executable"
# The client area's place on the screen, inside the frame (xdotool reports the frame's corner).
XS_X=$(xwininfo -id "$XS_WINDOW" | awk '/Absolute upper-left X/ {print $NF}')
XS_Y=$(xwininfo -id "$XS_WINDOW" | awk '/Absolute upper-left Y/ {print $NF}')

# Waits up to the given seconds for a command to succeed.
poll() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || xs_fail "timed out waiting for $what"
        sleep 0.1
    done
}

# The card's picture inside the ring's three pixels, as a hash.
inner_hash() {
    convert "$shot" -crop "65x90+$((XS_X + $(xs_card_x "$1") + 3))+$((XS_Y + $(xs_card_y "$1") + 3))" \
        rgb:- | md5sum | cut -d' ' -f1
}
ring_at() {
    [ "$(xs_pixel "$shot" $((XS_X + $(xs_card_x "$1") + 1)) $((XS_Y + $(xs_card_y "$1") + 1)))" = "$highlight" ]
}
# Table index of the card with the ring in a fresh screenshot, or nothing.
ring_index() {
    local i
    xs_shot "$shot"
    for ((i = 0; i < 40; i++)); do
        ring_at "$i" && { echo "$i"; return; }
    done
    return 0
}
ring_on() {
    xs_shot "$shot"
    ring_at "$1"
}

# Tab reaches the table after the settings, wherever the focus starts.
for ((tabs = 0; tabs < 8; tabs++)); do
    [ -n "$(ring_index)" ] && break
    xdotool key Tab
done
[ "$(ring_index)" = 0 ] || xs_fail "Tab did not bring the ring to the first card"
# Back to the number of sets (past the credits line), which deals at once, and on to the table.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab ctrl+a type "$sets"
xdotool key Tab Tab Tab Tab
poll 15 "the ring on the first card of $cards" ring_on 0
back=$(inner_hash 1)
for ((i = 0; i < cards; i++)); do
    [ "$(inner_hash "$i")" = "$back" ] || xs_fail "card $i of the deal is not a back"
done
xs_card_crop "$shot" "$cards" "$XS_DIR/slot.png"
xs_all_table "$XS_DIR/slot.png" || xs_fail "more than $cards cards on the table"
echo "the ring is on the first of $cards face-down cards"

declare -A face # table index -> face hash, for each card seen and still on the table
gone=()
for ((i = 0; i < cards; i++)); do gone[i]=0; done

box_open() { xdotool search --onlyvisible --name '^Matchora$' >/dev/null 2>&1; }

# Home, then Right once per card still on the table before it: the ring skips those gone.
# The last card of a turn that completes a pair may leave at once, taking the ring along, or
# end the game, and the message box takes the focus (and the ring) from the table.
turn_up() {
    local target=$1 partner=${2:-} i rights=0
    for ((i = 0; i < target; i++)); do
        [ "${gone[i]}" -eq 1 ] || rights=$((rights + 1))
    done
    xdotool key Home
    for ((i = 0; i < rights; i++)); do xdotool key Right; done
    xdotool key space
    poll 15 "card $target to turn up under the ring" turned "$target" "$partner"
    if [ -n "$partner" ] && { box_open || left "$target"; }; then
        face[$target]=${face[$partner]}
    else
        face[$target]=$(inner_hash "$target")
    fi
}
left() {
    xs_card_crop "$shot" "$1" "$XS_DIR/card.png"
    xs_all_table "$XS_DIR/card.png"
}
turned() {
    { ring_on "$1" && [ "$(inner_hash "$1")" != "$back" ]; } ||
        { [ -n "$2" ] && { left "$1" || box_open; }; }
}
# After the pause: every card of the turn is a back again, or bare table.
resolved() {
    local i bare=0 backs=0
    xs_shot "$shot"
    for i in $1; do
        xs_card_crop "$shot" "$i" "$XS_DIR/card.png"
        if xs_all_table "$XS_DIR/card.png"; then
            bare=$((bare + 1))
        elif [ "$(inner_hash "$i")" = "$back" ]; then
            backs=$((backs + 1))
        fi
    done
    [ "$bare" -eq 2 ] || [ "$backs" -eq 2 ]
}

# A face seen twice on the table: a sure pair.
known_pair() {
    local i j
    for ((i = 0; i < cards; i++)); do
        [ "${gone[i]}" -eq 0 ] && [ -n "${face[$i]:-}" ] || continue
        for ((j = i + 1; j < cards; j++)); do
            [ "${gone[j]}" -eq 0 ] && [ "${face[$j]:-}" = "${face[$i]}" ] && { echo "${face[$i]}"; return; }
        done
    done
}

turns=0 found=0
while [ "$found" -lt "$sets" ]; do
    turns=$((turns + 1))
    [ "$turns" -le $((cards * 3)) ] || xs_fail "no end after $turns turns"
    target=$(known_pair)
    first=$(xs_pick "$target" "")
    turn_up "$first"
    [ -n "$target" ] || target=${face[$first]}
    second=$(xs_pick "$target" "$first")
    turn_up "$second" "$first"
    if [ "${face[$first]}" = "${face[$second]}" ]; then
        found=$((found + 1))
        gone[first]=1 gone[second]=1
    fi
    [ "$found" -lt "$sets" ] || break
    poll 15 "turn $turns to end" resolved "$first $second"
    if [ "${gone[first]}" -eq 1 ]; then
        xs_card_crop "$shot" "$first" "$XS_DIR/card.png"
        xs_all_table "$XS_DIR/card.png" || xs_fail "a found pair stayed on the table"
    fi
done
echo "found $sets pairs in $turns turns, by keys alone"

poll 10 "the game-over message" box_open
xdotool key Escape
poll 5 "Escape to close the message" eval '! box_open'
# The fresh deal, with the ring back on its first card.
poll 15 "the ring on the first card of the fresh deal" ring_on 0
for ((i = 0; i < cards; i++)); do
    [ "$(inner_hash "$i")" = "$back" ] || xs_fail "card $i of the fresh deal is not a back"
done
echo "Escape closed the message; the fresh deal has the ring on its first card"

xdotool key ctrl+q
poll 5 "Ctrl+Q to end the game" eval '! kill -0 "$XS_GAME" 2>/dev/null'
echo "PASS: a whole game of $sets pairs played with keys, then Ctrl+Q"
