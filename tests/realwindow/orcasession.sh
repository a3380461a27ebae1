# SPDX-License-Identifier: MIT
# Helpers for hearing the real game through Orca, Debian's screen reader: openbox, and Orca with
# fresh settings, its speech read from its debug log. Sourced after xsession.sh (whose
# xs_start_atspi gives the buses); or_stop ends what they started, by pid.

# Orca refuses to start beside another. Our own sessions (another build tree's, another
# checkout's) queue for the reader; any other Orca of this user means exit 77 (skipped), since
# ending it is not ours to do. The lock is held until the test ends.
or_require_free_reader() {
    local others
    exec 9>"${TMPDIR:-/tmp}/matchora-orca-$(id -u).lock"
    if ! flock -w 900 9; then
        echo "SKIP: another Matchora test held the reader for 15 minutes"
        exit 77
    fi
    others=$(pgrep -u "$(id -u)" -x orca || true)
    if [ -n "$others" ]; then
        echo "SKIP: another Orca of this user is running (pid $others); Orca will not start beside it"
        exit 77
    fi
}

# The start of a test that hears the game: the server, the buses, openbox and Orca, the card
# pictures from the given folder, and `shot` for screenshots; all of it ends with the script.
# MATCHORA_ORCA_LOG=FILE keeps Orca's debug log for a look afterwards.
or_begin() {
    or_require_free_reader
    # The other tests run beside this one. What is judged here is what Orca says within the
    # game's pauses, so the whole session (server, buses, game, Orca) goes before them where the
    # user may raise its priority (root may; for others this changes nothing).
    renice -n -5 -p $$ >/dev/null 2>&1 || true
    xs_start_server
    # MATCHORA_ORCA_LOG=FILE keeps Orca's debug log for a look afterwards.
    trap 'or_stop; [ -z "${MATCHORA_ORCA_LOG:-}" ] || cp "$OR_LOG" "$MATCHORA_ORCA_LOG"; xs_stop' EXIT
    # Killed, it still ends what it started.
    trap 'exit 1' HUP INT PIPE TERM
    or_load_pictures "$1"
    shot="$XS_DIR/shot.xwd"
    xs_start_atspi
    or_start_wm
    or_start_reader
}

# Starts openbox and waits until it answers as the window manager.
or_start_wm() {
    XDG_CONFIG_HOME="$XS_DIR/config" openbox --sm-disable >"$XS_DIR/openbox.log" 2>&1 &
    XS_WM=$!
    xs_poll 15 eval 'wmctrl -m >/dev/null 2>&1' ||
        xs_fail "openbox does not answer: $(tail -n 3 "$XS_DIR/openbox.log")"
}

# Starts Orca with a fresh settings folder and waits until it has spoken; sets OR_LOG.
or_start_reader() {
    local prefs="$XS_DIR/orca"
    mkdir -p "$prefs"
    # Its debug file is block-buffered: lines make what was said readable while it runs.
    printf 'import orca.debug\norca.debug.debugFile.reconfigure(line_buffering=True)\n' \
        >"$prefs/orca-customizations.py"
    OR_LOG="$XS_DIR/orca.debug"
    XDG_DATA_HOME="$XS_DIR/data" XDG_CONFIG_HOME="$XS_DIR/config" \
        orca -u "$prefs" --debug-file="$OR_LOG" >"$XS_DIR/orca.out" 2>&1 &
    OR_READER=$!
    xs_poll 30 or_said_since 0 "." ||
        xs_fail "Orca said nothing: $(tail -n 5 "$XS_DIR/orca.out")"
}

or_stop() {
    xs_end "${OR_READER:-}"
    xs_end "${XS_GAME:-}"
}

