#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the game against a plain window of its size (bench/plainwindow: one push button,
# one spin box, one group box with one radio button, 92 plain labels of which 40 shown, no font
# set) and against the bare window with the game's controls and fonts (bench/barewindow), on one
# private X server, as a desktop starts them: under a private session bus with no accessibility
# bus, then with the accessibility bus of at-spi2-core on and Qt's bridge forced on. In each
# condition the three programs and their phase-marking copies take turns for RUNS rounds (at
# least 21 for a figure to quote). Prints, per condition, the steps of the start-up from the
# marking copies, which of them are Qt's alone and which the game's; the measured programs' times
# and memory (peak RSS, then RSS and PSS with their anonymous and file-backed parts); and the
# game's and the bare window's ratio (time) or difference (memory) to the plain window of the
# same round: median and interquartile range over the rounds.
# STARTUP_CPUS (a taskset list such as 13,14) pins the measured programs to those cores.
#   bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-21}
source "$(dirname "$0")/../tests/realwindow/xsession.sh"

watch=("$build/bench/startwatch")
[ -n "${STARTUP_CPUS:-}" ] && watch=(taskset -c "$STARTUP_CPUS" "${watch[@]}")
table=ffffdd
game=("${watch[@]}" "Matchora  V2.0" 780 412 "$table" -- "$build/matchora")
plain=("${watch[@]}" "Plain window" 780 412 "$table" -- "$build/bench/plainwindow")
bare=("${watch[@]}" "Bare window" 780 412 "$table" -- "$build/bench/barewindow")
game_phases=("${watch[@]}" "Matchora  V2.0" 780 412 "$table" -- "$build/bench/matchora_phases")
plain_phases=("${watch[@]}" "Plain window" 780 412 "$table" -- "$build/bench/plainwindow_phases")
bare_phases=("${watch[@]}" "Bare window" 780 412 "$table" -- "$build/bench/barewindow_phases")

xs_start_server
# The server resets when its last client leaves, and refuses connections meanwhile: a client
# that stays keeps it up between two measured programs.
xprop -root -spy >/dev/null 2>&1 &
holder=$!
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON AT_SPI_BUS_ADDRESS
results="$XS_DIR/results"
log="$XS_DIR/programs.log"
: >"$results"
mkdir "$XS_DIR/files"
# As a desktop session has it.
export XDG_RUNTIME_DIR="$XS_DIR/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Each bus runs in a process group of its own, so that stopping it takes the services it
# started along.
groups=()
stop_all() {
    local group
    for group in "${groups[@]}"; do
        kill -- "-$group" 2>/dev/null || true
    done
    kill "$holder" 2>/dev/null || true
    xs_stop
}
trap stop_all EXIT

start_session_bus() {
    local fifo="$XS_DIR/bus"
    mkfifo "$fifo"
    setsid dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$fifo" 2>>"$log" &
    groups+=($!)
    read -r -t 10 DBUS_SESSION_BUS_ADDRESS <"$fifo" || xs_fail "no session bus"
    export DBUS_SESSION_BUS_ADDRESS
}

bus_has() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q "boolean true"
}

