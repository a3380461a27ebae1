# SPDX-License-Identifier: MIT
# Helpers for driving the real game on a private X server. Sourced by the real-window tests.

xs_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on a free display, with a screen of the size given (1024x768x24 unless told), and a
# session bus and runtime folder of its own; exports DISPLAY, DBUS_SESSION_BUS_ADDRESS and
# XDG_RUNTIME_DIR.
xs_start_server() {
    local screen=${1:-1024x768x24} fifo
    XS_DIR=$(mktemp -d)
    # Runtime files of the test's own (the accessibility bus's socket, Qt's), so that tests can
    # run side by side.
    export XDG_RUNTIME_DIR="$XS_DIR/xdg-runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    fifo="$XS_DIR/display"
    mkfifo "$fifo"
    # -noreset: otherwise the server resets whenever its last client leaves, and a client that
    # connects meanwhile (openbox, the game) is refused.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$fifo" 2>"$XS_DIR/xvfb.log" &
    XS_SERVER=$!
    local number
    read -r -t 20 number <"$fifo" || xs_fail "Xvfb did not start: $(cat "$XS_DIR/xvfb.log")"
    export DISPLAY=":$number"
    trap xs_stop EXIT
    # A session bus of the test's own, stopped with it: with none, libdbus autolaunches a bus for
    # each start of the game (dbus-launch, on the X server) that outlives the test. Where
    # dbus-launch is missing, the fork for it is worse under ASan: GCC 12's allocator is not
    # locked across fork, so the child can hang in malloc before it execs, and the game with it.
    {
        read -r -t 20 DBUS_SESSION_BUS_ADDRESS
        read -r -t 20 XS_BUS
    } < <(dbus-daemon --session --nofork --print-address=1 --print-pid=1 2>"$XS_DIR/dbus.log" &)
    [ -n "${XS_BUS:-}" ] || xs_fail "no session bus: $(cat "$XS_DIR/dbus.log")"
    export DBUS_SESSION_BUS_ADDRESS
}

# Starts the desktop's accessibility bus on the test's session bus, as a desktop session does, and
# waits until it answers; xs_stop ends it.
xs_start_atspi() {
    local attempt
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$XS_DIR/atspi.log" 2>&1 &
    XS_ATSPI=$!
    for attempt in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    xs_fail "no accessibility bus: $(cat "$XS_DIR/atspi.log")"
}

xs_end() {
    local pid=$1 i
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || return 0
    for i in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
    return 0
}

xs_stop() {
    xs_end "${XS_GAME:-}"
    xs_end "${XS_WM:-}"
    xs_end "${XS_ATSPI:-}"
    xs_end "${XS_BUS:-}"
    xs_end "${XS_SERVER:-}"
    rm -rf "$XS_DIR"
    return 0
}

# Starts the game and waits for its window; sets XS_GAME and XS_WINDOW.
xs_start_game() {
    local executable=$1
    shift
    env -u QT_QPA_PLATFORM "$@" "$executable" >"$XS_DIR/game.log" 2>&1 &
    XS_GAME=$!
    xs_wait_window
    sleep 0.5
}

# The game's processor time so far, in milliseconds.
xs_game_cpu() {
    awk -v tick="$(getconf CLK_TCK)" '{ print int(($14 + $15) * 1000 / tick) }' "/proc/$XS_GAME/stat"
}

