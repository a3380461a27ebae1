#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What Orca, Debian's screen reader, says of what the player asks for, played by keys under
# openbox, judged by Orca's debug log against the screen: the window's title on "read title",
# the state key (at once, and during a wait), the wait until a press and its keys, the options
# menu's opening, a choice made in it, Keep checked or not, and the best results as they open and
# cell by cell. Every check runs; the test fails if any failed.
# Usage: orcaondemand.sh <executable>
set -euo pipefail
executable=$1
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/orcasession.sh"

or_begin "$here/../../assets/cards"


# One player, two pairs, the cards on view until the player presses on, and one best result.
mkdir -p "$XS_DIR/config/matchora"
printf '[General]\nVersion=1\nPlayers=1\nCardsPerSet=2\nMatchType=ValuesAndSuits\nSets=2\nBack=STD1\nView=UntilPressed\n[Best]\nPairs-ValuesAndSuits-2\\Guesses=3\nPairs-ValuesAndSuits-2\\Date=2026-12-24\n' \
    >"$XS_DIR/config/matchora/settings.conf"
m=$(or_mark)
xs_start_live_game "$executable" XDG_CONFIG_HOME="$XS_DIR/config"
read -r XS_X XS_Y _ _ < <(xs_geometry)
xs_focus "$XS_WINDOW"
or_hear "$m" "New game push button" 20 "the focus on New game"

# Orca's "read title" is Insert+KP_Enter in its desktop layout.
m=$(or_mark)
xdotool keydown Insert key KP_Enter keyup Insert
expect "$m" "Matchora  V2\.0" 5 "the window's title on read title"

m=$(or_mark)
xdotool key F2
expect "$m" "^notification Player 1's turn\. 0 sets in 0 guesses\. 4 cards left\.?$" 3 "the state"

m=$(or_mark)
xdotool key shift+F10
expect "$m" "Options menu, Card back" 3 "the menu's opening with its first entry"
# The second back, chosen by keys: the choice is confirmed.
m=$(or_mark)
xdotool key Down Right Down Return
expect "$m" "^notification Card back: Standard 2\.?$" 3 "the back chosen"
# The best results, spoken as they open, with the table's headers.
m=$(or_mark)
xdotool key shift+F10 Down Down Down Down Return
expect "$m" "^notification Best results, 1 row\. .* Columns: Cards per set, Match type, Number of sets, Fewest guesses, Date\.?$" 3 \
    "the best results on entering, with headers"
# Through the row by arrows: the row as it is entered, then each cell; each with its header.
m=$(or_mark)
key_until Right "2026\.?$" 1
key_until Right "(^| )2\.?$" 1
key_until Right "(^| )3\.?$" 1
key_until Right "2026\.?$" 1
key_until Home "Pairs\.?$" 1
for cell in "Cards per set.*Pairs" "Match type.*Values and suits" "Number of sets.*2" \
    "Fewest guesses.*3" "Date.*2026"; do
    expect "$m" "(^|\. )$cell" 3 "the cell $cell with its header"
done
xdotool key Escape
xs_focus "$XS_WINDOW"
# Opens the menu and goes down to Keep, each entry said before the next key.
to_keep() {
    key_until shift+F10 "Options menu, Card back" 1
    key_until Down "^Card back" 1
    key_until Down "^Cards stay on view" 1
    key_until Down "^Keep my settings and best results" 1
}
# Keep as a check item, said checked and, once turned off, not checked; the entries before it
# are said as menu entries.
m=$(or_mark)
to_keep
expect "$m" "^Card back\.?$" 0 "the first entry as a menu entry"
expect "$m" "^Cards stay on view\.?$" 0 "the second entry as a menu entry"
expect "$m" "^Keep my settings and best results.* checked\.?$" 0 "Keep as checked"
m=$(or_mark)
xdotool key Return
or_hear "$m" "No push button" 5 "the question of Keep"
m=$(or_mark)
xdotool key alt+y
or_hear "$m" "^notification Your settings and best results are no longer kept" 5 "Keep turned off"
m=$(or_mark)
to_keep
expect "$m" "^Keep my settings and best results.* not checked\.?$" 0 "Keep as not checked"
xdotool key Escape
xs_focus "$XS_WINDOW"

key_until Tab "Face-down card, row 1, column 1 push button" 8
m=$(or_mark)
xdotool key space
expect "$m" "^notification [A-Za-z0-9]+ of [a-z]+\.?$" 3 "the first face"
m=$(or_mark)
xdotool key Right space
expect "$m" "^notification [A-Za-z0-9]+ of [a-z]+\. Press Space or Enter, or click, to go on\.?$" 3 \
    "the second face and the keys that go on"
sleep 1.5
read -ra up < <(slots_now 2)
if xs_is_face "${up[0]}" && xs_is_face "${up[1]}"; then
    echo "ok: the turn waits with both cards up: ${up[*]}"
else
    check_failed "the turn did not wait: ${up[*]}"
fi
m=$(or_mark)
xdotool key F2
expect "$m" "^notification Player 1's turn\. [01] sets? in 1 guess\. [24] cards left\.?$" 3 "the state during the wait"
read -ra still < <(slots_now 2)
[ "${still[*]}" = "${up[*]}" ] || check_failed "the state key changed the table: ${still[*]}"
m=$(or_mark)
xdotool key space
expect "$m" "^notification (Missed, 0|Found, 1) of 1\. Player 1\.?$" 5 "the outcome after Space"
sleep 0.5
read -ra after < <(slots_now 4)
if [[ ! ${after[*]} =~ (^| )[SDCH][0-9]+ ]]; then
    echo "ok: Space ended the wait and turned no card: ${after[*]}"
else
    check_failed "a card is up after the Space that ended the wait: ${after[*]}"
fi

[ "$failures" -eq 0 ] || xs_fail "$failures checks failed"
echo "PASS: Orca spoke what the player asked for"
