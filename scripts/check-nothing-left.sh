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
. "$(dirname "$0")/process-groups.sh"

# Aside from the shell that ran this script, with the mark in its environment.
left_running() { processes_marked "$mark" "$PPID"; }
nothing_left() { [ -z "$(left_running)" ]; }

wait_until 5 nothing_left && exit 0
echo "FAIL: still running after the tests:" >&2
for pid in $(left_running); do
    command=$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) || continue
    echo "  $pid: $command" >&2
done
exit 1
