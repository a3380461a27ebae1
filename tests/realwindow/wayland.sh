#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays the real game on Wayland: weston's X11 backend runs on a private Xvfb, and the game
# draws its own title bar there, maximise button included. Presses that button twice and
# double-clicks the title bar, each followed by a turn seen on the screen; then plays a one-pair
# game to its end and presses the game-over box's maximise button too. The windows must keep
# their size and the game must stay alive throughout. The game logs the compositor's configure
# events, so that the test sees that weston did maximise.
# Usage: wayland.sh <executable>
set -euo pipefail
executable=$1
here=$(dirname "$0")
source "$here/xsession.sh"

xs_start_server
xs_load_pictures "$here/../../assets/cards"

# Weston's output is smaller than the X screen, so that the pointer can leave and re-enter it.
export XDG_RUNTIME_DIR="$XS_DIR/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket="matchora-$$"
weston --backend=x11-backend.so --use-pixman --no-config --socket="$socket" --width=1000 \
    --height=720 --idle-time=0 >"$XS_DIR/weston.log" 2>&1 &
XS_WM=$!
weston_ready() {
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && xwininfo -root -children | grep -q "\"Weston Compositor"
}
xs_poll 20 weston_ready || xs_fail "weston did not start: $(tail -n 3 "$XS_DIR/weston.log")"

env QT_LOGGING_RULES="qt.qpa.wayland=true" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" \
    "$executable" >"$XS_DIR/game.log" 2>&1 &
XS_GAME=$!

# Weston draws the cursor into its output: it rests in the output's bottom-right corner, below
# any card of a window that fits the output. leave() takes it out of weston's X window.
leave() { xdotool mousemove 1012 760; }
park() {
    leave
    xdotool mousemove 998 718
}
shot="$XS_DIR/shot.xwd"

# Finds the client area by the table colour: sets XS_X and XS_Y, and fails unless it is
# 784 x 564. Weston places a new window where it likes.
table_box() {
    convert "$1" -fill black +opaque "rgb(255,255,221)" -fill white -opaque "rgb(255,255,221)" \
        -format "%@" info: 2>/dev/null
}
# The window has kept its place and size for a second: whatever the compositor or the game
# does after a click on the title bar is over.
box="" since=0
placed() {
    xs_alive
    xs_grab "$shot"
    local now
    now=$(table_box "$shot")
    if [ "$now" != "$box" ]; then
        box=$now since=$(xs_now)
        return 1
    fi
    [[ $now == 784x564+* ]] && [ $(($(xs_now) - since)) -ge 1000 ]
}
find_window() {
    box=""
    xs_poll 15 placed || xs_fail "the table is not a 784x564 window: ${box:-not found} ($1)"
    read -r XS_X XS_Y < <(echo "$box" | sed -E 's/^[0-9]+x[0-9]+\+([0-9]+)\+([0-9]+)$/\1 \2/')
    echo "table at $XS_X,$XS_Y, 784x564 ($1)"
}

# Clicks a screen point inside weston; the pointer first leaves and re-enters its window, so
# that weston sees it arrive.
click_at() {
    local x=$1 y=$2 count=${3:-1}
    leave
    xdotool mousemove "$x" "$y"
    xdotool click --repeat "$count" --delay 100 1
}

park
find_window "first show"
back=$(xs_slot_picture "$shot" 0)
[ "$back" != unknown ] && [ "$back" != bare ] && ! xs_is_face "$back" || xs_fail "slot 0 shows $back, not a back"

# Turns up a card and waits for its face; fails if the game ends instead.
turn_up() {
    local index=$1 what deadline
    click_at $((XS_X + $(xs_card_x "$index") + 35)) $((XS_Y + $(xs_card_y "$index") + 48))
    park
    deadline=$(($(xs_now) + 5000))
    while :; do
        xs_alive
        xs_grab "$shot"
        what=$(xs_slot_picture "$shot" "$index")
        xs_is_face "$what" && break
        [ "$(xs_now)" -lt "$deadline" ] || xs_fail "card $index shows $what after its click, not a face"
    done
    echo "$what"
}

# One turn of two cards not yet seen, then the end of its pause: both cards back or both gone.
turns=0
play_turn() {
    local a=$((turns * 2)) b=$((turns * 2 + 1)) face_a face_b expected
    turns=$((turns + 1))
    face_a=$(turn_up "$a")
    face_b=$(turn_up "$b")
    expected=$back
    [ "$face_a" = "$face_b" ] && expected=bare
    turn_ended() {
        xs_alive
        xs_grab "$shot"
        [ "$(xs_slot_picture "$shot" "$a")" = "$expected" ] && [ "$(xs_slot_picture "$shot" "$b")" = "$expected" ]
    }
    xs_poll 10 turn_ended || xs_fail "after the turn cards $a and $b do not both show $expected"
    echo "turn: cards $a $face_a and $b $face_b, then both $expected ($1)"
}

# The title bar that Qt draws on Wayland is 30 px high above the client area; its maximise
# button sits 36 px left of the window's right edge.
maximise_x() { echo $((XS_X + 748)); }
title_y() { echo $((XS_Y - 15)); }

