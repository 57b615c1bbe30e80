#!/usr/bin/env bash
# Under a real window manager: the window opens maximized with its frame
# filling the work area, the manager offers neither resizing nor maximizing
# it or its message boxes (nor minimizing, where the manager honours that
# request: metacity), and a reading can be asked for and saved with the
# keyboard alone. Run by desktop-session.sh, which names the manager in
# VELDRIM_WM. Usage: keyboard_session_test.sh VELDRIM JOURNAL_RECORD_CHECK SCREENSHOT
set -euo pipefail
veldrim=$1 check=$2 screenshot=$3
. "$(dirname "$0")/../scripts/window-steps.sh"
. "$(dirname "$0")/../scripts/window-facts.sh"

work=$(mktemp -d)
trap 'kill "${app_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
"$veldrim" &
app_pid=$!

window=$(find_window "$window_caption")
xdotool windowactivate --sync "$window"

# The actions a manager offers must leave out resizing and maximizing, and
# minimizing too where the manager honours the window's request.
refused='RESIZE|MAXIMIZE_HORZ|MAXIMIZE_VERT'
[ "$VELDRIM_WM" = openbox ] || refused="$refused|MINIMIZE"
check_actions() {
    local actions
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    echo "$2: $actions"
    if grep -Eq "_NET_WM_ACTION_($refused)\b" <<<"$actions"; then
        echo "FAIL: $VELDRIM_WM offers one of $refused for $2"
        exit 1
    fi
}

state=$(xprop -id "$window" _NET_WM_STATE)
echo "$state"
grep -q _NET_WM_STATE_MAXIMIZED_VERT <<<"$state" && grep -q _NET_WM_STATE_MAXIMIZED_HORZ <<<"$state" ||
    { echo "FAIL: the window is not maximized"; exit 1; }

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

check_actions "$window" "the main window"

# A message box, dismissed with Enter on its OK button.
xdotool key alt+w
box=$(find_window 'WHAT IS THIS\?')
xdotool windowactivate --sync "$box"
check_actions "$box" "the message box"
xdotool key Return
while xdotool search --onlyvisible --name '^WHAT IS THIS\?$' >/dev/null; do sleep 0.05; done
xdotool windowactivate --sync "$window"

# Type a two-line question; Tab to the option group and mark LOVE; back to
# SEARCH; then on to SAVE TEXT FILE; then close the window.
xdotool type --delay 20 "Will I find love?"
# Alt with a letter that is no access key types nothing.
xdotool key alt+s alt+q
xdotool key Return
xdotool type --delay 20 "Soon?"
xdotool key --delay 50 $(tab_keys quest op) space
xdotool key --delay 50 $(tab_keys op search) space
xdotool key --delay 50 $(tab_keys search sv) space
import -window root "$screenshot"
close_and_wait_for_end "$app_pid"
"$check" save.txt $'Will I find love?\r\nSoon?' LOVE
echo "PASS"