# Where each of the game's threads and children waits: the kernel's wait channel, and the
# stacks where gdb is installed. For a game that stops starting.
xs_game_waits() {
    local task children
    children=$(pgrep -P "$XS_GAME" || true)
    for task in /proc/"$XS_GAME"/task/*; do
        echo "  thread $(cat "$task/comm" 2>/dev/null): $(cat "$task/wchan" 2>/dev/null)"
    done
    for task in $children; do
        echo "  child $task ($(tr '\0' ' ' <"/proc/$task/cmdline" 2>/dev/null)): $(cat "/proc/$task/wchan" 2>/dev/null)"
    done
    tail -n 5 "$XS_DIR/game.log"
    if command -v gdb >/dev/null; then
        for task in "$XS_GAME" $children; do
            echo "  stacks of $task:"
            timeout 60 gdb -p "$task" -batch -ex "thread apply all bt" 2>/dev/null |
                grep -E '^(Thread|#)' || true
        done
    fi
}

# Waits for the game's window, for up to XS_START_SECONDS (40). A slow start that is alive gets
# the time (a loaded machine, a sanitizer build); a game that dies fails at once with its last
# words. At the deadline, the message tells a game still starting (no X window of its own yet)
# from one whose windows exist but never showed.
xs_wait_window() {
    local started deadline took
    started=$(xs_now)
    deadline=$((started + ${XS_START_SECONDS:-40} * 1000))
    XS_WINDOW=""
    until XS_WINDOW=$(xdotool search --onlyvisible --name "Matchora  V2.0" 2>/dev/null | head -n 1) &&
        [ -n "$XS_WINDOW" ]; do
        kill -0 "$XS_GAME" 2>/dev/null ||
            xs_fail "the game ended before its window showed: $(tail -n 5 "$XS_DIR/game.log")"
        if [ "$(xs_now)" -ge "$deadline" ]; then
            if xdotool search --pid "$XS_GAME" >/dev/null 2>&1; then
                xs_fail "no game window: the game's X windows exist but none showed in ${XS_START_SECONDS:-40} s"
            fi
            xs_fail "no game window: the game is alive but still starting after ${XS_START_SECONDS:-40} s ($(xs_game_cpu) ms of processor time); it waits in:
$(xs_game_waits)"
        fi
        sleep 0.1
    done
    took=$(($(xs_now) - started))
    [ "$took" -lt 5000 ] || echo "slow start: the game's window showed after $took ms ($(xs_game_cpu) ms of processor time)"
}

# Prints X Y WIDTH HEIGHT of the game window's client area on the screen. xwininfo, because
# under a window manager xdotool adds the frame's offset twice.
xs_geometry() {
    xwininfo -id "$XS_WINDOW" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}

# Takes a screenshot of the whole screen into the given file.
xs_shot() {
    import -window root "$1"
}

# Prints the colour of one screen pixel of a screenshot as "R,G,B".
xs_pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 | sed -E 's/^[^(]*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# Clicks the left button at a point of the window's client area.
xs_click() {
    xdotool mousemove --window "$XS_WINDOW" "$1" "$2" click 1
}

# Top-left corner, in window coordinates, of the card at a table index.
xs_card_x() { echo $((10 + $1 % 10 * 76)); }
xs_card_y() { echo $((10 + $1 / 10 * 101)); }

# Cuts the card at a table index out of a screenshot into a file.
xs_card_crop() {
    local shot=$1 index=$2 out=$3
    convert "$shot" -crop "71x96+$((XS_X + $(xs_card_x "$index")))+$((XS_Y + $(xs_card_y "$index")))" +repage "$out"
}

# Succeeds when two pictures have the same pixels.
xs_same() {
    local differing
    differing=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    [ "$differing" = "0" ]
}

# Succeeds when every pixel of a picture has the table colour.
xs_all_table() {
    [ "$(convert "$1" -unique-colors -depth 8 txt:- | tail -n +2 | wc -l)" -eq 1 ] &&
        convert "$1" -unique-colors -depth 8 txt:- | grep -q "(255,255,221)"
}

# Fails unless the game's process is still running.
xs_alive() {
    kill -0 "$XS_GAME" 2>/dev/null || xs_fail "the game has gone: $(tail -n 5 "$XS_DIR/game.log")"
}

# Prints one letter for each of the 40 table slots of a screenshot: "." for bare table, "b" for
# a card back like the one in slot 0 of the reference screenshot, "f" for anything else.
# Each slot is judged by three pixels, all read in one pass.
xs_slots() {
    local shot=$1 reference=$2 format="" index x y
    for index in $(seq 0 39); do
        for point in "35 48" "12 12" "58 83"; do
            read -r x y <<<"$point"
            format+="%[pixel:p{$((XS_X + $(xs_card_x "$index") + x)),$((XS_Y + $(xs_card_y "$index") + y))}] "
        done
        format+=$'\n'
    done
    local back a b c
    read -r a b c < <(convert "$reference" -format "$format" info:)
    back="$a $b $c"
    convert "$shot" -format "$format" info: | while read -r a b c; do
        if [ "$a $b $c" = "$back" ]; then
            printf b
        elif [ "$a $b $c" = "srgb(255,255,221) srgb(255,255,221) srgb(255,255,221)" ]; then
            printf .
        else
            printf f
        fi
    done
}

# Counts the letters of one kind in an xs_slots answer.
xs_count() {
    local letters=${1//[^$2]/}
    echo "${#letters}"
}

# The same as xs_start_game, which also fails at once, with the game's last words, if it dies
# before its window shows.
xs_start_live_game() {
    xs_start_game "$@"
}

# Milliseconds of a monotonic-enough clock, for deadlines and for timing what was seen.
xs_now() { date +%s%3N; }

# Runs a command until it succeeds or the given number of seconds has passed.
xs_poll() {
    local seconds=$1 deadline
    shift
    deadline=$(($(xs_now) + seconds * 1000))
    until "$@"; do
        [ "$(xs_now)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Starts openbox on the private server, with its stock settings, and waits until it has taken
# the screen.
xs_start_wm() {
    XDG_CONFIG_HOME="$XS_DIR/config" openbox --sm-disable >"$XS_DIR/openbox.log" 2>&1 &
    XS_WM=$!
    xs_poll 10 xs_wm_running || xs_fail "openbox did not take the screen: $(tail -n 3 "$XS_DIR/openbox.log")"
}
xs_wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

# Prints the window manager's frame extents of the game window: LEFT RIGHT TOP BOTTOM, all 0
# when nothing frames it.
xs_frame_extents() {
    local extents
    extents=$(xprop -id "$XS_WINDOW" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)
    echo "${extents:-0 0 0 0}"
}

# Takes a screenshot quickly (xwd takes a fraction of import's time); ImageMagick reads the
# file by its .xwd name.
xs_grab() {
    xwd -root -silent >"$1"
}

# Hashes the pixels of every card picture once into $XS_DIR/pictures: "HASH NAME" lines.
xs_load_pictures() {
    local dir=$1 file
    for file in "$dir"/*.bmp; do
        echo "$(convert "$file" -depth 8 rgb:- | md5sum | cut -c1-32) $(basename "$file" .bmp)"
    done >"$XS_DIR/pictures"
    [ "$(wc -l <"$XS_DIR/pictures")" -ge 52 ] || xs_fail "card pictures not found in $dir"
    # A slot of bare table has the table colour in every pixel.
    echo "$(convert -size 71x96 "xc:rgb(255,255,221)" -depth 8 rgb:- | md5sum | cut -c1-32) bare" \
        >>"$XS_DIR/pictures"
}

# Names what a table slot of a screenshot shows: a picture's name ("H11", "STD1"), "bare" for
# the table colour alone, or "unknown".
xs_slot_picture() {
    local shot=$1 index=$2 hash name
    # One conversion a slot: the polls that call this are most of a test's processor time.
    hash=$(convert "$shot" -crop "71x96+$((XS_X + $(xs_card_x "$index")))+$((XS_Y + $(xs_card_y "$index")))" \
        +repage -depth 8 rgb:- | md5sum | cut -c1-32)
    name=$(awk -v h="$hash" '$1 == h { print $2; exit }' "$XS_DIR/pictures")
    echo "${name:-unknown}"
}

# Succeeds when a picture name is one of the 52 faces.
xs_is_face() { [[ $1 =~ ^[SDCH]([1-9]|1[0-3])$ ]]; }

# Waits for the card at a table index to show a face, which its click draws at once, and prints
# the face; fails at once on anything but the back it showed before ($2), and on the back after
# 3 s. $3 is the file for the screenshots.
xs_wait_face() {
    local index=$1 back=$2 shot=$3 what deadline
    deadline=$(($(xs_now) + 3000))
    while :; do
        xs_grab "$shot"
        what=$(xs_slot_picture "$shot" "$index")
        xs_is_face "$what" && break
        [ "$what" = "$back" ] && [ "$(xs_now)" -lt "$deadline" ] && continue
        xs_fail "card $index shows $what right after its click, not a face"
    done
    echo "$what"
}

# Prints a table index among the $cards cards that is on the table (gone[i] is 0) and not in the
# list $2: one whose seen face (face[i]) is $1, else one not seen yet, else any.
xs_pick() {
    local want=$1 exclude=" $2 " i
    for ((i = 0; i < cards; i++)); do
        [ "${gone[i]}" -eq 0 ] && [[ $exclude != *" $i "* ]] && [ -n "$want" ] &&
            [ "${face[$i]:-}" = "$want" ] && { echo "$i"; return; }
    done
    for ((i = 0; i < cards; i++)); do
        [ "${gone[i]}" -eq 0 ] && [[ $exclude != *" $i "* ]] && [ -z "${face[$i]:-}" ] && { echo "$i"; return; }
    done
    for ((i = 0; i < cards; i++)); do
        [ "${gone[i]}" -eq 0 ] && [[ $exclude != *" $i "* ]] && { echo "$i"; return; }
    done
}

# Grabs one window into an xwd file once two grabs in a row agree, so that a window just
# mapped has painted; fails after 5 s.
xs_settled_window() {
    local window=$1 out=$2 deadline
    deadline=$(($(xs_now) + 5000))
    xwd -id "$window" -silent >"$out.previous"
    while :; do
        sleep 0.1
        xwd -id "$window" -silent >"$out"
        cmp -s "$out" "$out.previous" && { rm -f "$out.previous"; return 0; }
        [ "$(xs_now)" -lt "$deadline" ] || xs_fail "window $window never settled"
        cp "$out" "$out.previous"
    done
}

# Gives a window the keyboard focus: through the window manager when there is one, else
# directly. Bounded, so that a busy machine fails a check instead of hanging the test.
xs_focus() {
    timeout 10 xdotool windowactivate --sync "$1" 2>/dev/null ||
        timeout 10 xdotool windowfocus --sync "$1" 2>/dev/null || true
}

# Prints the environment that hands the game a palette as a desktop does: nothing for "light"
# or none, else qt6ct's platform theme with the colour scheme file given, in a configuration
# folder of the test's own.
xs_palette_env() {
    local scheme=${1:-light}
    [ "$scheme" = light ] && return 0
    mkdir -p "$XS_DIR/theme/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$scheme" \
        >"$XS_DIR/theme/qt6ct/qt6ct.conf"
    echo "QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$XS_DIR/theme"
}
