#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The card faces in the real window: read and chosen through AT-SPI (faces_atspi.py) and by the
# keys, seen at once on the card that is up and on the next card turned; the face-down cards
# unchanged; nothing written while Keep is off.
# Usage: faces.sh <executable>
set -euo pipefail
executable=$1
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/optionshelpers.sh"

xs_start_server
export XDG_CONFIG_HOME="$XS_DIR/home/config" XDG_DATA_HOME="$XS_DIR/home/data"
cards_dir="$here/../../assets/cards"
xs_load_pictures "$cards_dir"
# The other sets under their folders' names: "four/H7".
for folder in four large; do
    for file in "$cards_dir/$folder"/*.bmp; do
        echo "$(convert "$file" -depth 8 rgb:- | md5sum | cut -c1-32) $folder/$(basename "$file" .bmp)"
    done
done >>"$XS_DIR/pictures"
shot="$XS_DIR/shot.xwd"
faces() { /usr/bin/python3 "$here/faces_atspi.py" "$@" || xs_fail "Card faces through AT-SPI"; }
# Succeeds when the table slot shows the named picture. By its pixels, not by the name a slot
# reads as: the four colours keep the standard spades and hearts, so four/S2 is S2's picture.
slot_shows() {
    local want
    want=$(awk -v n="$2" '$2 == n { print $1 }' "$XS_DIR/pictures")
    xs_grab "$shot"
    xs_card_crop "$shot" "$1" "$XS_DIR/slot.png"
    [ "$(convert "$XS_DIR/slot.png" -depth 8 rgb:- | md5sum | cut -c1-32)" = "$want" ]
}

xs_start_atspi
start QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
xs_poll 5 slots_show STD1 0 19 || xs_fail "the first table shows $(describe_slots 0 19)"
faces Standard

# Card 0 up: the choice changes it at once and leaves the face-down cards alone.
xs_click 45 58
face=$(xs_wait_face 0 STD1 "$shot")
faces Standard "Four colours"
xs_poll 3 slot_shows 0 "four/$face" ||
    xs_fail "after Four colours, card 0 shows $(xs_slot_picture "$shot" 0), not four/$face"
slots_show STD1 1 19 || xs_fail "the face-down cards after Four colours: $(describe_slots 1 19)"
echo "Four colours chosen through AT-SPI: card 0 shows four/$face, 19 backs stay"
faces "Four colours"

# By the keys: the menu's fifth entry, its third item.
menu_keys 5 Right Down Down Return
xs_poll 3 slot_shows 0 "large/$face" ||
    xs_fail "after Large corners, card 0 shows $(xs_slot_picture "$shot" 0), not large/$face"
faces "Large corners"
xs_click 121 58
deadline=$(($(xs_now) + 3000))
while xs_grab "$shot" && second=$(xs_slot_picture "$shot" 1) && [ "$second" = STD1 ]; do
    [ "$(xs_now)" -lt "$deadline" ] || xs_fail "card 1 still face down 3 s after its click"
done
# Large corners share no picture with another set.
[[ $second == large/* ]] || xs_fail "the next card turned shows $second, not a large-corner face"
echo "Large corners chosen by the keys: card 0 shows large/$face, the next card turned $second"

[ -z "$(find "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" -type f 2>/dev/null)" ] ||
    xs_fail "files written with Keep off: $(find "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" -type f)"
xs_alive
echo "PASS"
