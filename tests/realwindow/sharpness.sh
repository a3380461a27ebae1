#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real game at a desktop scale and a table size on a screen large enough for it, and
# compares a card back and a card turned face up, cut from the screen, with the card art drawn
# straight at the pixels they cover: the same pixels where the packaged picture has that size
# (a scale of 1 or 2 at Normal, 1 at Largest), else within the stated tolerance.
# Usage: sharpness.sh <executable> <cardart> <scale> <table size> <tolerance>
set -euo pipefail
executable=$1 cardart=$2 scale=$3 size=$4 tolerance=$5
here=$(dirname "$0")
source "$here/xsession.sh"

factor=$(case $size in Normal) echo 1 ;; Larger) echo 1.5 ;; Largest) echo 2 ;; esac)
# Logical to device pixels, as Qt rounds a length of the window.
device() { awk -v l="$1" -v s="$scale" -v f="${2:-1}" 'BEGIN { v = l * f; v = int(v + 0.5); print v * s }'; }
ceil() { awk -v v="$1" 'BEGIN { c = int(v); if (c < v) c++; print c }'; }
screen_w=$(ceil "$(device 784 "$factor")") screen_h=$(ceil "$(device 564 "$factor")")
xs_start_server "$((screen_w + 64))x$((screen_h + 64))x24"
trap 'xs_stop' EXIT
mkdir -p "$XS_DIR/kept/matchora"
[ "$size" = Normal ] || printf '[General]\nVersion=1\nPlayers=1\nCardsPerSet=2\nMatchType=ValuesAndSuits\nSets=10\nBack=STD1\nView=Normal\nTableSize=%s\n' \
    "$size" >"$XS_DIR/kept/matchora/settings.conf"
xs_start_live_game "$executable" QT_SCALE_FACTOR="$scale" XDG_CONFIG_HOME="$XS_DIR/kept"
read -r XS_X XS_Y width height < <(xs_geometry)
# The window's size in device pixels, rounded either way.
[ $((width - screen_w)) -ge -1 ] && [ $((width - screen_w)) -le 0 ] &&
    [ $((height - screen_h)) -ge -1 ] && [ $((height - screen_h)) -le 0 ] ||
    xs_fail "the window is ${width}x$height, not ${screen_w}x$screen_h at scale $scale, $size"

# Slots 0 and 1 in device pixels: a card covers its logical size times the scale, and its
# pictures are that size rounded up.
cover_w=$(device 71 "$factor") cover_h=$(device 96 "$factor")
card_w=$(ceil "$cover_w") card_h=$(ceil "$cover_h")
at() { awk -v l="$1" -v f="$factor" -v s="$scale" 'BEGIN { print int(int(l * f + 0.5) * s + 0.5) }'; }
x0=$(at 10) y0=$(at 10) x1=$(at 86)
xs_click "$(at 45)" "$(at 58)"
sleep 0.5
xs_grab "$XS_DIR/shot.xwd"
convert "$XS_DIR/shot.xwd" -depth 8 "rgb:$XS_DIR/shot.rgb"
screen=$(xwininfo -root | awk '/^ *Width:/ { print $NF }')

# The art for these pixels: the packaged picture where it has this size, else drawn for it.
mkdir -p "$XS_DIR/art"
if [ "$tolerance" = 0 ]; then
    suffix=$([ "$card_w" -eq 71 ] && echo .bmp || echo @2x.png)
    for file in "$here"/../../assets/cards/*"$suffix"; do
        convert "$file" -depth 8 "rgb:$XS_DIR/art/$(basename "$file" "$suffix").rgb"
    done
else
    QT_QPA_PLATFORM=offscreen "$cardart" --draw "$card_w" "$card_h" "$XS_DIR/drawn" 2>/dev/null
    for file in "$XS_DIR"/drawn/*.png; do
        convert "$file" -depth 8 "rgb:$XS_DIR/art/$(basename "$file" .png).rgb"
    done
fi
/usr/bin/python3 "$here/sharpness.py" "$XS_DIR/shot.rgb" "$screen" \
    "face:$((XS_X + x0)),$((XS_Y + y0)),$cover_w,$cover_h:$tolerance:$XS_DIR/art" \
    "STD1:$((XS_X + x1)),$((XS_Y + y0)),$cover_w,$cover_h:$tolerance:$XS_DIR/art" ||
    xs_fail "a card is not the art for its size at scale $scale, $size"
echo "PASS: cards as sharp as their art at scale $scale, $size"
