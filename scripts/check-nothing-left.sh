#!/usr/bin/env bash
# Fails, naming them, if processes that carry the mark $VELDRIM_TEST_RUN in
# their environment still run: `make test` marks everything it starts so, and
# runs this at its end. A process that is ending gets a few seconds to.
# Usage: VELDRIM_TEST_RUN=MARK check-nothing-left.sh
set -euo pipefail
# This script and what it starts would carry the mark too: it runs again
# with the mark moved where no scan looks for it.
if [ -n "${VELDRIM_TEST_RUN:-}" ]; then
    exec env -u VELDRIM_TEST_RUN VELDRIM_MARK_SOUGHT="VELDRIM_TEST_RUN=$VELDRIM_TEST_RUN" "$0"
fi
mark=${VELDRIM_MARK_SOUGHT:?no mark to look for}

left_running() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        # The shell that ran this script, with the mark in its environment.
        [ "$pid" = "$PPID" ] && continue
        # Zombies have ended; only their parent has yet to collect them.
        grep -q '^State:[[:space:]]*Z' "/proc/$pid/status" 2>/dev/null && continue
        if grep -qzx -- "$mark" "$environ" 2>/dev/null; then
            echo "$pid"
        fi
    done
}

for _ in $(seq 50); do
    pids=$(left_running)
    [ -z "$pids" ] && exit 0
    sleep 0.1
done
echo "FAIL: still running after the tests:" >&2
for pid in $pids; do
    command=$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) || continue
    echo "  $pid: $command" >&2
done
exit 1