# The launcher starts the accessibility bus and announces it on the session bus and on the
# root window; the registry starts on the first call to it.
start_accessibility_bus() {
    setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >>"$log" 2>&1 &
    groups+=($!)
    local attempt address
    for attempt in $(seq 100); do
        bus_has org.a11y.Bus && break
        sleep 0.1
    done
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') || xs_fail "no accessibility bus"
    dbus-send --bus="$address" --print-reply --dest=org.a11y.atspi.Registry \
        /org/a11y/atspi/registry org.freedesktop.DBus.Peer.Ping >/dev/null ||
        xs_fail "no accessibility registry"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

measure() {
    local -n command=$1
    "${command[@]}" 2>>"$log" || { cat "$log" >&2; xs_fail "could not measure $1"; }
}

# The six programs take turns, the game and the baselines swapping places every round; one
# unrecorded run of each first warms the file and font caches.
run_condition() {
    local condition=$1 run which line order
    for which in game plain bare game_phases plain_phases bare_phases; do
        measure "$which" >/dev/null
    done
    for run in $(seq "$runs"); do
        if ((run % 2)); then
            order=(game plain bare game_phases plain_phases bare_phases)
        else
            order=(bare plain game bare_phases plain_phases game_phases)
        fi
        for which in "${order[@]}"; do
            line=$(STARTWATCH_FILES="$XS_DIR/files/$condition.$run.$which" measure "$which")
            echo "$condition $run $which $line" >>"$results"
        done
    done
}

start_session_bus
bus_has org.a11y.Bus && xs_fail "the private session bus already has an accessibility bus"
run_condition session
start_accessibility_bus
run_condition accessible

report() {
    awk -v condition="$1" -v title="$2" -v runs="$runs" '
    function sorted(list, v,   n, i, j, t) {
        n = split(list, v, " ")
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        return n
    }
    # Linear interpolation between the closest ranks.
    function quantile(list, p,   v, n, h, k) {
        n = sorted(list, v)
        if (n == 0) return "none"
        h = (n - 1) * p + 1; k = int(h)
        return k >= n ? v[n] : v[k] + (h - k) * (v[k + 1] - v[k])
    }
    # format: "+.2f" for signed differences, ".1f" otherwise.
    function cell(list, format,   m, sign, rest) {
        m = quantile(list, 0.5)
        if (m == "none") return sprintf("%21s", "-")
        sign = substr(format, 1, 1) == "+" ? "+" : ""
        rest = sign == "" ? format : substr(format, 2)
        return sprintf("%" sign "7" rest " [%" sign "5" rest " " "%" sign "5" rest "]", m,
                       quantile(list, 0.25), quantile(list, 0.75))
    }
    function add(key, value) { samples[key] = samples[key] " " value }
    $1 == condition {
        run = $2; which = $3
        value[run, which, "mapped"] = $4; value[run, which, "painted"] = $5
        value[run, which, "peak"] = $6
        delete m
        for (i = 7; i <= NF; i++) {
            split($i, mark, "=")
            m[mark[1]] = mark[2]
            value[run, which, mark[1]] = mark[2]
        }
        value[run, which, "rss"] = m["rss_anon"] + m["rss_file"] + m["rss_shmem"]
        value[run, which, "pss"] = m["pss_anon"] + m["pss_file"] + m["pss_shmem"]
        if (which ~ /_phases$/) {
            # The steps between the marks: those of Qt alone and those of the program.
            start = "fonts" in m ? m["fonts"] : m["main"]
            add(which SUBSEP "linking", m["main"])
            if ("fonts" in m) add(which SUBSEP "fontsetup", m["fonts"] - m["main"])
            add(which SUBSEP "qapplication", m["application"] - start)
            ready = "prepared" in m ? m["prepared"] : m["application"]
            if ("prepared" in m) add(which SUBSEP "prepare", m["prepared"] - m["application"])
            add(which SUBSEP "build", m["built"] - ready)
            add(which SUBSEP "show", m["shown"] - m["built"])
            add(which SUBSEP "map", $4 - m["shown"])
            add(which SUBSEP "paint", $5 - $4)
        }
        rounds[run] = 1
    }
    # Per round, the game and the bare window against the plain window of the same round.
    function paired(which, what, how,   run, list) {
        list = ""
        for (run in rounds)
            if ((run, which, what) in value && (run, "plain", what) in value)
                list = list " " (how == "ratio" ? value[run, which, what] / value[run, "plain", what] \
                                                : (value[run, which, what] - value[run, "plain", what]) / 1024)
        return list
    }
    function absolute(which, what, scale,   run, list) {
        list = ""
        for (run in rounds)
            if ((run, which, what) in value) list = list " " value[run, which, what] / scale
        return list
    }
    END {
        print title ", " runs " rounds"
        printf "  %-30s %21s %21s %21s\n", "ms (marking copies)", "game", "plain window", "bare window"
        split("linking fontsetup qapplication prepare build show map paint", steps, " ")
        split("exec to main (linking; Qt),fonts set up (game),QApplication (Qt),bus and fonts ready (game)," \
              "window built,show,show to mapped,mapped to first frame", names, ",")
        for (p = 1; p <= 8; p++)
            printf "  %-30s %21s %21s %21s\n", names[p], cell(samples["game_phases", steps[p]], ".1f"),
                   cell(samples["plain_phases", steps[p]], ".1f"), cell(samples["bare_phases", steps[p]], ".1f")
        printf "  %-30s %21s %21s %21s %21s %21s\n", "measured programs", "game, ms", "plain window, ms",
               "bare window, ms", "game / plain", "bare / plain"
        split("mapped painted", whats, " ")
        split("exec to window mapped,exec to first frame", labels, ",")
        for (w = 1; w <= 2; w++)
            printf "  %-30s %21s %21s %21s %21s %21s\n", labels[w],
                   cell(absolute("game", whats[w], 1), ".1f"), cell(absolute("plain", whats[w], 1), ".1f"),
                   cell(absolute("bare", whats[w], 1), ".1f"), cell(paired("game", whats[w], "ratio"), ".2f"),
                   cell(paired("bare", whats[w], "ratio"), ".2f")
        printf "  %-30s %21s %21s %21s %21s %21s\n", "memory, MB", "game", "plain window", "bare window",
               "game - plain", "bare - plain"
        split("peak rss rss_anon rss_file pss pss_anon pss_file", kinds, " ")
        split("peak RSS (VmHWM),RSS after the first frame,  of it anonymous,  of it file-backed," \
              "PSS after the first frame,  of it anonymous,  of it file-backed", kindnames, ",")
        for (k = 1; k <= 7; k++)
            printf "  %-30s %21s %21s %21s %21s %21s\n", kindnames[k],
                   cell(absolute("game", kinds[k], 1024), ".2f"), cell(absolute("plain", kinds[k], 1024), ".2f"),
                   cell(absolute("bare", kinds[k], 1024), ".2f"), cell(paired("game", kinds[k], "diff"), "+.2f"),
                   cell(paired("bare", kinds[k], "diff"), "+.2f")
    }' "$results"
}
# The file-backed pages by file: per round the game's resident kB of each file less the plain
# window's, median over the rounds; files that differ by 40 kB or more.
report_files() {
    local condition=$1 run
    for run in $(seq "$runs"); do
        awk -v run="$run" 'FNR == 1 { side = FILENAME ~ /\.game$/ ? 1 : -1 }
            { kb[$2] += side * $1 } END { for (f in kb) print run, kb[f], f }' \
            "$XS_DIR/files/$condition.$run.game" "$XS_DIR/files/$condition.$run.plain"
    done | awk -v runs="$runs" '
        { list[$3] = list[$3] " " $2; count[$3]++ }
        END {
            for (f in list) {
                n = split(list[f], v, " ")
                for (i = n + 1; i <= runs; i++) v[i] = 0
                for (i = 2; i <= runs; i++)
                    for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
                m = runs % 2 ? v[(runs + 1) / 2] : (v[runs / 2] + v[runs / 2 + 1]) / 2
                if (m >= 40 || m <= -40) print m, f
            }
        }' | sort -k1,1nr | awk '{ printf "  %+8d kB  %s\n", $1, $2 }'
}

report session "session bus, no accessibility bus"
echo "  file-backed RSS, game - plain window, by file (paired median):"
report_files session
echo
report accessible "session bus and accessibility bus (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)"
echo "  file-backed RSS, game - plain window, by file (paired median):"
report_files accessible
echo "medians [interquartile range]; game / plain and bare / plain are paired: one ratio (or difference) a round"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)${STARTUP_CPUS:+, pinned to cores $STARTUP_CPUS}"
