#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real game under Xvfb with a private session bus and the desktop's accessibility
# bus, and reads it through AT-SPI with atspi_client.py, as a screen reader would.
set -euo pipefail
executable=$1
here=$(dirname "$0")
source "$here/xsession.sh"

xs_start_server
xs_start_atspi

xs_start_live_game "$executable" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/bin/python3 "$here/atspi_client.py" || xs_fail "the screen reader's view (game: $(tail -n 5 "$XS_DIR/game.log"))"
xs_alive
