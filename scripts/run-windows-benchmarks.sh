#!/usr/bin/env bash
# Cross-builds veldrim.exe and its start-up floors in their own Release tree,
# runs them alternately under wine on a fresh X server, and prints the
# start-up ratios, also against wine's own notepad.exe, and the program
# file's size. The program is timed as it ships: stripped, as the zip and the
# installer hold it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-windows-bench"

if [ "${1:-}" != --in-wine ]; then
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DVELDRIM_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build" -j "$(nproc)" --target veldrim win32_startup_runner \
        win32_startup_baseline win32_startup_baseline_manifest >/dev/null
    exec "$root/scripts/desktop-session.sh" "$root/scripts/wine-session.sh" \
        "$build/wineprefix" "$0" --in-wine
fi

stripped="$build/veldrim-stripped.exe"
x86_64-w64-mingw32-strip -o "$stripped" "$build/app/veldrim.exe"
rows=$(wine "$build/benchmarks/win32_startup_runner.exe" 20 "$stripped" \
    "$build/benchmarks/win32_startup_baseline.exe" \
    "$build/benchmarks/win32_startup_baseline_manifest.exe" 'C:\windows\system32\notepad.exe' |
    tr -d '\r')
size=$(stat -c %s "$stripped")

format="%-36s %14s %14s %7s\n"
printf "$format" "figure (under wine)" "VELDRIM" "baseline" "ratio"
while IFS=$'\t' read -r figure veldrim baseline ratio; do
    printf "$format" "$figure" "$veldrim" "$baseline" "$ratio"
done <<<"$rows"
printf "$format" "veldrim.exe size, stripped" "$((size / 1024)) KiB" "-" "-"
