#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays the real game by keys alone under openbox while Orca, Debian's screen reader, reads it,
# and judges what Orca says (its debug log) against what the screen shows (faces read from the
# window's pixels against the card pictures). Every check runs; the test fails if any failed.
# Usage: orca.sh <executable>
set -euo pipefail
executable=$1
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/orcasession.sh"

or_begin "$here/../../assets/cards"

# "H12" -> "Queen of hearts", as the faces are spoken.
spoken_face() {
    local suit=${1:0:1} value=${1:1}
    case $value in 1) value=Ace ;; 11) value=Jack ;; 12) value=Queen ;; 13) value=King ;; esac
    case $suit in S) suit=spades ;; D) suit=diamonds ;; C) suit=clubs ;; H) suit=hearts ;; esac
    echo "$value of $suit"
}
no_face_among() { [[ ! $(slots_now "$1") =~ (^| )[SDCH][0-9]+ ]]; }

# Turns up the card at a slot with the ring on it (Home, then Right past the cards on the table
# before it), reads its face from the screen into FACE and expects Orca to say it. TURN_MARK is
# the log's end before the key.
turn_up() {
    local slot=$1 rights=$2 i deadline
    xdotool key Home
    for ((i = 0; i < rights; i++)); do xdotool key Right; done
    TURN_MARK=$(or_mark)
    xdotool key space
    deadline=$(($(xs_now) + 5000))
    while :; do
        read -ra FACES < <(slots_now $((slot + 1)))
        FACE=${FACES[slot]}
        xs_is_face "$FACE" && break
        [ "$(xs_now)" -lt "$deadline" ] || xs_fail "slot $slot shows $FACE, not a face, after Space"
    done
    expect "$TURN_MARK" "^notification $(spoken_face "$FACE")\.?$" 2 "the face turned at slot $slot ($FACE)"
}

# The browser the game hands its home page to: it notes the address.
printf '#!/bin/sh\necho "$1" >>"%s"\n' "$XS_DIR/opened" >"$XS_DIR/browser"
chmod +x "$XS_DIR/browser"
opened_count() { cat "$XS_DIR/opened" 2>/dev/null | grep -c "://" || true; }
opened() { [ "$(opened_count)" -eq "$1" ]; }
m=$(or_mark)
xs_start_live_game "$executable" BROWSER="$XS_DIR/browser"
read -r XS_X XS_Y _ _ < <(xs_geometry)
xs_focus "$XS_WINDOW"
or_hear "$m" "^Matchora  V2\.0" 20 "the window's title"
xs_poll 10 or_said_since "$m" "New game push button" || xs_fail "the focus did not start on New game"

# The settings, by Tab: the players' group with its title said once, the spin box by its label,
# then the credits line as a link.
m=$(or_mark)
xdotool key Tab
or_hear "$m" "radio button" 5 "the players' first item"
titles=$(or_speech "$m" | grep -c "^Number of players" || true)
if [ "$titles" -eq 1 ]; then
    echo "ok: the group's title said once: $(or_speech "$m" | tr '\n' '|')"
else
    check_failed "the group's title said $titles times: $(or_speech "$m" | tr '\n' '|')"
fi
key_until Tab "spin button" 6
expect "$m" "Number of Sets.*spin button" 0 "the spin box with its label"
m=$(or_mark)
xdotool key Tab
expect "$m" "Matchora 2\.0 - a memory card game.*link" 3 "the credits line as a link, right after the spin box"
for key in Return space; do
    count=$(($(opened_count) + 1))
    xdotool key "$key"
    if xs_poll 5 opened "$count"; then
        echo "ok: $key on the credits line opened $(tail -n 1 "$XS_DIR/opened")"
    else
        check_failed "$key on the credits line opened no home page"
    fi
done

# A 20-pair game: a face-up card, and the reader's own key during a turn's pause.
key_until shift+Tab "spin button" 6
m=$(or_mark)
xdotool key Page_Up
expect "$m" "New game, 40 cards" 5 "the new deal of 20 pairs"
key_until Tab "Face-down card, row 1, column 1 push button" 8
echo "ok: entered the table"
turn_up 0 0
first=$FACE
# Back on the card that is up: it reads as unavailable, and Space on it does nothing. Orca must
# have heard the ring leave first, or it takes the return for no move at all.
key_until Right "row 1, column 2 push button" 1
m=$(or_mark)
xdotool key Left
expect "$m" "^$(spoken_face "$first"), row 1, column 1 push button grayed" 3 "the face-up card as unavailable"
m=$(or_mark)
xdotool key space
if xs_poll 1 eval '[ "$(slots_now 2)" != "$first STD1 " ] || or_said_since "$m" "^notification"'; then
    check_failed "Space on the face-up card changed something: $(slots_now 2); Orca said: $(or_speech "$m" | tr '\n' '|')"
else
    echo "ok: Space on the face-up card did nothing"
