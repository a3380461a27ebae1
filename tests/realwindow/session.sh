#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a test program on a private X server through the xcb platform, as the game runs for a
# player: there the style gives the message's button its icon, which the offscreen platform does
# not.
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
xs_start_server
QT_QPA_PLATFORM=xcb "$@"
