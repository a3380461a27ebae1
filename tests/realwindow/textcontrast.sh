#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every text on the table against what is behind it (textcontrast.py), under a palette (light,
# or a qt6ct colour scheme file), at a desktop scale and a table size, on a screen that holds it.
# Usage: textcontrast.sh <executable> <palette> <scale> <table size>
set -euo pipefail
executable=$1 palette=$2 scale=$3 size=$4
here=$(dirname "$0")
source "$here/xsession.sh"

xs_start_server 2560x1600x24
xs_start_wm
trap 'xs_stop' EXIT
theme=$(xs_palette_env "$palette")
mkdir -p "$XS_DIR/kept/matchora"
printf '[General]\nVersion=1\nPlayers=1\nCardsPerSet=2\nMatchType=ValuesAndSuits\nSets=10\nBack=STD1\nView=Normal\nTableSize=%s\n' \
    "$size" | grep -v "TableSize=Normal" >"$XS_DIR/kept/matchora/settings.conf"
# The kept file's folder and qt6ct's configuration share the one XDG_CONFIG_HOME.
[ "$palette" = light ] || cp -r "$XS_DIR/theme/qt6ct" "$XS_DIR/kept/"
xs_start_live_game "$executable" ${theme%% *} QT_SCALE_FACTOR="$scale" XDG_CONFIG_HOME="$XS_DIR/kept"
sleep 1
read -r XS_X XS_Y width _ < <(xs_geometry)
xs_grab "$XS_DIR/shot.xwd"
convert "$XS_DIR/shot.xwd" -depth 8 "rgb:$XS_DIR/shot.rgb"
screen=$(xwininfo -root | awk '/^ *Width:/ { print $NF }')
echo "window ${width} px wide: $(awk -v w="$width" 'BEGIN { print w / 784 }') times its size"
/usr/bin/python3 "$here/textcontrast.py" "$XS_DIR/shot.rgb" "$screen" "$XS_X" "$XS_Y" \
    "$(awk -v w="$width" 'BEGIN { print w / 784 }')" ||
    xs_fail "a text does not stand out from the table under $palette at scale $scale, $size"
echo "PASS"
