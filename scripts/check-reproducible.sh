#!/usr/bin/env bash
# Builds the Debian packages twice, as scripts/build-package.sh does, in two
# scratch directories whose paths differ, and fails unless both builds made
# the same bytes, naming the first file that differs (and in a .deb, the
# first file in it that does). Compared: the .deb, its -dbgsym package and
# the source package; not the .buildinfo and .changes, which record the build
# machine's environment.
# Usage: check-reproducible.sh [JOBS]   (JOBS: parallel jobs, default nproc)
set -euo pipefail

here=$(dirname "$0")
jobs=${1:-$(nproc 2>/dev/null || echo 2)}
step() { echo "==> $*"; }
fail() {
    echo "check-reproducible: FAILED: $*" >&2
    exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

first=$scratch/first
second=$scratch/a/longer/path/second
for out in "$first" "$second"; do
    step "Building the packages in $out"
    "$here/build-package.sh" "$out" "$jobs" >"$scratch/build.log" 2>&1 || {
        tail -n 40 "$scratch/build.log" >&2
        fail "the build in $out failed"
    }
done

step "Comparing the two builds"
shopt -s nullglob
compared=0
for file in "$first"/*.deb "$first"/*.dsc "$first"/*.tar.*; do
    name=$(basename "$file")
    [ -f "$second/$name" ] || fail "the second build made no $name"
    if ! cmp -s "$file" "$second/$name"; then
        if [[ $name == *.deb ]]; then
            dpkg-deb -R "$file" "$scratch/unpacked-first"
            dpkg-deb -R "$second/$name" "$scratch/unpacked-second"
            inner=$(diff -rq "$scratch/unpacked-first" "$scratch/unpacked-second" | head -n 1) || true
            fail "$name differs${inner:+: $inner}"
        fi
        fail "$name differs"
    fi
    echo "    same bytes: $name"
    compared=$((compared + 1))
done
[ "$compared" -gt 0 ] || fail "the first build made no packages"
step "Both builds made the same $compared files"