fi
turn_up 1 1
second=$FACE
m=$(or_mark)
xdotool key KP_Enter
asked=$(xs_now)
# Orca echoes the key, then its "where am I" (so its log says) names the focused card.
answered() {
    tail -n +"$((m + 1))" "$OR_LOG" | grep -q "Starting basicWhereAmI generation" &&
        or_speech "$m" | tr "\n" "|" | grep -Eq "(^|\|)return \|(.*\|)?[^|]*row 1, column 2"
}
if xs_poll 1 answered; then
    echo "ok: KP_Enter answered within a second: $(or_speech "$m" | tr '\n' '|')"
else
    check_failed "no answer to the reader's KP_Enter within a second; Orca said: $(or_speech "$m" | tr '\n' '|')"
fi
# The first card is not under the ring: once it is no face, the pause is over. The held key
# would then turn the ring card up at once.
xs_poll 10 eval '! xs_is_face "$(slots_now 1 | cut -d" " -f1)"' || xs_fail "the turn's pause never ended"
if xs_poll 1 eval '! no_face_among 40'; then
    check_failed "a card is up after the pause, $(($(xs_now) - asked)) ms after KP_Enter: $(slots_now 40)"
else
    echo "ok: no card up in the second after the pause"
fi
[ "$first" != "$second" ] || echo "(the two cards were a pair)"

# A two-player game of 2 sets: the turn and the score after a miss and after a match.
key_until shift+Tab "Number of players" 6
m=$(or_mark)
xdotool key Right
expect "$m" "New game, 40 cards" 5 "the deal for two players"
key_until Tab "spin button" 3
m=$(or_mark)
xdotool key ctrl+a type 2
expect "$m" "New game, 4 cards" 5 "the deal of 2 sets"
key_until Tab "Face-down card, row 1, column 1 push button" 8
# Deal again until the first turn misses.
for ((attempt = 1; ; attempt++)); do
    [ "$attempt" -le 10 ] || xs_fail "ten deals and every first turn matched"
    turn_up 0 0
    a=$FACE
    turn_up 1 1
    b=$FACE
    [ "$a" != "$b" ] && break
    xs_poll 10 eval '[ "$(slots_now 4)" = "bare bare STD1 STD1 " ]' || xs_fail "the pair did not leave"
    m=$(or_mark)
    xdotool key ctrl+n
    expect "$m" "New game, 4 cards" 5 "the deal by Ctrl+N"
done
expect "$TURN_MARK" "Missed, 0 of 1\. Player 2\.?$" 5 "the miss, player 1's score and player 2's turn"
# The turn's last face is said within its pause, before the outcome.
face_line=$(or_speech "$TURN_MARK" | grep -n -m1 "^notification $(spoken_face "$b")" | cut -d: -f1 || true)
outcome_line=$(or_speech "$TURN_MARK" | grep -n -m1 "^notification Missed" | cut -d: -f1 || true)
if [ -n "$face_line" ] && [ -n "$outcome_line" ] && [ "$face_line" -lt "$outcome_line" ]; then
    echo "ok: the last face of the turn before its outcome"
else
    check_failed "the last face of the turn not before its outcome: $(or_speech "$TURN_MARK" | tr '\n' '|')"
fi
xs_poll 10 eval '[ "$(slots_now 4)" = "STD1 STD1 STD1 STD1 " ]' || xs_fail "the miss did not turn back"
# Player 2 turns the third card and then its known partner.
turn_up 2 2
c=$FACE
if [ "$c" = "$a" ]; then partner=0; else partner=1; fi
turn_up "$partner" "$partner"
d=$FACE
[ "$c" = "$d" ] || xs_fail "the known partner of $c showed $d"
expect "$TURN_MARK" "Found, 1 of 1\. Player 2 plays again\.?$" 5 "the match, player 2's score and turn"
xs_poll 10 eval '[ "$(slots_now 4)" = "$( [ $partner = 0 ] && echo "bare STD1 bare STD1 " || echo "STD1 bare bare STD1 ")" ]' ||
    xs_fail "the pair did not leave: $(slots_now 4)"
# The last pair ends the game; its message is spoken.
rest=$((1 - partner))
m=$(or_mark)
turn_up "$rest" 0
e=$FACE
turn_up 3 1
f=$FACE
[ "$e" = "$f" ] || xs_fail "the last two cards differ: $e $f"
expect "$m" "^Game over / Winner is Player 2" 10 "the game-over message"

# The deal after the game shows again the cards that had all left the table. Flat review (its
# top line, Insert+KP_Home) must name each of them.
m=$(or_mark)
xdotool key Return
xs_poll 10 eval '[ "$(slots_now 4)" = "STD1 STD1 STD1 STD1 " ]' || xs_fail "no deal after the game: $(slots_now 4)"
or_hear "$m" "^Face-down card, row 1, column 1 push button" 5 "the focus back on the table"
m=$(or_mark)
xdotool keydown Insert key KP_Home keyup Insert
expect "$m" "^Face-down card, row 1, column 1 Face-down card, row 1, column 2 Face-down card, row 1, column 3 Face-down card, row 1, column 4$" 3 \
    "flat review's line of the four cards dealt after the game"

[ "$failures" -eq 0 ] || xs_fail "$failures checks failed"
echo "PASS: Orca spoke the game as the screen showed it"
