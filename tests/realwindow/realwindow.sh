#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real game under Xvfb and checks what a player sees: the window, the first table,
# and one turn of two cards clicked with the mouse.
set -euo pipefail
executable=$1
source "$(dirname "$0")/xsession.sh"

table="255,255,221"
xs_start_server
xs_start_game "$executable"

read -r XS_X XS_Y width height < <(xs_geometry)
[ "$width" -eq 784 ] && [ "$height" -eq 564 ] || xs_fail "client area ${width}x${height}"
[ "$XS_X" -eq $(((1024 - 784) / 2)) ] && [ "$XS_Y" -eq $(((768 - 564) / 2)) ] ||
    xs_fail "window at $XS_X,$XS_Y is not centred"
echo "window ${width}x${height} at $XS_X,$XS_Y"

start="$XS_DIR/start.png"
xs_shot "$start"
pixel=$(xs_pixel "$start" $((XS_X + 780)) $((XS_Y + 412)))
[ "$pixel" = "$table" ] || xs_fail "table colour is $pixel"

# The stored settings deal 10 pairs: 20 backs in two rows of ten, and bare table below them.
xs_card_crop "$start" 0 "$XS_DIR/back.png"
for index in $(seq 0 19); do
    xs_card_crop "$start" "$index" "$XS_DIR/card.png"
    xs_same "$XS_DIR/card.png" "$XS_DIR/back.png" || xs_fail "card $index is not a back"
done
xs_all_table "$(xs_card_crop "$start" 20 "$XS_DIR/row3.png"; echo "$XS_DIR/row3.png")" ||
    xs_fail "a third row of cards"
echo "20 backs in two rows"

# One turn: two cards show their faces during the pause (2 s for 20 cards), then turn back,
# or leave the table when they match.
xs_click $(($(xs_card_x 0) + 30)) $(($(xs_card_y 0) + 40))
xs_click $(($(xs_card_x 1) + 30)) $(($(xs_card_y 1) + 40))
sleep 0.5
during="$XS_DIR/during.png"
xs_shot "$during"
for index in 0 1; do
    xs_card_crop "$during" "$index" "$XS_DIR/card.png"
    xs_same "$XS_DIR/card.png" "$XS_DIR/back.png" && xs_fail "card $index did not turn up"
done
echo "both cards face up during the pause"
sleep 2.5
after="$XS_DIR/after.png"
xs_shot "$after"
outcome=""
for index in 0 1; do
    xs_card_crop "$after" "$index" "$XS_DIR/card.png"
    if xs_same "$XS_DIR/card.png" "$XS_DIR/back.png"; then
        outcome+="back "
    elif xs_all_table "$XS_DIR/card.png"; then
        outcome+="gone "
    else
        xs_fail "card $index is neither a back nor gone after the pause"
    fi
done
[ "$outcome" = "back back " ] || [ "$outcome" = "gone gone " ] || xs_fail "cards ended as $outcome"
echo "after the pause: $outcome"
echo "PASS"
