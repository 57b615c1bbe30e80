#!/usr/bin/env bash
# Cross-builds veldrim.exe and its start-up floor in their own Release tree,
# runs them alternately under wine on a fresh X server, and prints the
# start-up ratio and the program file's size.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-windows-bench"

if [ "${1:-}" != --in-wine ]; then
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DVELDRIM_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build" -j "$(nproc)" --target veldrim win32_startup_runner \
        win32_startup_baseline >/dev/null
    exec "$root/scripts/desktop-session.sh" "$root/scripts/wine-session.sh" \
        "$build/wineprefix" "$0" --in-wine
fi

row=$(wine "$build/benchmarks/win32_startup_runner.exe" 20 "$build/app/veldrim.exe" \
    "$build/benchmarks/win32_startup_baseline.exe" | tr -d '\r')
# The size as shipped: the zip and the installer hold the stripped program.
stripped=$(mktemp)
trap 'rm -f "$stripped"' EXIT
x86_64-w64-mingw32-strip -o "$stripped" "$build/app/veldrim.exe"
size=$(stat -c %s "$stripped")

format="%-36s %14s %14s %7s\n"
printf "$format" "figure (under wine)" "VELDRIM" "baseline" "ratio"
IFS=$'\t' read -r figure veldrim baseline ratio <<<"$row"
printf "$format" "$figure" "$veldrim" "$baseline" "$ratio"
printf "$format" "veldrim.exe size, stripped" "$((size / 1024)) KiB" "-" "-"