count_maximised() { grep -c "Received xdg_toplevel.configure.*WindowMaximized" "$XS_DIR/game.log" || true; }
click_at "$(maximise_x)" "$(title_y)"
xs_poll 5 test "$(count_maximised)" -gt 0 || xs_fail "weston did not maximise the game"
# A hover repaints the button under the pointer: the first frame after the maximise.
xdotool mousemove $((XS_X + 60)) $((XS_Y + 520)) mousemove $((XS_X + 65)) $((XS_Y + 525))
find_window "after the maximise button"
play_turn "after the maximise button"

# The second maximise goes as the first.
before=$(count_maximised)
click_at "$(maximise_x)" "$(title_y)"
xs_poll 5 test "$(count_maximised)" -gt "$before" || xs_fail "weston did not maximise the game a second time"
xdotool mousemove $((XS_X + 60)) $((XS_Y + 520)) mousemove $((XS_X + 65)) $((XS_Y + 525))
find_window "after the maximise button a second time"
play_turn "after the second maximise"

# Qt 6.4's title bar hands a press to the compositor as a move, and weston maximises nothing on
# a double click; the count says whether this desktop did.
before=$(count_maximised)
click_at $((XS_X + 300)) "$(title_y)" 2
find_window "after a double click on the title bar"
echo "maximised $(($(count_maximised) - before)) time(s) by the double click"
play_turn "after a double click on the title bar"

# One pair: its turn ends the game and brings the game-over box, which has the same button.
click_at $((XS_X + 556)) $((XS_Y + 478))
xdotool key ctrl+a type 1
park
find_window "one pair dealt"
turn_up 0 >/dev/null
cp "$shot" "$XS_DIR/before.xwd"
face=$(turn_up 1)
echo "turn: cards 0 and 1 show $face; the game is over"

# The box is the window grey that was not there at the first card of the turn, apart from the
# game's own title bar, which turns inactive.
over_box=""
box_shown() {
    xs_alive
    xs_grab "$shot"
    compare -fuzz 1% "$XS_DIR/before.xwd" "$shot" -compose src -highlight-color white \
        -lowlight-color black "$XS_DIR/changed.png" 2>/dev/null || true
    convert "$shot" -fill black +opaque "rgb(239,239,239)" -fill white -opaque "rgb(239,239,239)" \
        "$XS_DIR/changed.png" -compose multiply -composite \
        -fill black -draw "rectangle $((XS_X - 3)),$((XS_Y - 30)) $((XS_X + 787)),$((XS_Y - 1))" \
        "$XS_DIR/grey.png"
    # Stray grey pixels of the cards go; the box's grey is solid but for its text.
    over_box=$(convert "$XS_DIR/grey.png" -morphology Erode Square:8 -format "%@" info: 2>/dev/null)
    [[ $over_box =~ ^[0-9]+x[0-9]+\+[0-9]+\+[0-9]+$ ]] && [ "${over_box%%x*}" -ge 100 ]
}
xs_poll 10 box_shown || xs_fail "no game-over box: ${over_box:-nothing changed}"
read -r box_w box_h box_x box_y < <(echo "$over_box" | tr 'x+' '  ')
box_w=$((box_w + 16)) box_h=$((box_h + 16)) box_x=$((box_x - 8)) box_y=$((box_y - 8))
echo "game-over box ${box_w}x${box_h} at $box_x,$box_y, title bar included"
((box_y >= XS_Y)) || xs_fail "the game-over box overlaps the game's title bar; it cannot be told apart"
before=$(count_maximised)
box_shot() {
    xs_grab "$shot"
    convert "$shot" -crop "${box_w}x${box_h}+$box_x+$box_y" +repage "$1"
}
box_shot "$XS_DIR/box.png"
click_at $((box_x + box_w - 40)) $((box_y + 15))
park
xs_poll 5 test "$(count_maximised)" -gt "$before" || xs_fail "weston did not maximise the game-over box"
# Back at its size and place, with its text and button as before, for a second on end.
since=""
box_back() {
    xs_alive
    box_shot "$XS_DIR/box-now.png"
    if ! xs_same "$XS_DIR/box.png" "$XS_DIR/box-now.png"; then
        since=""
        return 1
    fi
    [ -n "$since" ] || since=$(xs_now)
    [ $(($(xs_now) - since)) -ge 1000 ]
}
xs_poll 10 box_back || xs_fail "the game-over box did not come back as it was"
echo "game-over box maximised by weston and back as it was"
# The box closes and the game deals again: two backs, and a card that turns up.
xdotool key Return
park
find_window "game-over box closed"
dealt() {
    xs_grab "$shot"
    [ "$(xs_slot_picture "$shot" 0)" = "$back" ] && [ "$(xs_slot_picture "$shot" 1)" = "$back" ]
}
xs_poll 10 dealt || xs_fail "no new deal after the game-over box"
echo "new deal; card 0 turns up as $(turn_up 0)"
