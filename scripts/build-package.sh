#!/usr/bin/env bash
# Builds the Debian source and binary packages with dpkg-buildpackage, from a
# copy of this checkout's files (committed or not, as git lists them) made in
# OUT_DIR: dpkg-buildpackage writes its results beside the tree it builds, so
# they all land in OUT_DIR, which is emptied first. There: the upstream
# tarball (all but debian/), the .dsc with the Debian tarball, the .deb and
# its -dbgsym package, the .buildinfo and the .changes, whose path is the
# last line printed.
# File times are those of SOURCE_DATE_EPOCH, by default the date of
# debian/changelog's latest entry, as dpkg-buildpackage takes it.
# Usage: build-package.sh OUT_DIR [JOBS]   (JOBS: parallel jobs, default nproc)
set -euo pipefail
# The modes of the files unpacked for the build, whatever the caller's.
umask 022

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 OUT_DIR [JOBS]" >&2
    exit 2
fi
source_dir=$(cd "$(dirname "$0")/.." && pwd)
jobs=${2:-$(nproc 2>/dev/null || echo 2)}
# Whoever runs this runs the checkout's scripts, so its owner is trusted: git
# would otherwise refuse root a checkout that another user owns.
git() { command git -c safe.directory="$source_dir" -C "$source_dir" "$@"; }
git rev-parse --git-dir >/dev/null 2>&1 ||
    { echo "build-package: $source_dir is not a git checkout" >&2; exit 2; }

changelog=$source_dir/debian/changelog
name=$(dpkg-parsechangelog -l "$changelog" -S Source)
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
upstream_version=${version%-*}
: "${SOURCE_DATE_EPOCH:=$(dpkg-parsechangelog -l "$changelog" -S Timestamp)}"
export SOURCE_DATE_EPOCH

out_dir=$(realpath -m "$1")
case "$(realpath "$source_dir")/" in
    "$out_dir"/*)
        echo "build-package: OUT_DIR $1 holds the checkout, which it would empty" >&2
        exit 2
        ;;
esac
rm -rf "$out_dir"
mkdir -p "$out_dir"
tree=$name-$upstream_version
orig=$out_dir/${name}_$upstream_version.orig.tar.xz

# The checkout's files that exist, as git lists them (an untracked file that
# git would not ignore counts).
listed=$(mktemp)
trap 'rm -f "$listed"' EXIT
git ls-files -z --cached --others --exclude-standard --deduplicate |
    while IFS= read -r -d '' file; do
        if [ -e "$source_dir/$file" ]; then printf '%s\0' "$file"; fi
    done >"$listed"
# tarball GREP_ARGUMENTS...: a tarball, under $tree/, of the listed files
# that grep keeps, the same bytes wherever and whenever it is made: sorted, of
# one owner, time and set of modes.
tarball() {
    grep -z "$@" "$listed" |
        tar --create --directory="$source_dir" --null --files-from=- --sort=name --format=gnu \
            --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --numeric-owner \
            --mode=u+rw,go=rX --transform="s,^,$tree/,"
}
tarball -v '^debian/' | xz -6 -T1 >"$orig"
tar -xf "$orig" -C "$out_dir"
tarball '^debian/' | tar -x -C "$out_dir"

(cd "$out_dir/$tree" && dpkg-buildpackage -us -uc --jobs-try="$jobs")
echo "$out_dir/${name}_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).changes"
