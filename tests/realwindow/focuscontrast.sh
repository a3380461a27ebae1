#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Tabs once round the real window's controls and takes a screenshot at each stop; from their
# pixels, the focus must change every control by at least 3:1 (a card's 3 px ring by 3.6:1)
# against the same pixels unfocused. Keeps the screenshots in $MATCHORA_FOCUS_SHOTS if set.
# Given a palette (light, or a qt6ct colour scheme file), the desktop hands the game that
# palette, and every text on the table must also reach 4.5:1 against what is behind it.
# Usage: focuscontrast.sh <executable> [palette]
set -euo pipefail
executable=$1
palette=${2:-}
here=$(dirname "$0")
source "$here/xsession.sh"

xs_start_server
xs_start_wm
trap 'xs_stop' EXIT
xs_start_live_game "$executable" $(xs_palette_env "$palette")
xs_focus "$XS_WINDOW"
read -r XS_X XS_Y _ _ < <(xs_geometry)

# The window alone, as raw RGB, once two grabs in a row agree; fails after 5 s.
settled_shot() {
    local out=$1 deadline
    deadline=$(($(xs_now) + 5000))
    xs_grab "$XS_DIR/a.xwd"
    while :; do
        sleep 0.1
        xs_grab "$XS_DIR/b.xwd"
        cmp -s "$XS_DIR/a.xwd" "$XS_DIR/b.xwd" && break
        [ "$(xs_now)" -lt "$deadline" ] || xs_fail "the screen never settled"
        mv "$XS_DIR/b.xwd" "$XS_DIR/a.xwd"
    done
    convert "$XS_DIR/b.xwd" -depth 8 "rgb:$out"
    [ -z "${MATCHORA_FOCUS_SHOTS:-}" ] || convert "$XS_DIR/b.xwd" "$MATCHORA_FOCUS_SHOTS/$(basename "$out" .rgb).png"
}

# The tab chain after New game, where the focus starts unshown (Qt shows it once a key has
# moved it), with each stop's place in the window.
stops=("PlayerGrp:624,440,137,49:3" "PairsEdt:536,464,49,28:3" "StaticText1:0,544,784,20:3"
    "CardsGrp:192,440,113,73:3" "MatchTypeGrp:328,440,153,73:3" "card0:10,10,71,96:3.6"
    "NewGameBtn:16,512,105,25:3")
[ -z "${MATCHORA_FOCUS_SHOTS:-}" ] || mkdir -p "$MATCHORA_FOCUS_SHOTS"
width=$(xwininfo -root | awk '/^ *Width:/ { print $NF }')
if [ -n "$palette" ]; then
    settled_shot "$XS_DIR/plain.rgb"
    /usr/bin/python3 "$here/textcontrast.py" "$XS_DIR/plain.rgb" "$width" "$XS_X" "$XS_Y" 1 ||
        xs_fail "a text does not stand out from the table under the $palette palette"
fi
xdotool key Tab
for ((i = 0; i <= ${#stops[@]}; i++)); do
    settled_shot "$XS_DIR/stop$i.rgb"
    xdotool key Tab
done
controls=()
for ((i = 0; i < ${#stops[@]}; i++)); do
    IFS=: read -r name box minimum <<<"${stops[i]}"
    controls+=("$name:$box:$minimum:$XS_DIR/stop$i.rgb:$XS_DIR/stop$((i + 1)).rgb:$width")
done
/usr/bin/python3 "$here/focuscontrast.py" "$XS_X" "$XS_Y" "${controls[@]}" || xs_fail "the focus does not show well enough"
xs_alive
echo "PASS: the focus shows on every control"
