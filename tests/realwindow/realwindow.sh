#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real game on Xvfb, bare or under openbox, and checks what a player sees: the
# window centred with its frame, no maximise on a window that cannot grow, the first table,
# turns watched through their pause until both a match and a miss were seen, and a trip to
# another window and back.
# Usage: realwindow.sh <executable> [bare|openbox]
set -euo pipefail
executable=$1 mode=${2:-bare}
here=$(dirname "$0")
source "$here/xsession.sh"

table="255,255,221"
# The window's own checks go on after a failure, so that one run tells all of them.
failures=0
soft_fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
xs_start_server
[ "$mode" = openbox ] && xs_start_wm
xs_load_pictures "$here/../../assets/cards"
xs_start_game "$executable"

read -r XS_X XS_Y width height < <(xs_geometry)
[ "$width" -eq 784 ] && [ "$height" -eq 564 ] || xs_fail "client area ${width}x${height}"
echo "client area ${width}x${height} at $XS_X,$XS_Y ($mode)"

# The framed window, frame included, centred within 2 px on each axis. The frame may become
# known a moment after the first show, so give the game a little while to settle.
frame_centred() {
    local left right top bottom
    read -r XS_X XS_Y _ _ < <(xs_geometry)
    read -r left right top bottom < <(xs_frame_extents)
    frame_w=$((784 + left + right)) frame_h=$((564 + top + bottom))
    frame_x=$((XS_X - left)) frame_y=$((XS_Y - top))
    off_x=$((frame_x - (1024 - frame_w) / 2)) off_y=$((frame_y - (768 - frame_h) / 2))
    [ "${off_x#-}" -le 2 ] && [ "${off_y#-}" -le 2 ]
}
xs_poll 3 frame_centred ||
    soft_fail "framed window ${frame_w}x${frame_h} at $frame_x,$frame_y is $off_x,$off_y px off centre on a 1024x768 screen"
echo "framed window ${frame_w}x${frame_h} at $frame_x,$frame_y: $off_x,$off_y px off centre"

if [ "$mode" = openbox ]; then
    # What the window asks for: Motif hints with the maximise function or decoration...
    read -r _ flags functions decorations _ < <(xprop -id "$XS_WINDOW" _MOTIF_WM_HINTS |
        sed -n 's/.* = //p' | tr -d , | sed 's/^/x /')
    echo "Motif hints: flags ${flags:-none} functions ${functions:-none} decorations ${decorations:-none}"
    if [ -n "${flags:-}" ]; then
        # With the "all" bit set, the bits listed are the ones taken away.
        offered() { (($2 & 1)) && ! (($2 & $3)) || { ! (($2 & 1)) && (($2 & $3)); }; }
        ((flags & 1)) && offered x "$functions" 0x10 && soft_fail "the Motif hints offer the maximise function"
        ((flags & 2)) && offered x "$decorations" 0x40 && soft_fail "the Motif hints ask for a maximise button"
    fi
    # ...what openbox allows...
    actions=$(xprop -id "$XS_WINDOW" _NET_WM_ALLOWED_ACTIONS)
    [[ $actions != *MAXIMIZE* ]] || soft_fail "openbox allows maximising: $actions"
    # ...and what it draws: each title-bar button of openbox's stock theme has two dark edge
    # columns on the title's middle row, at the right end of the title bar. Openbox draws the
    # buttons of its own title layout on every normal window, whatever the hints ask, so the
    # count is only reported; the hints and the allowed actions above are what can fail.
    read -r left right top _ < <(xs_frame_extents)
    xs_grab "$XS_DIR/title.xwd"
    edges=$(convert "$XS_DIR/title.xwd" -crop "90x1+$((XS_X + 784 + right - 90))+$((XS_Y - top / 2))" \
        -depth 8 txt:- | grep -c "(73,103,139)" || true)
    echo "title bar: $((edges / 2)) buttons at its right end"
fi
[ "$failures" -eq 0 ] || xs_fail "$failures check(s) of the window failed"

