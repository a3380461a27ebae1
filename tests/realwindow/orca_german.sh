#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real game on a German desktop read by Orca: the deal, a card's place, the faces turned up
# (read from the window's pixels) and the turn's outcome are spoken in German.
# Usage: orca_german.sh <executable>
set -euo pipefail
executable=$1
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/orcasession.sh"

or_require_free_reader
xs_start_server
trap 'or_stop; xs_stop' EXIT
trap 'exit 1' HUP INT PIPE TERM
or_load_pictures "$here/../../assets/cards"
shot="$XS_DIR/shot.xwd"
xs_start_atspi
or_start_wm
or_start_reader

# "H12" -> "Herz-Dame", as the German faces are spoken.
german_face() {
    local suit=${1:0:1} value=${1:1}
    case $suit in S) suit=Pik ;; D) suit=Karo ;; C) suit=Kreuz ;; H) suit=Herz ;; esac
    case $value in
    1) echo "$suit-Ass" ;; 11) echo "$suit-Bube" ;; 12) echo "$suit-Dame" ;; 13) echo "$suit-König" ;;
    *) echo "$suit $value" ;;
    esac
}
key_until() {
    local key=$1 pattern=$2 times=$3 mark i
    for ((i = 0; i < times; i++)); do
        mark=$(or_mark)
        xdotool key "$key"
        xs_poll 5 or_said_since "$mark" "$pattern" && return 0
    done
    xs_fail "$times times $key, and Orca never said /$pattern/: $(or_speech "$mark" | tr '\n' '|')"
}
# Turns up the card under the ring and expects Orca to say its face, read from the screen.
turn_up() {
    local slot=$1 mark deadline faces
    mark=$(or_mark)
    xdotool key space
    deadline=$(($(xs_now) + 5000))
    while :; do
        xs_grab "$shot"
        read -ra faces < <(or_slots "$shot" $((slot + 1)); echo)
        FACE=${faces[slot]}
        xs_is_face "$FACE" && break
        [ "$(xs_now)" -lt "$deadline" ] || xs_fail "slot $slot shows $FACE, not a face, after Space"
    done
    or_hear "$mark" "^notification $(german_face "$FACE")\.?$" 3 "the face at slot $slot ($FACE) in German"
    echo "ok: heard $(or_speech "$mark" | grep -m1 "^notification")"
}

m=$(or_mark)
xs_start_live_game "$executable" LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=
read -r XS_X XS_Y _ _ < <(xs_geometry)
xs_focus "$XS_WINDOW"
or_hear "$m" "Neues Spiel push button" 20 "the button's German name"
key_until Tab "Anzahl Sätze.*spin button" 4
m=$(or_mark)
xdotool key Page_Up
or_hear "$m" "Neues Spiel, 40 Karten" 5 "the German deal"
echo "ok: heard $(or_speech "$m" | grep -m1 "Neues Spiel, 40 Karten")"
key_until Tab "Verdeckte Karte, Reihe 1, Spalte 1 push button" 8
mark=$(or_mark)
turn_up 0
xdotool key Right
turn_up 1
or_hear "$mark" "^notification (Gefunden|Daneben), [01] von 1\. Spieler 1\.?$" 5 "the German outcome"
echo "ok: heard $(or_speech "$mark" | grep -E -m1 "^notification (Gefunden|Daneben)")"
echo "PASS: Orca spoke the game in German"
