#!/usr/bin/env bash
# On a screen too small for the window at a large scale: its frame fits the
# work area with the title bar on the screen, maximized and, where the
# manager restores a window of fixed size (metacity), restored too. Run by
# desktop-session.sh, which names the manager in VELDRIM_WM.
# Usage: small_screen_session_test.sh VELDRIM SCALE
set -euo pipefail
veldrim=$1 scale=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/window-steps.sh"
. "$here/../scripts/window-facts.sh"
. "$here/window_geometry.sh"

restore=$(fixed_size_restored "$VELDRIM_WM") || { echo "no expectations for $VELDRIM_WM"; exit 2; }

work=$(mktemp -d)
trap 'kill "${app_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

# One area for each desktop: the first is the one the session shows.
read -r area_x area_y area_width area_height _ < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')
# Inside the work area, give or take the pixel that rounding a scaled frame
# leaves, with the title bar on the screen.
frame_fits() {
    local x y width height
    read -r x y width height < <(frame_of "$window")
    [ "$y" -ge "$area_y" ] && [ "$x" -ge $((area_x - 1)) ] &&
        [ $((x + width)) -le $((area_x + area_width + 1)) ] &&
        [ $((y + height)) -le $((area_y + area_height + 1)) ]
}

QT_SCALE_FACTOR=$scale "$veldrim" &
app_pid=$!
window=$(find_window "$window_caption")
# Held: its size hints fix one size (at a fractional scale the manager may
# give the client a pixel more, rounding it to Qt's resize steps).
held() {
    local hints
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    [ -n "$(sed -n 's/.*minimum size: //p' <<<"$hints")" ] &&
        [ "$(sed -n 's/.*minimum size: //p' <<<"$hints")" = "$(sed -n 's/.*maximum size: //p' <<<"$hints")" ]
}
wait_until 5 held || fail "the window's size is not fixed: $(xprop -id "$window" WM_NORMAL_HINTS)"
wait_until 5 frame_fits ||
    fail "the frame $(frame_of "$window") does not fit the work area $area_x $area_y $area_width $area_height"
echo "frame: $(frame_of "$window")"
if [ "$restore" = yes ]; then
    # At once, as soon as the window is held: a user's restore is followed
    # however soon it comes, told apart from the manager's own dropping of
    # the state as it reads the hold (openbox's) by what the manager does.
    wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
    # Restored it may be as large as it was: as much as the work area holds.
    restored() { ! xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED && held; }
    wait_until 10 restored || fail "un-maximizing did not restore the window"
    wait_until 5 frame_fits || fail "restored, the frame $(frame_of "$window") does not fit the work area"
    echo "restored: frame $(frame_of "$window")"
fi
xdotool windowactivate --sync "$window"
close_and_wait_for_end "$app_pid"
echo "PASS"