start="$XS_DIR/start.png"
xs_shot "$start"
pixel=$(xs_pixel "$start" $((XS_X + 780)) $((XS_Y + 412)))
[ "$pixel" = "$table" ] || xs_fail "table colour is $pixel"

# The stored settings deal 10 pairs: 20 backs in two rows of ten, and bare table below them.
xs_card_crop "$start" 0 "$XS_DIR/back.png"
back=$(xs_slot_picture "$start" 0)
[ "$back" != unknown ] && ! xs_is_face "$back" && [ "$back" != bare ] || xs_fail "slot 0 shows $back, not a back"
for index in $(seq 0 19); do
    xs_card_crop "$start" "$index" "$XS_DIR/card.png"
    xs_same "$XS_DIR/card.png" "$XS_DIR/back.png" || xs_fail "card $index is not a back"
done
xs_all_table "$(xs_card_crop "$start" 20 "$XS_DIR/row3.png"; echo "$XS_DIR/row3.png")" ||
    xs_fail "a third row of cards"
echo "20 backs ($back) in two rows"

pause=2000 # 100 ms for each of the 20 cards
shot="$XS_DIR/shot.xwd"
declare -A seen # table index -> face, for every card seen and still on the table
gone=()
for ((i = 0; i < 20; i++)); do gone[i]=0; done

click_card() { xs_click $(($(xs_card_x "$1") + 35)) $(($(xs_card_y "$1") + 48)); }

# Clicks a card and waits for its face, which must be drawn at once; prints the face.
turn_up() {
    local index=$1 what deadline
    click_card "$index"
    what=$(xs_wait_face "$index" "$back" "$shot")
    seen[$index]=$what
    echo "$what"
}

# Requires both cards of the turn to show their own faces in a screenshot taken at the given
# share of the pause. A screenshot finished before the click's time plus the pause was taken
# within the pause, because the pause starts only once the game has the click.
faces_at() {
    local percent=$1 clicked=$2 a=$3 b=$4 taken what_a what_b
    while [ "$(xs_now)" -lt $((clicked + pause * percent / 100)) ]; do sleep 0.01; done
    while :; do
        xs_grab "$shot"
        taken=$(($(xs_now) - clicked))
        what_a=$(xs_slot_picture "$shot" "$a") what_b=$(xs_slot_picture "$shot" "$b")
        # The second card may not be turned yet on a slow machine; look again.
        [ "$what_b" = "$back" ] && [ "$taken" -lt $((pause / 2)) ] && [ "$percent" -lt 50 ] && continue
        break
    done
    [ "$taken" -lt "$pause" ] || xs_fail "the screenshot for $percent % ended $taken ms after the click, too late to judge"
    echo "  at $percent % (${taken} ms of $pause): card $a shows $what_a, card $b shows $what_b"
    [ "$what_a" = "${seen[$a]}" ] && [ "$what_b" = "${seen[$b]}" ] ||
        xs_fail "at ${taken} ms into the pause cards $a and $b show $what_a and $what_b, not their faces ${seen[$a]} and ${seen[$b]}"
}

# A card not in this turn whose face is known to be the given one, or an unseen card.
pick() {
    local want=$1 exclude=$2 i
    for ((i = 0; i < 20; i++)); do
        [ "${gone[i]}" -eq 0 ] && [ "$i" != "$exclude" ] && [ "${seen[$i]:-}" = "$want" ] && { echo "$i"; return; }
    done
    for ((i = 0; i < 20; i++)); do
        [ "${gone[i]}" -eq 0 ] && [ "$i" != "$exclude" ] && [ -z "${seen[$i]:-}" ] && { echo "$i"; return; }
    done
}

