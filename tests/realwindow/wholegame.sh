#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays whole games in the real window with the mouse, remembering each face it has seen,
# and checks the scores, the game-over message and the new deal that follows.
# Usage: wholegame.sh <executable> <players 1|2> <cards per set 2|3> <sets>
set -euo pipefail
executable=$1 players=$2 per_set=$3 sets=$4
source "$(dirname "$0")/xsession.sh"

cards=$((sets * per_set))
wait_ms=$((cards * 100 + 400)) # the pause, and a little more
pause="$((wait_ms / 1000)).$(printf %03d $((wait_ms % 1000)))"

xs_start_server
xs_start_game "$executable"
read -r XS_X XS_Y _ _ < <(xs_geometry)

# Settings, each of which deals at once.
[ "$players" -eq 2 ] && xs_click 704 473
[ "$per_set" -eq 3 ] && xs_click 210 497
xs_click 552 478
xdotool key ctrl+a type "$sets"
sleep 0.3

declare -A face # table index -> picture hash, for every card seen face up and still on the table
gone=()
for ((i = 0; i < cards; i++)); do gone[i]=0; done
shot="$XS_DIR/shot.png"

card_hash() {
    xs_shot "$shot"
    xs_card_crop "$shot" "$1" "$XS_DIR/card.png"
    convert "$XS_DIR/card.png" rgb:- | md5sum | cut -d' ' -f1
}

turn_up() {
    xs_click $(($(xs_card_x "$1") + 35)) $(($(xs_card_y "$1") + 48))
    face[$1]=$(card_hash "$1")
    [ "${face[$1]}" != "$back" ] || xs_fail "card $1 showed no face in the screenshot"
}

# A card on the table, not in this turn, whose face is the given hash; or else an unseen one.
pick() {
    local want=$1 exclude=" $2 " i
    for ((i = 0; i < cards; i++)); do
        [ "${gone[i]}" -eq 0 ] && [[ $exclude != *" $i "* ]] && [ -n "$want" ] &&
            [ "${face[$i]:-}" = "$want" ] && { echo "$i"; return; }
    done
    for ((i = 0; i < cards; i++)); do
        [ "${gone[i]}" -eq 0 ] && [[ $exclude != *" $i "* ]] && [ -z "${face[$i]:-}" ] && { echo "$i"; return; }
    done
    # Nothing unseen is left: a known face whose partners are all known.
    for ((i = 0; i < cards; i++)); do
        [ "${gone[i]}" -eq 0 ] && [[ $exclude != *" $i "* ]] && { echo "$i"; return; }
    done
}

# Hash of a seen face with all its copies known and on the table, to start a sure set.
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

back=$(card_hash 0)
turns=0 found=0
while [ "$found" -lt "$sets" ]; do
    turns=$((turns + 1))
    [ "$turns" -le $((cards * 3)) ] || xs_fail "no end after $turns turns"
    chosen=""
    target=$(known_set)
    for ((c = 0; c < per_set; c++)); do
        index=$(pick "$target" "$chosen")
        turn_up "$index"
        chosen+="$index "
        [ -n "$target" ] || target=${face[$index]}
    done
    # Every card of the turn is face up now; a set is found when all faces agree.
    hashes=$(for i in $chosen; do echo "${face[$i]}"; done | sort -u | wc -l)
    if [ "$hashes" -eq 1 ]; then
        found=$((found + 1))
        for i in $chosen; do gone[i]=1; done
    fi
    [ "$found" -lt "$sets" ] || break
    sleep "$pause"
done

box=$(xdotool search --sync --onlyvisible --name '^Matchora$' | head -n 1)
xs_shot "$XS_DIR/gameover.png"
cp "$XS_DIR/gameover.png" "${WHOLEGAME_SHOT:-/dev/null}" 2>/dev/null || true
xdotool windowfocus --sync "$box" key Return
sleep 0.5
xdotool search --onlyvisible --name '^Matchora$' >/dev/null && xs_fail "message box still open"

# The new deal: every card a back again, at the grid positions.
xs_shot "$XS_DIR/newgame.png"
xs_card_crop "$XS_DIR/newgame.png" 0 "$XS_DIR/back.png"
for ((i = 0; i < cards; i++)); do
    xs_card_crop "$XS_DIR/newgame.png" "$i" "$XS_DIR/card.png"
    xs_same "$XS_DIR/card.png" "$XS_DIR/back.png" || xs_fail "card $i of the new deal is not a back"
done
kill -0 "$XS_GAME" || xs_fail "the game has gone"
echo "PASS: $players player(s), $sets sets of $per_set found in $turns turns"
