#!/usr/bin/env bash
# On a screen of two monitors side by side: the window opens maximized on the
# monitor the pointer is on, its frame filling that monitor's work area, and
# where the manager restores a window of fixed size (metacity), it is
# restored centred on that monitor. Run by desktop-session.sh with
# --monitors 2, which names the manager in VELDRIM_WM.
# Usage: monitors_session_test.sh VELDRIM
set -euo pipefail
veldrim=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/window-steps.sh"
. "$here/../scripts/window-facts.sh"
. "$here/window_geometry.sh"

restore=$(fixed_size_restored "$VELDRIM_WM") || { echo "no expectations for $VELDRIM_WM"; exit 2; }

work=$(mktemp -d)
trap 'kill "${app_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

# Each monitor as "x y width height" (xrandr lists WIDTH/MMxHEIGHT/MM+X+Y).
mapfile -t monitors < <(xrandr --listmonitors |
    awk 'NR > 1 { split($3, g, /[\/x+]/); print g[5], g[6], g[1], g[3] }')
[ "${#monitors[@]}" -eq 2 ] || fail "not two monitors: $(xrandr --listmonitors)"

# Where monitor "$1" meets the desktop's work area.
work_area_on() {
    local x y w h ax ay aw ah
    read -r x y w h <<<"$1"
    # One area for each desktop: the first is the one the session shows.
    read -r ax ay aw ah _ < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')
    awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v ax="$ax" -v ay="$ay" -v aw="$aw" -v ah="$ah" '
        function max(a, b) { return a > b ? a : b } function min(a, b) { return a < b ? a : b }
        END { l = max(x, ax); t = max(y, ay); print l, t, min(x + w, ax + aw) - l, min(y + h, ay + ah) - t }' </dev/null
}
frame_is() { [ "$(frame_of "$window")" = "$1" ]; }

for monitor in "${monitors[@]}"; do
    read -r x y w h <<<"$monitor"
    area=$(work_area_on "$monitor")
    xdotool mousemove $((x + w / 2)) $((y + h / 2))
    "$veldrim" &
    app_pid=$!
    window=$(find_window "$window_caption")
    wait_until 10 frame_is "$area" ||
        fail "pointer on $monitor: the frame $(frame_of "$window") does not fill the work area $area"
    echo "pointer on the monitor $monitor: frame $(frame_of "$window")"
    wait_until 5 size_fixed "$window" || fail "the window's size is not fixed"
    if [ "$restore" = yes ]; then
        # At once, as soon as the window is held: a user's restore is followed
        # however soon it comes, told apart from the manager's own dropping of
        # the state as it reads the hold (openbox's) by what the manager does.
        wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
        # shellcheck disable=SC2086
        wait_until 10 restored_centred "$window" $area ||
            fail "restored, the window is $(client_size "$window") with its frame at $(frame_of "$window"), not centred on $area"
        echo "restored: frame $(frame_of "$window")"
    fi
    xdotool windowactivate --sync "$window"
    close_and_wait_for_end "$app_pid"
done
echo "PASS"
