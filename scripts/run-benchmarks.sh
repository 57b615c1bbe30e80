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
        startup_baseline startup_menu_baseline tk_peer reading_bench save_bench save_window_bench \
        engine_bench \
        >/dev/null
    exec "$root/scripts/desktop-session.sh" "$0" --on-desktop
fi

# Qt wants a private runtime directory; the session has none.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

# Rows: figure, VELDRIM value, baseline value, ratio (tab-separated).
rows=""
failed=()
errors="$XDG_RUNTIME_DIR/stderr"
# Runs one benchmark and keeps its rows. One that fails, or prints no figures,
# is reported with what it wrote to stderr and fails the whole run; the others
# still run and are shown.
measure() {
    local name=$1 output status=0
    shift
    output=$("$@" 2>"$errors") || status=$?
    if [ "$status" -ne 0 ] || [ -z "$output" ]; then
        if [ "$status" -ne 0 ]; then
            echo "run-benchmarks: $name failed with exit status $status" >&2
        else
            echo "run-benchmarks: $name printed no figures" >&2
        fi
        cat "$errors" >&2
        failed+=("$name")
        return
    fi
    rows+="$output"$'\n'
}

# Runs a command on a session bus of its own, as programs on a desktop run,
# so that no program pays for starting one itself. dbus-run-session ends the
# bus when the command ends, but not what the bus started (the accessibility
# bus, say): those share the process group, which ends here too.
on_session_bus() {
    local group status=0
    setsid dbus-run-session -- "$@" &
    group=$!
    wait "$group" || status=$?
    kill -- -"$group" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 -- -"$group" 2>/dev/null || return "$status"
        sleep 0.1
    done
    kill -KILL -- -"$group" 2>/dev/null || true
    return "$status"
}

# The engine alone has no floor: its median time per call. pipefail carries a
# failure of the benchmark through awk.
engine_rows() {
    "$bench/engine_bench" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
        --benchmark_format=csv |
        awk -F, '$1 ~ /_median"$/ { gsub(/"/, "", $1); sub(/_median$/, "", $1);
                                    printf "engine %s\t%.1f %s\t-\t-\n", $1, $3, $5 }'
}

# Start-up against the floors, and against peers a user might pick instead
# where they are installed: the same window in Tk, and xmessage, the least a
# toolkit window shows.
peers=()
if /usr/bin/python3 -c 'import tkinter' 2>/dev/null; then
    "$bench/tk_peer" >"$XDG_RUNTIME_DIR/tk_peer.py"
    peers+=(-- Tk /usr/bin/python3 "$XDG_RUNTIME_DIR/tk_peer.py")
fi
if command -v xmessage >/dev/null; then
    peers+=(-- xmessage xmessage -buttons OK "Tamsett's VELDRIM")
fi
measure startup_runner on_session_bus "$bench/startup_runner" 20 -- VELDRIM "$bench/startup_probe" \
    -- "bare floor" "$bench/startup_baseline" -- "menu-bar floor" "$bench/startup_menu_baseline" \
    "${peers[@]}"
measure reading_bench "$bench/reading_bench"
measure save_bench "$bench/save_bench"
measure save_window_bench "$bench/save_window_bench"
measure engine_bench engine_rows

# The largest ratio each figure may reach.
targets=$'start-up to the first paint, bare floor\t1.10\nstart-up to the first paint, menu-bar floor\t1.05\nstart-up to the settled screen, menu-bar floor\t1.10\npeak memory, bare floor\t1.05\npeak memory, menu-bar floor\t1.05\nreading\t1.5\nsave\t1.2'
targets+=$'\nsave 10 MB\t1.5'

awk -F'\t' -v targets="$targets" '
    BEGIN {
        n = split(targets, lines, "\n")
        for (i = 1; i <= n; i++) { split(lines[i], t, "\t"); target[t[1]] = t[2] }
        format = "%-46s %14s %14s %7s %8s  %s\n"
        printf format, "figure", "VELDRIM", "baseline", "ratio", "target", "result"
    }
    $1 in target {
        printf format, $1, $2, $3, $4, "<= " target[$1], ($4 <= target[$1]) ? "met" : "missed"
        next
    }
    NF { printf format, $1, $2, $3, $4, "-", "-" }' <<<"${rows%$'\n'}"
echo "cores (nproc): $(nproc)"

if [ ${#failed[@]} -gt 0 ]; then
    echo "run-benchmarks: FAILED: ${failed[*]} (see above); their figures are missing" >&2
    exit 1
fi
