#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window's texts under the system's fonts, or under a fontconfig set-up with no face of
# Arial's metrics: DejaVu alone, or DejaVu and URW's Nimbus Sans (Helvetica's widths, taller). Each text, drawn by itself with the game's font set-up,
# must be found whole and pixel for pixel in its control's area of the game's window: a text cut
# off, or drawn in another face, is not. Without Arial's metrics the game warns once, naming
# fonts-liberation; with them, not at all.
# Usage: fonts.sh <executable> <labeltext> [system|dejavu|urw]
set -euo pipefail
executable=$1 labeltext=$2 fonts=${3:-system}
source "$(dirname "$0")/xsession.sh"

# What each text is drawn with (pixel size, bold, wrap width) and the area of the window that
# shows it: X Y WIDTH HEIGHT.
texts=(
    "13:0:150:Click 2 or 3 cards to find as a matched set.  A match earns an extra turn,|16 448 150 64"
    "16:1:0:Player 1|16 412 170 34"
    "16:0:0:Number of Sets|504 440 113 17"
    "16:0:0:Score|496 508 90 28"
    "16:0:0:Number of players|624 436 137 53"
    "16:0:0:Cards per set|192 436 113 77"
    "16:0:0:Triplets|192 436 113 77"
    "16:0:0:Match type|328 436 153 77"
    "16:0:0:Vaues and Suits|328 436 153 77"
    "16:0:0:Values only|328 436 153 77"
)

xs_start_server
environment=()
if [ "$fonts" != system ]; then
    families=("DejaVu Sans")
    [ "$fonts" = urw ] && families+=("Nimbus Sans")
    folders=""
    for family in "${families[@]}"; do
        file=$(fc-match -f '%{file}' "$family:style=Regular:style=Book")
        [ "$(fc-match -f '%{family[0]}' "$family")" = "$family" ] || xs_fail "this check needs $family"
        folders+="<dir>$(dirname "$file")</dir>"
    done
    # The system's own rules and rendering options, with those folders as the only fonts.
    system_rules=$(dirname "$(fc-conflist | sed -n 's/^[+-] \(.*\.conf\):.*/\1/p' | grep /conf.d/ | head -n 1)")
    cat >"$XS_DIR/fonts.conf" <<CONF
<?xml version="1.0"?>
<fontconfig>
  $folders
  <cachedir>$XS_DIR/fontcache</cachedir>
  <include ignore_missing="yes">$system_rules</include>
</fontconfig>
CONF
    FONTCONFIG_FILE="$XS_DIR/fonts.conf" fc-list : family | grep -qi liberation &&
        xs_fail "the set-up without Liberation still lists it"
    environment=(FONTCONFIG_FILE="$XS_DIR/fonts.conf")
fi

labels=()
for entry in "${texts[@]}"; do
    labels+=("${entry%%|*}")
done
env -u QT_QPA_PLATFORM "${environment[@]}" "$labeltext" "${labels[@]}" >"$XS_DIR/labeltext.log" 2>&1 &
reference_pid=$!
reference=$(timeout 20 xdotool search --sync --onlyvisible --name "Label texts" 2>/dev/null | head -n 1 || true)
[ -n "$reference" ] || xs_fail "no label texts window: $(cat "$XS_DIR/labeltext.log")"
xs_settled_window "$reference" "$XS_DIR/reference.xwd"
xs_end "$reference_pid"

xs_start_game "$executable" "${environment[@]}"
xs_settled_window "$XS_WINDOW" "$XS_DIR/game.xwd"

failures=0
for index in "${!texts[@]}"; do
    entry=${texts[$index]}
    text=${entry%%|*}
    text=${text#*:*:*:}
    read -r x y width height <<<"${entry#*|}"
    convert "$XS_DIR/reference.xwd" -crop "390x78+$((10 + 400 * (index % 2)))+$((10 + 80 * (index / 2)))" +repage -trim +repage \
        "$XS_DIR/text.png"
    convert "$XS_DIR/game.xwd" -crop "${width}x${height}+$x+$y" +repage "$XS_DIR/area.png"
    read -r text_width text_height <<<"$(identify -format '%w %h' "$XS_DIR/text.png")"
    if ((text_width > width || text_height > height)); then
        echo "FAIL: \"$text\" needs ${text_width}x$text_height, more than its area ${width}x$height" >&2
        failures=$((failures + 1))
        continue
    fi
    # A little fuzz, since a control's face behind the text may be a shade off the table colour.
    differing=$(compare -metric AE -fuzz 20% -subimage-search "$XS_DIR/area.png" "$XS_DIR/text.png" \
        null: 2>&1 | tee "$XS_DIR/compare.log" | cut -d" " -f1 || true)
    if [ "$differing" != 0 ]; then
        grep -q "too dissimilar" "$XS_DIR/compare.log" && differing="too many"
        echo "FAIL: \"$text\" is not whole in its area $x,$y ${width}x$height: at the best place, $differing pixels differ" >&2
        failures=$((failures + 1))
    else
        echo "\"$text\" is whole (${text_width}x$text_height)"
    fi
done

warnings=$(grep -c "fonts-liberation" "$XS_DIR/game.log" || true)
expected=$([ "$fonts" = system ] && echo 0 || echo 1)
[ "$warnings" -eq "$expected" ] ||
    { echo "FAIL: $warnings warnings name fonts-liberation, not $expected: $(cat "$XS_DIR/game.log")" >&2; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] || xs_fail "$failures check(s) of the texts failed ($fonts fonts)"
echo "every text whole, $warnings warning(s) ($fonts fonts)"
