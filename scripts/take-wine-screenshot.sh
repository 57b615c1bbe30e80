#!/usr/bin/env bash
# Makes the README's picture of the Windows program under wine, after a
# reading. Runs inside a wine session (WINEPREFIX, DISPLAY and the virtual
# desktop set). Usage: scripts/take-wine-screenshot.sh BUILD_WINDOWS_DIR
set -euo pipefail
veldrim=$(cd "$1" && pwd)/app/veldrim.exe
docs=$(cd "$(dirname "$0")/../docs" && pwd)
. "$(dirname "$0")/window-steps.sh"
. "$(dirname "$0")/window-facts.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

wine "$veldrim" &
pid=$!
point_at_wine_window "$(find_window "$window_caption")"
xdotool type --delay 20 "Should I take the new job?"
# Tab to the option group (LOVE), arrow to MONEY, back to SEARCH, press it.
xdotool key --delay 80 $(tab_keys quest op) Down
xdotool key --delay 80 $(tab_keys op search) space
sleep 0.5
import -window root -dither None -colors 64 "$docs/window-wine.png"
close_and_wait_for_end "$pid"
