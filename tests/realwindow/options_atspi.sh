#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The options menu as a screen reader finds it: the real game under Xvfb with a private session
# bus and the desktop's accessibility bus, read and worked through AT-SPI by options_atspi.py.
# Usage: options_atspi.sh <executable>
set -euo pipefail
executable=$1
here=$(dirname "$0")
source "$here/xsession.sh"

xs_start_server
export XDG_CONFIG_HOME="$XS_DIR/home/config" XDG_DATA_HOME="$XS_DIR/home/data"
xs_start_atspi

# Kept settings with one best result, for the table to read.
mkdir -p "$XDG_CONFIG_HOME/matchora"
cat >"$XDG_CONFIG_HOME/matchora/settings.conf" <<'EOT'
[General]
Version=1
Players=1
CardsPerSet=2
MatchType=ValuesAndSuits
Sets=10
Back=STD1
View=Normal

[Best]
Pairs-ValuesAndSuits-10\Guesses=14
Pairs-ValuesAndSuits-10\Date=2026-12-20
EOT
xs_start_live_game "$executable" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
xs_focus "$XS_WINDOW"
/usr/bin/python3 "$here/options_atspi.py" || xs_fail "the menu through AT-SPI (game: $(tail -n 5 "$XS_DIR/game.log"))"
xs_alive
echo "PASS"
