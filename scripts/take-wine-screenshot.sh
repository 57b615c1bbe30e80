#!/usr/bin/env bash
# Makes the README's picture of the Windows program under wine, after a
# reading; or, given a density, a picture of the program at that density.
# Runs inside a wine session (WINEPREFIX, DISPLAY and the virtual desktop set).
# Usage: scripts/take-wine-screenshot.sh BUILD_WINDOWS_DIR [DOTS_PER_INCH PICTURE.png]
set -euo pipefail
veldrim=$(cd "$1" && pwd)/app/veldrim.exe
scripts=$(cd "$(dirname "$0")" && pwd)
picture=$scripts/../docs/window-wine.png
dpi=96
if [ $# -ge 3 ]; then
    dpi=$2
    picture=$(realpath -m "$3")
fi
. "$scripts/window-steps.sh"
. "$scripts/window-facts.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$scripts/../tests/wine_at_dpi.sh" "$dpi" wine "$veldrim" &
pid=$!
point_at_wine_window "$(find_window "$window_caption")"
xdotool type --delay 20 "Should I take the new job?"
# Tab to the option group (LOVE), arrow to MONEY, back to SEARCH, press it.
xdotool key --delay 80 $(tab_keys quest op) Down
xdotool key --delay 80 $(tab_keys op search) space
screenshot_when_still "$picture" -dither None -colors 64
close_and_wait_for_end "$pid"
