#!/usr/bin/env bash
# Another X client destroys the program's windows: a message box destroyed
# while it is open leaves the main window taking input again with its texts
# as they were; the main window destroyed, with a box of it open, ends the
# program. Run by desktop-session.sh on a fresh X server.
# Usage: outside_destruction_session_test.sh VELDRIM [SCREENSHOT]
set -euo pipefail
veldrim=$1 screenshot=${2:-}
here=$(dirname "$0")
. "$here/../scripts/window-steps.sh"
require_tools xdotool:xdotool import:imagemagick
. "$here/../scripts/window-facts.sh"
. "$here/../scripts/window-spots.sh"

work=$(mktemp -d)
trap 'kill "${app_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

box_caption='WHAT IS THIS\?'
box_gone() { ! xdotool search --onlyvisible --name "^$box_caption\$" >/dev/null; }

"$veldrim" &
app_pid=$!
window=$(find_window "$window_caption")
xdotool windowactivate --sync "$window"
click_at "$window" quest 1
xdotool type "Before"

xdotool key alt+w
xdotool windowclose "$(find_window "$box_caption")"
wait_until 5 box_gone || fail "the destroyed box still shows"
xdotool windowactivate --sync "$window"
xdotool type " after"
# The save, by the mouse, and then a box opened and closed by the keyboard:
# both reach the window only once nothing blocks it.
click_at "$window" sv 1
all_input_handled "$app_pid"
if [ -n "$screenshot" ]; then
    screenshot_when_still "$screenshot"
fi
printf 'Before after\r\n\r\n\r\n' >expected
cmp -s expected save.txt || fail "the window took no input after its box was destroyed"

xdotool key alt+w
find_window "$box_caption" >/dev/null
xdotool windowclose "$window"
wait_until 10 program_ended "$app_pid" || fail "the program lives on without its window"
status=0
wait "$app_pid" || status=$?
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "PASS"
