#!/usr/bin/env bash
# Runs the Windows journal's small-disk cases under wine on a real disk that
# fills mid-record: a tmpfs of 64 KiB, mounted here and unmounted again on
# every way out. Only root may mount; anyone else skips (status 77). Runs
# inside a wine session. Usage: wine_small_disk_test.sh JOURNAL_TESTS.EXE
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: only root can mount the small disk"
    exit 77
fi
disk=$(mktemp -d)
cleanup() {
    umount "$disk" 2>/dev/null || true
    rmdir "$disk"
}
trap cleanup EXIT
if ! mount -t tmpfs -o size=64k,mode=0700 veldrim-test "$disk"; then
    echo "SKIP: cannot mount a tmpfs here"
    exit 77
fi
VELDRIM_SMALL_DISK=$(winepath -w "$disk") wine "$1" --gtest_filter='JournalSmallDiskTest.*'
