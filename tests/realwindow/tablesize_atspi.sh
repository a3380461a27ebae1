#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The options menu's Table size through AT-SPI, on a 1920 x 1080 screen under openbox where
# every size but Largest fits: with Keep off (nothing written) or on (each choice kept).
# Usage: tablesize_atspi.sh <executable> keep|nokeep
set -euo pipefail
executable=$1 keep=$2
here=$(dirname "$0")
source "$here/xsession.sh"

xs_start_server 1920x1080x24
xs_start_wm
export XDG_CONFIG_HOME="$XS_DIR/home/config" XDG_DATA_HOME="$XS_DIR/home/data"
xs_start_atspi
file="$XDG_CONFIG_HOME/matchora/settings.conf"
if [ "$keep" = keep ]; then
    mkdir -p "$XDG_CONFIG_HOME/matchora"
    printf '[General]\nVersion=1\nPlayers=1\nCardsPerSet=2\nMatchType=ValuesAndSuits\nSets=10\nBack=STD1\nView=Normal\n' >"$file"
fi
xs_start_live_game "$executable" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
xs_focus "$XS_WINDOW"
/usr/bin/python3 "$here/tablesize_atspi.py" "$XS_WINDOW" "$file" $([ "$keep" = keep ] && echo --keep) ||
    xs_fail "Table size through AT-SPI (game: $(tail -n 5 "$XS_DIR/game.log"))"
xs_alive
echo "PASS"
