#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window in the desktop's language, in the real window. English desktops (LANG=C, en_US,
# en_GB, and LANGUAGE=en before another language) show the very pixels of LANG=C; German, French
# and Chinese show other texts, with no warning of a missing face, and their screenshots are kept for a person to
# look at. Without a Chinese face a Chinese desktop gets the English window and one warning.
# Usage: languages.sh <executable> <folder for the screenshots>
set -euo pipefail
executable=$1 shots=$2
source "$(dirname "$0")/xsession.sh"
xs_start_server
mkdir -p "$shots"

# The game's client area under the given environment, into a file; the game's output into
# $XS_DIR/game.log.
window_shot() {
    local out=$1 x y w h
    shift
    xs_start_game "$executable" LANGUAGE= LC_ALL= LC_MESSAGES= "$@"
    read -r x y w h < <(xs_geometry)
    xs_shot "$XS_DIR/screen.png"
    convert "$XS_DIR/screen.png" -crop "${w}x${h}+$x+$y" +repage "$out"
    xs_end "$XS_GAME"
    XS_GAME=""
}
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

window_shot "$XS_DIR/C.png" LANG=C
for desktop in LANG=en_US.UTF-8 LANG=en_GB.UTF-8 "LANG=de_DE.UTF-8 LANGUAGE=en:de"; do
    # shellcheck disable=SC2086 # the variables of one desktop
    window_shot "$XS_DIR/english.png" $desktop
    xs_same "$XS_DIR/C.png" "$XS_DIR/english.png" ||
        xs_fail "$desktop: $(differing "$XS_DIR/C.png" "$XS_DIR/english.png") pixels differ from LANG=C"
    echo "$desktop: the pixels of LANG=C"
done
for language in de_DE fr_FR zh_CN; do
    window_shot "$shots/matchora-$language.png" "LANG=$language.UTF-8"
    ! xs_same "$XS_DIR/C.png" "$shots/matchora-$language.png" ||
        xs_fail "$language: the window shows the English texts"
    ! grep -q "No face for" "$XS_DIR/game.log" || xs_fail "$language: $(cat "$XS_DIR/game.log")"
    echo "$language: translated, in $shots/matchora-$language.png"
done

# Fonts without a Chinese face: the game's faces alone, with the system's own rules.
bash "$(dirname "$0")/../onlyfaces.sh" "$XS_DIR/fonts.conf" "Liberation Sans" "DejaVu Sans"
[ -z "$(FONTCONFIG_FILE="$XS_DIR/fonts.conf" fc-list :lang=zh-cn)" ] ||
    xs_fail "the set-up without a Chinese face still has one"
window_shot "$XS_DIR/C-nohan.png" LANG=C FONTCONFIG_FILE="$XS_DIR/fonts.conf"
window_shot "$XS_DIR/zh-nohan.png" LANG=zh_CN.UTF-8 FONTCONFIG_FILE="$XS_DIR/fonts.conf"
xs_same "$XS_DIR/C-nohan.png" "$XS_DIR/zh-nohan.png" ||
    xs_fail "without a Chinese face: $(differing "$XS_DIR/C-nohan.png" "$XS_DIR/zh-nohan.png") pixels differ from the English window"
warnings=$(grep -c "No face for" "$XS_DIR/game.log" || true)
[ "$warnings" -eq 1 ] || xs_fail "without a Chinese face: $warnings warnings: $(cat "$XS_DIR/game.log")"
echo "without a Chinese face: the English window and one warning: $(grep "No face for" "$XS_DIR/game.log")"
echo "PASS"