matches=0 misses=0 turns=0
while [ "$matches" -eq 0 ] || [ "$misses" -eq 0 ]; do
    turns=$((turns + 1))
    [ "$turns" -le 12 ] || xs_fail "no match and miss in $((turns - 1)) turns"
    # A pair already known on the table starts a sure match.
    first=""
    for ((i = 0; i < 20; i++)); do
        [ "${gone[i]}" -eq 0 ] && [ -n "${seen[$i]:-}" ] || continue
        for ((j = i + 1; j < 20; j++)); do
            [ "${gone[j]}" -eq 0 ] && [ "${seen[$j]:-}" = "${seen[$i]}" ] && first=$i
        done
        [ -z "$first" ] || break
    done
    [ -n "$first" ] || first=$(pick "" "")
    face_a=$(turn_up "$first")
    second=$(pick "$face_a" "$first")
    clicked=$(xs_now)
    face_b=$(turn_up "$second")
    seen[$first]=$face_a seen[$second]=$face_b
    echo "turn $turns: card $first $face_a, card $second $face_b"
    faces_at 30 "$clicked" "$first" "$second"
    faces_at 80 "$clicked" "$first" "$second"

    # Under "Vaues and Suits" a set is two cards of the same picture.
    if [ "$face_a" = "$face_b" ]; then
        expected=bare matches=$((matches + 1))
        gone[first]=1 gone[second]=1
    else
        expected=$back misses=$((misses + 1))
    fi
    ended() {
        xs_grab "$shot"
        what_a=$(xs_slot_picture "$shot" "$first") what_b=$(xs_slot_picture "$shot" "$second")
        [ "$what_a" = "$expected" ] && [ "$what_b" = "$expected" ]
    }
    xs_poll 5 ended || xs_fail "after the pause cards $first and $second show $what_a and $what_b, not $expected"
    echo "  after the pause ($(($(xs_now) - clicked)) ms): both $expected"
done
echo "$matches match(es) and $misses miss(es) seen through their pause"

# Another window takes the focus, covering part of the table, and gives it back. The game
# must keep its table, its faces and its labels. Under no window manager the focus is moved
# and the windows are raised by hand.
xs_alive
lone=$(pick "" "")
face=$(turn_up "$lone")
echo "card $lone turned up ($face) before the focus change"
xdotool mousemove 1000 750
sleep 0.2
keep() {
    convert "$1" -crop "784x438+$XS_X+$XS_Y" +repage "$2.table.png"
    convert "$1" -crop "294x40+$((XS_X + 490))+$((XS_Y + 500))" +repage "$2.score.png"
}
xs_grab "$XS_DIR/before.xwd"
keep "$XS_DIR/before.xwd" "$XS_DIR/before"
xmessage -title other-window -geometry +300+200 "another window" 2>/dev/null &
other=$!
other_window=$(timeout 20 xdotool search --sync --onlyvisible --name "^other-window$" | head -n 1 || true)
[ -n "$other_window" ] || xs_fail "the other window did not show"
if [ "$mode" = openbox ]; then
    timeout 10 xdotool windowactivate --sync "$other_window" || true
    [ "$(xdotool getactivewindow)" = "$other_window" ] || xs_fail "the other window did not take the focus"
    sleep 0.3
    timeout 10 xdotool windowactivate --sync "$XS_WINDOW" || true
    xs_poll 3 test "$(xdotool getactivewindow)" = "$XS_WINDOW" || xs_fail "the game did not get the focus back"
else
    xdotool windowraise "$other_window"
    xs_focus "$other_window"
    sleep 0.3
    xdotool windowraise "$XS_WINDOW"
    xs_focus "$XS_WINDOW"
fi
unchanged() {
    xs_grab "$XS_DIR/after.xwd"
    keep "$XS_DIR/after.xwd" "$XS_DIR/after"
    xs_same "$XS_DIR/after.table.png" "$XS_DIR/before.table.png" &&
        xs_same "$XS_DIR/after.score.png" "$XS_DIR/before.score.png"
}
xs_poll 3 unchanged || {
    slots=$(xs_slots "$XS_DIR/after.xwd" "$start")
    xs_fail "after the focus came back the table or its labels changed; the table shows $slots"
}
kill "$other" 2>/dev/null || true
xs_alive
echo "focus away and back: the same table (card $lone still $face) and the same labels"
echo "PASS"
