#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Deals many times in the real window, with one card face up before each deal so that the old
# table and the new one differ, while framewatch keeps every picture of the table that reached
# the screen. Each of them must be the old table or the new one: nothing in between.
# Usage: dealwatch.sh <executable> <framewatch> [bare|openbox] [deals]
set -euo pipefail
executable=$1 framewatch=$2 mode=${3:-bare} deals=${4:-20}
here=$(dirname "$0")
source "$here/xsession.sh"

xs_start_server
[ "$mode" = openbox ] && xs_start_wm
xs_load_pictures "$here/../../assets/cards"
xs_start_game "$executable"
read -r XS_X XS_Y _ _ < <(xs_geometry)

frames="$XS_DIR/frames"
mkdir "$frames"
"$framewatch" "$XS_WINDOW" 0 0 784 412 "$frames" >"$XS_DIR/frames.log" 2>"$XS_DIR/framewatch.err" &
watcher=$!
trap 'xs_end "$watcher"; xs_stop' EXIT

# The hash of a picture's pixels, whatever its file format.
pixels() { convert "$1" -depth 8 rgb:- | md5sum | cut -c1-32; }
# The table area of a screenshot.
table_of() { convert "$1" -crop "784x412+$XS_X+$XS_Y" +repage "$2"; }
last_frame() { tail -n 1 "$XS_DIR/frames.log"; }
# Succeeds once the watcher's latest picture is the given one.
caught_up() {
    local frame
    frame=$(last_frame)
    [ -n "$frame" ] && [ "$(pixels "$frames/$frame.ppm")" = "$1" ]
}

xs_grab "$XS_DIR/shot.xwd"
back=$(xs_slot_picture "$XS_DIR/shot.xwd" 0)
xs_is_face "$back" || [ "$back" = bare ] || [ "$back" = unknown ] && xs_fail "slot 0 shows $back at the start"
cp "$XS_DIR/shot.xwd" "$XS_DIR/start.xwd"
# Twenty backs in two rows, bare table elsewhere, and the watcher has seen it.
all_backs() {
    local slots
    xs_grab "$XS_DIR/shot.xwd"
    slots=$(xs_slots "$XS_DIR/shot.xwd" "$XS_DIR/start.xwd")
    [ "$slots" = "$(printf 'b%.0s' $(seq 20))$(printf '.%.0s' $(seq 20))" ] || return 1
    table_of "$XS_DIR/shot.xwd" "$XS_DIR/new.png"
    caught_up "$(pixels "$XS_DIR/new.png")"
}
xs_poll 5 all_backs || xs_fail "the first table never settled with the watcher"

total=0
for ((deal = 1; deal <= deals; deal++)); do
    # Turn one card up, and wait until the screen and the watcher both show it.
    card=$((deal * 7 % 20))
    xs_click $(($(xs_card_x "$card") + 35)) $(($(xs_card_y "$card") + 48))
    turned() {
        xs_grab "$XS_DIR/shot.xwd"
        xs_is_face "$(xs_slot_picture "$XS_DIR/shot.xwd" "$card")" || return 1
        table_of "$XS_DIR/shot.xwd" "$XS_DIR/old.png"
        old=$(pixels "$XS_DIR/old.png")
        caught_up "$old"
    }
    xs_poll 5 turned || xs_fail "deal $deal: card $card did not turn up, or the watcher did not see it"
    before=$(wc -l <"$XS_DIR/frames.log")

    xs_click 68 524
    xs_poll 5 all_backs || xs_fail "deal $deal: the new table of 20 backs did not come"
    new=$(pixels "$XS_DIR/new.png")
    [ "$new" != "$old" ] || xs_fail "deal $deal: the new table has the old table's pixels"

    seen=0 sequence="" strays=0
    while read -r frame; do
        seen=$((seen + 1))
        hash=$(pixels "$frames/$frame.ppm")
        if [ "$hash" = "$old" ]; then
            sequence+=" old"
        elif [ "$hash" = "$new" ]; then
            sequence+=" new"
        else
            strays=$((strays + 1))
            cp "$frames/$frame.ppm" "${DEALWATCH_KEEP:-/dev/null}" 2>/dev/null || true
            # What the stray frame shows in the first row: picture names, or bare.
            row=$(for i in $(seq 0 9); do XS_X=0 XS_Y=0 xs_slot_picture "$frames/$frame.ppm" "$i"; done | tr '\n' ,)
            sequence+=" OTHER(${row%,})"
        fi
    done < <(tail -n +$((before + 1)) "$XS_DIR/frames.log")
    [ "$strays" -eq 0 ] ||
        xs_fail "deal $deal: $strays of the $seen frames after the click are neither the old table nor the new one:$sequence"
    [ "$seen" -ge 1 ] || xs_fail "deal $deal: the watcher saw no frame"
    total=$((total + seen))
    echo "deal $deal: frames after the click:$sequence"
done
xs_alive
kill -0 "$watcher" 2>/dev/null || xs_fail "the watcher stopped: $(cat "$XS_DIR/framewatch.err")"
echo "PASS: $deals deals, $total frames watched, none in between"
