#!/usr/bin/env bash
# On a display with a window manager: starts the installed program, waits for
# its window, takes a screenshot and closes the window as a user would.
# Usage: check-installed-window.sh BUILD_DIR
set -euo pipefail

. "$(dirname "$0")/window-facts.sh"
. "$(dirname "$0")/window-steps.sh"
readonly window_title=$window_caption
readonly wait_seconds=20
build_dir=$1
fail() {
    echo "check-package: FAILED: $*" >&2
    exit 1
}

runtime=$(mktemp -d)
program_pid=""
trap '[ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
chmod 700 "$runtime"

program_log="$build_dir/check-package-veldrim.log"
/usr/bin/veldrim >"$program_log" 2>&1 &
program_pid=$!
window=$(timeout "$wait_seconds" xdotool search --sync --onlyvisible --name "^${window_title}\$" |
    head -n 1) || true
[ -n "$window" ] || fail "no window titled \"$window_title\" within $wait_seconds s (log: $program_log)"
echo "    window $window: \"$(xdotool getwindowname "$window")\""

wait_until "$wait_seconds" window_drawn "$window" || fail "the window was never drawn"
screenshot="$build_dir/check-package-screenshot.png"
import -window root "$screenshot"
echo "    screenshot: $screenshot"

echo "==> Closing the window"
# Alt+F4 makes openbox ask the program to close, as the close button would.
timeout "$wait_seconds" xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 ||
    fail "could not press Alt+F4 on the window"
wait_until "$wait_seconds" program_ended "$program_pid" ||
    fail "veldrim did not exit within $wait_seconds s of closing its window"
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "veldrim exited with status $status (log: $program_log)"
echo "    veldrim exited with status 0"
