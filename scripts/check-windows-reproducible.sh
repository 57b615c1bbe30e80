#!/usr/bin/env bash
# Whether the Windows build is reproducible: the source, copied to a folder
# elsewhere, is built once more (veldrim.exe and the downloads only, no
# tests), at another time, in another path and with another umask, and
# veldrim.exe, the zip's files, the zip and the installer must come out as
# BUILD_DIR's, byte for byte. Names the first file that differs. Usage:
# check-windows-reproducible.sh BUILD_DIR (a build-windows/ that `make
# windows-package` made).
set -euo pipefail

build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
fail() {
    echo "check-windows-reproducible: FAILED: $*" >&2
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same date as BUILD_DIR's: the copy has no history to take it from.
SOURCE_DATE_EPOCH=$(cat "$build/packaging/windows/source-date-epoch")
export SOURCE_DATE_EPOCH
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

echo "==> Building the Windows downloads once more, in $work/source"
# As a builder whose new files only they may read.
umask 077
mkdir "$work/source"
tar -C "$root" --exclude-vcs --exclude='./build*' -cf - . | tar -C "$work/source" -xf -
other=$work/source/build-windows
cmake -S "$work/source" -B "$other" -DCMAKE_TOOLCHAIN_FILE="$work/source/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE="$(cached CMAKE_BUILD_TYPE)" -DVELDRIM_CONTACT_LINE="$(cached VELDRIM_CONTACT_LINE)" \
    -DBUILD_TESTING=OFF >"$work/configure.log" || fail "configuring the copy: $(cat "$work/configure.log")"
cmake --build "$other" -j "$(nproc 2>/dev/null || echo 2)" --target veldrim >"$work/build.log" ||
    fail "building the copy: $(tail -n 20 "$work/build.log")"
(cd "$other" && cpack >"$work/cpack.log") || fail "packaging the copy: $(cat "$work/cpack.log")"

# Fails unless file $1 of BUILD_DIR and file $2 of the copy hold the same bytes.
same() {
    cmp -s "$1" "$2" || fail "$(basename "$1") differs between the builds: $(cmp "$1" "$2" || true)"
}
same "$build/app/veldrim.exe" "$other/app/veldrim.exe"
for zip in "$build"/veldrim-*-windows-x64.zip; do
    mkdir "$work/first" "$work/second"
    (cd "$work/first" && cmake -E tar xf "$zip")
    (cd "$work/second" && cmake -E tar xf "$other/$(basename "$zip")")
    diff <(cd "$work/first" && find . | sort) <(cd "$work/second" && find . | sort) >&2 ||
        fail "the zips hold different files"
    while read -r file; do
        same "$work/first/$file" "$work/second/$file"
    done < <(cd "$work/first" && find . -type f | sort)
done
for download in "$build"/veldrim-*-windows-x64.{zip,exe}; do
    same "$download" "$other/$(basename "$download")"
done
echo "==> The same bytes from both builds:"
(cd "$build" && sha256sum app/veldrim.exe veldrim-*-windows-x64.{zip,exe})
