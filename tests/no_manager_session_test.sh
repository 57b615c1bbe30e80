#!/usr/bin/env bash
# On a bare X server no manager answers the window's asking to be maximized,
# though the window itself announces the state (Qt does, as it maps a window
# no manager stands over): the window must still be drawn, where and as it
# is. Run by desktop-session.sh --wm none.
# Usage: no_manager_session_test.sh VELDRIM [SCREENSHOT]
set -euo pipefail
veldrim=$1 screenshot=${2:-}
here=$(dirname "$0")
. "$here/../scripts/window-steps.sh"
require_tools xdotool:xdotool import:imagemagick
. "$here/../scripts/window-facts.sh"

work=$(mktemp -d)
trap 'kill "${app_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

"$veldrim" &
app_pid=$!
window=$(find_window "$window_caption")
echo "state: $(xprop -id "$window" _NET_WM_STATE)"
wait_until 10 window_drawn "$window" || fail "the window was never drawn"
[ -z "$screenshot" ] || screenshot_when_still "$screenshot"
echo "PASS"
