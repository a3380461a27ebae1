#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays whole games in the real window with the mouse, remembering each face it has seen, and
# checks every card's face right after its click, the end of every turn, that the game-over box
# opens exactly after the last set and reads the guesses played (or the winner), and the new
# deal that follows.
# Usage: wholegame.sh <executable> <boxtext> <players 1|2> <cards per set 2|3> <sets> [bare|openbox]
set -euo pipefail
executable=$1 boxtext=$2 players=$3 per_set=$4 sets=$5 mode=${6:-bare}
here=$(dirname "$0")
source "$here/xsession.sh"

cards=$((sets * per_set))
pause=$((cards * 100))

xs_start_server
[ "$mode" = openbox ] && xs_start_wm
xs_load_pictures "$here/../../assets/cards"
xs_start_game "$executable"
read -r XS_X XS_Y _ _ < <(xs_geometry)
shot="$XS_DIR/shot.xwd"
xs_grab "$shot"
back=$(xs_slot_picture "$shot" 0)

# Settings, each of which deals at once.
[ "$players" -eq 2 ] && xs_click 704 473
[ "$per_set" -eq 3 ] && xs_click 210 497
xs_click 552 478
xdotool key ctrl+a type "$sets"
dealt() {
    local slots
    xs_grab "$shot"
    slots=$(xs_slots "$shot" "$shot")
    [ "$(xs_count "$slots" b)" -eq "$cards" ] && [ "$(xs_count "$slots" f)" -eq 0 ]
}
xs_poll 5 dealt || xs_fail "the table does not show $cards backs after the settings"

declare -A face # table index -> face, for every card seen face up and still on the table
gone=()
for ((i = 0; i < cards; i++)); do gone[i]=0; done

box_open() { xdotool search --onlyvisible --name '^Matchora$' >/dev/null 2>&1; }

# Clicks a card; its face must come at once and stay: a bare slot right after the click fails.
turn_up() {
    local index=$1 what deadline
    xs_click $(($(xs_card_x "$index") + 35)) $(($(xs_card_y "$index") + 48))
    what=$(xs_wait_face "$index" "$back" "$shot")
    face[$index]=$what
}


# A seen face with all its copies known and on the table, to start a sure set.
known_set() {
    local i j n
    for ((i = 0; i < cards; i++)); do
        [ "${gone[i]}" -eq 0 ] && [ -n "${face[$i]:-}" ] || continue
        n=0
        for ((j = 0; j < cards; j++)); do
            [ "${gone[j]}" -eq 0 ] && [ "${face[$j]:-}" = "${face[$i]}" ] && n=$((n + 1))
        done
        [ "$n" -ge "$per_set" ] && { echo "${face[$i]}"; return; }
    done
}

turns=0 found=0 player=1
guesses=(0 0 0) won=(0 0 0)
while [ "$found" -lt "$sets" ]; do
    turns=$((turns + 1))
    [ "$turns" -le $((cards * 3)) ] || xs_fail "no end after $turns turns"
    chosen=""
    target=$(known_set)
    for ((c = 0; c < per_set; c++)); do
        index=$(xs_pick "$target" "$chosen")
        turn_up "$index"
        chosen+="$index "
        [ -n "$target" ] || target=${face[$index]}
    done
    guesses[player]=$((guesses[player] + 1))
    # Under "Vaues and Suits" a set is cards of the same picture.
    if [ "$(for i in $chosen; do echo "${face[$i]}"; done | sort -u | wc -l)" -eq 1 ]; then
        found=$((found + 1)) won[player]=$((won[player] + 1))
        for i in $chosen; do gone[i]=1; done
        expected=bare
    else
        expected=$back
        [ "$players" -eq 1 ] || player=$((3 - player))
    fi
    [ "$found" -lt "$sets" ] || break
    # The turn ends after its pause: a found set leaves the table, a miss turns back.
    ended() {
        local i
        xs_grab "$shot"
        outcome=""
        for i in $chosen; do outcome+="$(xs_slot_picture "$shot" "$i") "; done
        [ "$outcome" = "$(for i in $chosen; do printf '%s ' "$expected"; done)" ]
    }
    xs_poll $((pause / 1000 + 4)) ended || xs_fail "turn $turns (cards $chosen) ended as $outcome, not $expected"
    ! box_open || xs_fail "the game-over box opened after $found of $sets sets"
done
echo "played $turns turns: player 1 found ${won[1]} in ${guesses[1]}, player 2 found ${won[2]} in ${guesses[2]}"

# The box opens after the last set, and reads what was played.
xs_poll $((pause / 1000 + 5)) box_open || xs_fail "no game-over box after the last set"
box=$(xdotool search --onlyvisible --name '^Matchora$' | head -n 1)
if [ "$players" -eq 1 ]; then
    text="Game over\\nYou found all card sets in ${guesses[1]} Guesses!"
elif [ "${won[2]}" -gt "${won[1]}" ]; then
    text="Game over\\nWinner is Player 2"
elif [ "${won[1]}" -gt "${won[2]}" ]; then
    text="Game over\\nWinner is Player 1"
else
    text="Game over\\nTie score - no winner!"
fi
xs_settled_window "$box" "$XS_DIR/box.xwd"
cp "$XS_DIR/box.xwd" "${WHOLEGAME_SHOT:-/dev/null}" 2>/dev/null || true
# The same box built with the text expected, shown once the game's box has been read.
env -u QT_QPA_PLATFORM "$boxtext" "expected box" "$text" >/dev/null 2>&1 &
reference=$!
expected_box=$(timeout 20 xdotool search --sync --onlyvisible --name '^expected box$' | head -n 1 || true)
[ -n "$expected_box" ] || xs_fail "the expected box did not show"
xs_settled_window "$expected_box" "$XS_DIR/expected.xwd"
xs_end "$reference"
size() { identify -format "%wx%h" "$1"; }
[ "$(size "$XS_DIR/box.xwd")" = "$(size "$XS_DIR/expected.xwd")" ] ||
    xs_fail "the game-over box is $(size "$XS_DIR/box.xwd"), the box reading \"$text\" $(size "$XS_DIR/expected.xwd")"
# The text, above the button row, whose focus and hover may differ.
read -r w h < <(identify -format "%w %h\n" "$XS_DIR/box.xwd")
convert "$XS_DIR/box.xwd" -crop "${w}x$((h - 50))+0+0" +repage "$XS_DIR/box-text.png"
convert "$XS_DIR/expected.xwd" -crop "${w}x$((h - 50))+0+0" +repage "$XS_DIR/expected-text.png"
xs_same "$XS_DIR/box-text.png" "$XS_DIR/expected-text.png" ||
    xs_fail "the game-over box does not read \"$text\""
echo "the game-over box reads \"$text\""

xs_focus "$box"
xdotool key Return
closed() { ! box_open; }
xs_poll 3 closed || xs_fail "message box still open"

# The new deal: every card a back again, at the grid positions.
xs_poll 5 dealt || xs_fail "the new deal does not show $cards backs"
xs_alive
echo "PASS: $players player(s), $sets sets of $per_set found in $turns turns"
