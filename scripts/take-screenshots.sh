#!/usr/bin/env bash
# Makes the README's pictures of the window, run inside a session:
#   scripts/desktop-session.sh --wm openbox scripts/take-screenshots.sh BUILD_DIR
#       after a reading, at Qt's scale factors 1 and 2: docs/window.png and
#       docs/window-scale-2.png
#   scripts/desktop-session.sh --wm metacity scripts/take-screenshots.sh BUILD_DIR
#       after a reading: docs/window-metacity.png
#   scripts/wayland-session.sh weston scripts/take-screenshots.sh BUILD_DIR
#       as it opens (weston has no way to type into a client):
#       docs/window-wayland.png
set -euo pipefail
veldrim=$(cd "$1" && pwd)/app/veldrim
docs=$(cd "$(dirname "$0")/../docs" && pwd)
. "$(dirname "$0")/window-steps.sh"
. "$(dirname "$0")/window-facts.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# A small PNG of at most 256 colours.
save_small() { convert "$1" -strip -colors 256 "PNG8:$docs/$2"; }

if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    "$veldrim" &
    pid=$!
    # The window is painted once its client area's grey covers the desktop.
    window_painted() {
        local lightness
        rm -f wayland-screenshot-*.png
        weston-screenshooter >/dev/null
        lightness=$(convert wayland-screenshot-*.png -format '%[fx:p{900,700}.lightness*100]' info:)
        [ "${lightness%.*}" -ge 80 ]
    }
    wait_until 20 window_painted || true
    save_small wayland-screenshot-*.png window-wayland.png
    kill "$pid"
    wait "$pid" || true
    exit 0
fi

scales=(1)
[ "$VELDRIM_WM" = openbox ] && scales=(1 2)
for scale in "${scales[@]}"; do
    QT_SCALE_FACTOR=$scale "$veldrim" &
    pid=$!
    window=$(find_window "$window_caption")
    xdotool windowactivate --sync "$window"
    xdotool type --delay 20 "Should I take the new job?"
    # Tab to the option group (LOVE), arrow to MONEY, back to SEARCH, press it.
    xdotool key --delay 50 $(tab_keys quest op) Down
    xdotool key --delay 50 $(tab_keys op search) space
    # The picture is final once two in a row are alike (the focus is on
    # SEARCH, so no caret blinks).
    screenshot_when_still shot.png
    name=window.png
    [ "$VELDRIM_WM" = openbox ] || name=window-$VELDRIM_WM.png
    [ "$scale" = 1 ] || name=window-scale-$scale.png
    save_small shot.png "$name"
    xdotool windowactivate --sync "$window" key alt+F4
    wait "$pid"
done
