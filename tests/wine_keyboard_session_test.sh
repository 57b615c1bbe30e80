#!/usr/bin/env bash
# In wine's virtual desktop, with the keyboard alone: a two-line question,
# LOVE, SEARCH, SAVE TEXT FILE, then closing the window ends the program and
# the journal holds the one record.
# Runs inside a wine session (WINEPREFIX, DISPLAY and the virtual desktop set).
# Usage: wine_keyboard_session_test.sh VELDRIM.EXE JOURNAL_RECORD_CHECK.EXE FIND_WINDOW.EXE
#        SCREENSHOT
set -euo pipefail
veldrim=$1 check=$2 find_window=$3 screenshot=$4
. "$(dirname "$0")/../scripts/window-steps.sh"
. "$(dirname "$0")/../scripts/window-facts.sh"

work=$(mktemp -d)
trap 'kill "${app_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
wine "$veldrim" &
app_pid=$!

point_at_wine_window "$(find_window "$window_caption")"
# The window shows before it puts the focus in the question box: a key
# typed in between would be lost.
wine "$find_window" "$window_caption" focused >/dev/null ||
    fail "the question box never had the focus"

xdotool type --delay 30 "Will I find love?"
xdotool key Return
xdotool type --delay 30 "Soon?"
# Tab through search, selected, sav, interp and sv to LOVE and mark it; back
# to SEARCH; then on to SAVE TEXT FILE.
xdotool key --delay 80 $(tab_keys quest op) space
xdotool key --delay 80 $(tab_keys op search) space
xdotool key --delay 80 $(tab_keys search sv) space
wait_until 10 test -e save.txt || fail "SAVE TEXT FILE wrote no save.txt"
screenshot_when_still "$screenshot" -crop 660x520+0+0
close_and_wait_for_end "$app_pid"
wine "$check" save.txt $'Will I find love?\r\nSoon?' LOVE
echo "PASS"
