#!/usr/bin/env bash
# Builds the benchmarks in their own Release tree, runs them all on one fresh
# X server with a window manager, and prints one table of the program's
# figures against their floors and targets.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
bench="$build/benchmarks"

if [ "${1:-}" != --on-desktop ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELDRIM_BENCHMARKS=ON \
        -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build" -j "$(nproc)" --target startup_runner startup_probe \
        startup_baseline reading_bench save_bench engine_bench >/dev/null
    exec "$root/scripts/desktop-session.sh" "$0" --on-desktop
fi

# Qt wants a private runtime directory; the session has none.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

# Rows: figure, VELDRIM value, baseline value, ratio (tab-separated).
rows=$(
    "$bench/startup_runner" 30 "$bench/startup_probe" "$bench/startup_baseline"
    "$bench/reading_bench"
    "$bench/save_bench" 2>/dev/null
    # The engine alone has no floor: its median time per call.
    "$bench/engine_bench" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
        --benchmark_format=csv 2>/dev/null |
        awk -F, '$1 ~ /_median"$/ { gsub(/"/, "", $1); sub(/_median$/, "", $1);
                                    printf "engine %s\t%.1f %s\t-\t-\n", $1, $3, $5 }'
)

# The largest ratio each figure may reach.
targets=$'start-up\t1.10\npeak memory\t1.10\nreading\t1.5\nsave\t1.2'

awk -F'\t' -v targets="$targets" '
    BEGIN {
        n = split(targets, lines, "\n")
        for (i = 1; i <= n; i++) { split(lines[i], t, "\t"); target[t[1]] = t[2] }
        format = "%-36s %14s %14s %7s %8s  %s\n"
        printf format, "figure", "VELDRIM", "baseline", "ratio", "target", "result"
    }
    $1 in target {
        printf format, $1, $2, $3, $4, "<= " target[$1], ($4 <= target[$1]) ? "met" : "missed"
        next
    }
    { printf format, $1, $2, $3, $4, "-", "-" }' <<<"$rows"
echo "cores (nproc): $(nproc)"