# Prints what Orca said, one utterance a line (the lines of one joined by " / "), from the given
# line of its log on. Flat review's lines are logged with their settings in a list.
or_speech() {
    tail -n +"$(($1 + 1))" "$OR_LOG" 2>/dev/null | awk '
        / - SPEECH OUTPUT: \x27/ { sub(/^.* - SPEECH OUTPUT: \x27/, ""); said = $0; open = 1; first = 1 }
        open && !first { sub(/^ +/, ""); said = said " / " $0 }
        { first = 0 }
        open && said ~ /\x27 ?\[?\{\x27established/ {
            sub(/\x27 ?\[?\{\x27established.*$/, "", said); print said; open = 0 }'
}

# The current end of the log, to hear only what comes after.
or_mark() { wc -l <"$OR_LOG"; }

# Succeeds when Orca has said something matching the extended regular expression since the mark.
or_said_since() { or_speech "$1" | grep -Eq -- "$2"; }

# Waits up to the given seconds for an utterance since the mark; fails with what was said.
or_hear() {
    local mark=$1 pattern=$2 seconds=$3 what=$4
    xs_poll "$seconds" or_said_since "$mark" "$pattern" ||
        xs_fail "Orca did not say $what (/$pattern/) within $seconds s; it said: $(or_speech "$mark" | tr '\n' '|')"
}

# Hashes the part of every card picture inside the focus ring (3 px) into $XS_DIR/inner, so that
# the card with the ring is read as well as the others.
or_load_pictures() {
    local dir=$1 file
    for file in "$dir"/*.bmp; do
        echo "$(convert "$file" -crop 65x90+3+3 +repage -depth 8 rgb:- | md5sum | cut -c1-32) $(basename "$file" .bmp)"
    done >"$XS_DIR/inner"
    [ "$(wc -l <"$XS_DIR/inner")" -ge 52 ] || xs_fail "card pictures not found in $dir"
}

# Names what the slots 0 .. n-1 of a screenshot show, space-separated: a picture's name ("H11",
# "STD1"), "bare" for the table alone, or "unknown".
or_slots() {
    local shot=$1 n=$2 i
    for ((i = 0; i < n; i++)); do
        convert "$shot" -crop "65x90+$((XS_X + $(xs_card_x "$i") + 3))+$((XS_Y + $(xs_card_y "$i") + 3))" \
            +repage -depth 8 rgb:- | md5sum | cut -c1-32
    done | while read -r hash; do
        name=$(awk -v h="$hash" '$1 == h { print $2; exit }' "$XS_DIR/inner")
        if [ -n "$name" ]; then
            printf '%s ' "$name"
        elif [ "$hash" = "$(or_bare_hash)" ]; then
            printf 'bare '
        else
            printf 'unknown '
        fi
    done
}
# The hash of a bare table patch of the inner size.
or_bare_hash() {
    [ -f "$XS_DIR/bare" ] ||
        convert -size 65x90 "xc:rgb(255,255,221)" -depth 8 rgb:- | md5sum | cut -c1-32 >"$XS_DIR/bare"
    cat "$XS_DIR/bare"
}

# The checks of a test that goes on past a miss: each miss is counted in `failures`.
failures=0
check_failed() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# Like or_hear, but a miss is counted and the test goes on.
expect() {
    local mark=$1 pattern=$2 seconds=$3 what=$4
    if xs_poll "$seconds" or_said_since "$mark" "$pattern"; then
        echo "ok: heard $what: $(or_speech "$mark" | grep -E -m1 -- "$pattern")"
    else
        check_failed "Orca did not say $what (/$pattern/) within $seconds s; it said: $(or_speech "$mark" | tr '\n' '|')"
    fi
}
# Presses a key until Orca says something that matches, at most the given times.
key_until() {
    local key=$1 pattern=$2 times=$3 mark i
    for ((i = 0; i < times; i++)); do
        mark=$(or_mark)
        xdotool key "$key"
        xs_poll 5 or_said_since "$mark" "$pattern" && return 0
    done
    xs_fail "$times times $key, and Orca never said /$pattern/"
}
# Slot pictures of the first n slots, in a fresh screenshot ($shot).
slots_now() {
    xs_grab "$shot"
    or_slots "$shot" "$1"
    echo
}
