#!/usr/bin/env bash
# Under a real window manager: the window's frame fills the screen, the
# manager offers neither resizing nor maximizing, and a reading can be asked
# for and saved with the keyboard alone.
# Usage: keyboard_session_test.sh VELDRIM JOURNAL_RECORD_CHECK SCREENSHOT
set -euo pipefail
veldrim=$1 check=$2 screenshot=$3

work=$(mktemp -d)
trap 'kill "${app_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
"$veldrim" &
app_pid=$!

window=$(xdotool search --sync --onlyvisible --name "^Tamsett's VELDRIM$" | head -n1)
sleep 0.5

# The frame: the client's place and size plus the manager's frame extents.
read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
geometry=$(xwininfo -id "$window")
x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
frame="$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
area=$(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3, $4}')
echo "frame: $frame; work area: $area"
[ "$frame" = "$area" ] || { echo "FAIL: the frame does not fill the work area"; exit 1; }

actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
echo "$actions"
if grep -Eq '_NET_WM_ACTION_(RESIZE|MAXIMIZE_HORZ|MAXIMIZE_VERT)' <<<"$actions"; then
    echo "FAIL: the window manager offers resizing or maximizing"
    exit 1
fi

# Type a two-line question; Tab to the option group and mark LOVE; back to
# SEARCH; then on to SAVE TEXT FILE; then close the window.
xdotool type --delay 20 "Will I find love?"
xdotool key Return
xdotool type --delay 20 "Soon?"
xdotool key --delay 50 Tab Tab Tab Tab Tab Tab space
xdotool key --delay 50 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
xdotool key --delay 50 Tab Tab Tab Tab space
sleep 0.5
import -window root "$screenshot"
xdotool key alt+F4
for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
done
if kill -0 "$app_pid" 2>/dev/null; then
    echo "FAIL: closing the window did not end the program"
    exit 1
fi
wait "$app_pid"
"$check" save.txt $'Will I find love?\r\nSoon?' LOVE
echo "PASS"
