#!/usr/bin/env bash
# Builds the Debian packages twice, as scripts/build-package.sh does, in two
# scratch directories whose paths differ, by callers of different umasks,
# locales and time zones, and fails unless both builds made the same bytes,
# naming the first file that differs (and in a .deb, the first file in it that
# does). Compared: the .deb, its -dbgsym package and the source package; not
# the .buildinfo and .changes, which record the build machine's environment.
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

# build OUT_DIR UMASK ENVIRONMENT...: one build, by a caller of that umask
# and environment.
build() {
    local out=$1 mask=$2
    shift 2
    step "Building the packages in $out (umask $mask, $*)"
    (umask "$mask" && env "$@" "$here/build-package.sh" "$out" "$jobs") >"$scratch/build.log" 2>&1 || {
        tail -n 40 "$scratch/build.log" >&2
        fail "the build in $out failed"
    }
}
first=$scratch/first
second=$scratch/a/longer/path/second
build "$first" 022 LC_ALL=C TZ=UTC
build "$second" 077 LC_ALL=C.UTF-8 TZ=Pacific/Kiritimati

step "Comparing the two builds"
shopt -s nullglob
compared=0
# The tarballs first: the .dsc differs whenever one of them does.
for file in "$first"/*.tar.* "$first"/*.deb "$first"/*.dsc; do
    name=$(basename "$file")
    [ -f "$second/$name" ] || fail "the second build made no $name"
    if ! cmp -s "$file" "$second/$name"; then
        inner=""
        case $name in
            *.deb)
                dpkg-deb -R "$file" "$scratch/unpacked-first"
                dpkg-deb -R "$second/$name" "$scratch/unpacked-second"
                inner=$(diff -rq "$scratch/unpacked-first" "$scratch/unpacked-second" | head -n 1) ||
                    true
                ;;
            *.tar.*)
                # The first entry whose name, mode, owner, size or time differs.
                inner=$(diff <(tar -tvf "$file") <(tar -tvf "$second/$name") | sed -n 2p) || true
                ;;
        esac
        fail "$name differs${inner:+: $inner}"
    fi
    echo "    same bytes: $name"
    compared=$((compared + 1))
done
[ "$compared" -gt 0 ] || fail "the first build made no packages"
step "Both builds made the same $compared files"
