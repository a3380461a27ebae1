#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds a Release tree in build-bench/ and measures every path a player waits on against the
# bare-window baseline of the same run: the two benchmark programs take turns for ROUNDS rounds
# (default 7) and the table shows medians. Start-up follows, under Xvfb (bench/startup.sh).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
matchora_setup
rounds=${ROUNDS:-7}
build=build-bench

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DMATCHORA_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j "$(matchora_jobs)" --target matchora bench_game bench_baseline barewindow \
    matchora_phases barewindow_phases plainwindow plainwindow_phases startwatch >/dev/null

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')," \
    "Qt $(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo unknown)"
samples=$(mktemp)
trap 'rm -f "$samples"' EXIT
# One row a benchmark run: name and real time in microseconds.
to_samples() {
    awk -F, '/^"/ { gsub(/"/, "", $1); f = $5 == "ns" ? 0.001 : $5 == "ms" ? 1000 : $5 == "s" ? 1e6 : 1
                    print $1, $3 * f }' >>"$samples"
}
for round in $(seq "$rounds"); do
    echo "round $round of $rounds" >&2
    "$build/bench/bench_baseline" --benchmark_format=csv 2>/dev/null | to_samples
    "$build/bench/bench_game" --benchmark_format=csv 2>/dev/null | to_samples
done

medians=$(sort -k1,1 -k2,2g "$samples" | awk '
    function flush() { if (n) print name, (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2 }
    $1 != name { flush(); name = $1; n = 0 }
    { v[++n] = $2 }
    END { flush() }')

# path | game benchmark | baseline benchmark | target in microseconds (0: none)
rows='a deal of 20 pairs, with the teardown|Deal/Pairs20/manual_time|Children92/Unpainted/manual_time|250
a deal of 13 triplets, with the teardown|Deal/Triplets13/manual_time|Children92/Unpainted/manual_time|250
a deal of 20 pairs, vs the same widget calls|Deal/Pairs20/manual_time|Children92AsDealt/manual_time|0
a deal of 20 pairs, until painted|Deal/Pairs20Painted/manual_time|Children92/Painted/manual_time|500
the two deals of start-up|StartUpDeals/manual_time|Children92/Unpainted/manual_time|300
one card turned, write to painted pixels|CardTurn/manual_time|Repaint71x96/manual_time|50
a whole 20-pair game, no pauses|Game/Pairs20/manual_time|Turns20/All/manual_time|20000
the same game but its last turn|Game/Pairs20AllButLastTurn/manual_time|Turns20/AllButLast/manual_time|0
a picture, first paint (decode)|PictureCold|DecodeBitmap|0
a picture, later paints (cached)|PictureCached|ArrayLookup|0'

echo
printf '%-42s %12s %12s %8s %10s\n' "path (median of $rounds runs, µs)" game baseline ratio target
while IFS='|' read -r path game base target; do
    awk -v path="$path" -v game="$game" -v base="$base" -v target="$target" '
        $1 == game { g = $2 } $1 == base { b = $2 }
        END {
            verdict = target == 0 ? "-" : (g <= target ? "met" : "missed")
            printf "%-42s %12.3f %12.3f %8.2f %10s\n", path, g, b, g / b,
                   target == 0 ? "-" : "<=" target " " verdict
        }' <<<"$medians"
done <<<"$rows"

echo
bash bench/startup.sh "$build" "${STARTUP_RUNS:-21}"
