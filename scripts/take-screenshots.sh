#!/usr/bin/env bash
# Makes the README's pictures of the window after a reading, at Qt's scale
# factors 1 and 2. Usage: scripts/desktop-session.sh scripts/take-screenshots.sh BUILD_DIR
set -euo pipefail
veldrim=$(cd "$1" && pwd)/app/veldrim
docs=$(cd "$(dirname "$0")/../docs" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

for scale in 1 2; do
    QT_SCALE_FACTOR=$scale "$veldrim" &
    pid=$!
    window=$(xdotool search --sync --onlyvisible --name "^Tamsett's VELDRIM$" | head -n1)
    sleep 0.5
    xdotool type --delay 20 "Should I take the new job?"
    # Tab to the option group (LOVE), arrow to MONEY, back to SEARCH, press it.
    xdotool key --delay 50 Tab Tab Tab Tab Tab Tab Down
    xdotool key --delay 50 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
    sleep 0.5
    name=window.png
    [ "$scale" = 1 ] || name=window-scale-$scale.png
    import -window root "$docs/$name"
    xdotool windowactivate --sync "$window" key alt+F4
    wait "$pid"
done
