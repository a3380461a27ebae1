#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the game against a plain window of its size (bench/plainwindow: one push button,
# one spin box, one group box with one radio button, 92 plain labels of which 40 shown, no font
# set) and against the bare window with the game's controls and fonts (bench/barewindow), on one
# private X server, as a desktop starts them: under a private session bus with no accessibility
# bus, then with the accessibility bus of at-spi2-core on and Qt's bridge forced on. In each
# condition the three programs and their phase-marking copies take turns for RUNS rounds (at
# least 21 for a figure to quote). Prints, per condition, the phase table (milliseconds from
# exec: median and interquartile range) and the targets against the plain window: mapped and
# first painted frame within 0.92 x, peak memory (VmHWM) within + 0.5 MB.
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
            line=$(measure "$which")
            echo "$condition $which $line" >>"$results"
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
        if (n == 0) return -1
        h = (n - 1) * p + 1; k = int(h)
        return k >= n ? v[n] : v[k] + (h - k) * (v[k + 1] - v[k])
    }
    function cell(list,   m) {
        m = quantile(list, 0.5)
        if (m < 0) return sprintf("%21s", "-")
        return sprintf("%7.1f [%5.1f-%5.1f]", m, quantile(list, 0.25), quantile(list, 0.75))
    }
    $1 == condition {
        which = $2
        samples[which, "mapped"] = samples[which, "mapped"] " " $3
        samples[which, "painted"] = samples[which, "painted"] " " $4
        samples[which, "peak"] = samples[which, "peak"] " " $5
        for (i = 6; i <= NF; i++) {
            split($i, mark, "=")
            samples[which, mark[1]] = samples[which, mark[1]] " " mark[2]
        }
    }
    function ratio(which, what) {
        return quantile(samples[which, what], 0.5) / quantile(samples["plain", what], 0.5)
    }
    END {
        print title ", " runs " runs each, ms from exec: median [interquartile range]"
        printf "  %-24s %21s %21s %21s\n", "phase (marking copies)", "game", "plain window", "bare window"
        split("main fonts application prepared built shown mapped painted", phases, " ")
        split("main,fonts set up,QApplication built,fonts and bus ready,window built,shown,mapped," \
              "first painted frame", names, ",")
        for (p = 1; p <= 8; p++)
            printf "  %-24s %21s %21s %21s\n", names[p], cell(samples["game_phases", phases[p]]),
                   cell(samples["plain_phases", phases[p]]), cell(samples["bare_phases", phases[p]])
        printf "  %-24s %21s %21s %21s %10s %10s %7s\n", "measured programs", "game", "plain window",
               "bare window", "game/plain", "bare/plain", "target"
        split("mapped painted", whats, " ")
        split("exec to window mapped,exec to first frame", labels, ",")
        for (w = 1; w <= 2; w++) {
            g = ratio("game", whats[w])
            printf "  %-24s %21s %21s %21s %10.3f %10.3f %7s\n", labels[w], cell(samples["game", whats[w]]),
                   cell(samples["plain", whats[w]]), cell(samples["bare", whats[w]]), g,
                   ratio("bare", whats[w]), g <= 0.92 ? "met" : "MISSED"
        }
        gk = quantile(samples["game", "peak"], 0.5); pk = quantile(samples["plain", "peak"], 0.5)
        bk = quantile(samples["bare", "peak"], 0.5)
        printf "  %-24s %21.1f %21.1f %21.1f %+9.2fM %+9.2fM %7s\n", "peak memory (VmHWM), MB", gk / 1024,
               pk / 1024, bk / 1024, (gk - pk) / 1024, (bk - pk) / 1024, gk - pk <= 512 ? "met" : "MISSED"
    }' "$results"
}
report session "session bus, no accessibility bus"
echo
report accessible "session bus and accessibility bus (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)"
echo "targets: mapped and first painted frame <= 0.92 x the plain window, peak memory <= plain + 0.5 MB"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)${STARTUP_CPUS:+, pinned to cores $STARTUP_CPUS}"
