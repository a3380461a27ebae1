#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the game against the bare window, on one private X server, the two taking turns:
# milliseconds from exec to the window mapped and to its first painted frame (a table-coloured
# pixel right of the cards), and peak memory (VmHWM). Prints the medians of RUNS runs each.
#   bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-11}
source "$(dirname "$0")/../tests/realwindow/xsession.sh"

watch=("$build/bench/startwatch")
table=ffffdd
game=("${watch[@]}" "Matchora  V2.0" 780 412 "$table" -- "$build/matchora")
bare=("${watch[@]}" "Bare window" 780 412 "$table" -- "$build/bench/barewindow")

xs_start_server
unset QT_QPA_PLATFORM
results="$XS_DIR/results"
# One run of each first, unrecorded, to warm the file cache and the font cache alike.
log="$XS_DIR/programs.log"
measure() {
    local -n command=$1
    "${command[@]}" 2>>"$log" || { cat "$log" >&2; xs_fail "could not measure $1"; }
}
measure game >/dev/null
measure bare >/dev/null
for run in $(seq "$runs"); do
    if ((run % 2)); then order=(game bare); else order=(bare game); fi
    for which in "${order[@]}"; do
        line=$(measure "$which")
        echo "$which $line" >>"$results"
    done
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_of() { awk -v w="$1" -v c="$2" '$1 == w { print $c }' "$results" | median; }

game_map=$(column_of game 2) game_paint=$(column_of game 3) game_peak=$(column_of game 4)
bare_map=$(column_of bare 2) bare_paint=$(column_of bare 3) bare_peak=$(column_of bare 4)
awk -v runs="$runs" -v gm="$game_map" -v bm="$bare_map" -v gp="$game_paint" -v bp="$bare_paint" \
    -v gk="$game_peak" -v bk="$bare_peak" 'BEGIN {
    printf "%-34s %12s %12s %12s\n", "start-up, median of " runs, "game", "bare window", "game/bare"
    printf "%-34s %12.1f %12.1f %12.3f\n", "exec to window mapped, ms", gm, bm, gm / bm
    printf "%-34s %12.1f %12.1f %12.3f\n", "exec to first painted frame, ms", gp, bp, gp / bp
    printf "%-34s %12.1f %12.1f %+12.1f\n", "peak memory (VmHWM), MB", gk / 1024, bk / 1024, (gk - bk) / 1024
    printf "targets: first frame <= 1.15 x bare: %s; peak memory <= bare + 4 MB: %s\n",
           gp <= 1.15 * bp ? "met" : "missed", gk - bk <= 4096 ? "met" : "missed"
}'
