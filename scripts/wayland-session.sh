#!/usr/bin/env bash
# Runs a command as a client of a fresh headless Wayland compositor, then takes
# the compositor down again. The command sees WAYLAND_DISPLAY and Qt's wayland
# platform, and no X display. Exits 77 (a skip to CTest) when the compositor
# is not installed.
# Usage: wayland-session.sh weston|mutter COMMAND [ARGS...]
#   weston: headless, with its desktop shell and panel, pixman rendering and
#           the debug protocol on, so weston-screenshooter can take pictures
#           (with ImageMagick, to see when the panel is up).
#   mutter: headless, one 1280x1024 virtual monitor, no Xwayland.
set -euo pipefail
compositor=$1
shift

if ! command -v "$compositor" >/dev/null; then
    echo "SKIP: $compositor is not installed (Debian package $compositor)"
    exit 77
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
cleanup() {
    [ -n "${compositor_pid:-}" ] && kill "$compositor_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime
unset DISPLAY
socket=wayland-veldrim
log=$runtime/$compositor.log

case "$compositor" in
    weston)
        weston --no-config --backend=headless-backend.so --use-pixman --width=1280 \
            --height=1024 --socket="$socket" --debug --log="$log" >/dev/null 2>&1 &
        ;;
    mutter)
        # mutter wants a session bus of its own.
        dbus-run-session -- mutter --headless --wayland --no-x11 --virtual-monitor 1280x1024 \
            --wayland-display "$socket" >"$log" 2>&1 &
        ;;
    *) echo "unknown compositor: $compositor" >&2; exit 2 ;;
esac
compositor_pid=$!
for _ in $(seq 200); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$compositor_pid" 2>/dev/null || break
    sleep 0.05
done
[ -S "$runtime/$socket" ] || { echo "$compositor did not start:" >&2; cat "$log" >&2; exit 1; }
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland

# weston's desktop shell starts as a client of its own; a window maximized
# before its panel shows would be sized without it. The panel is up once the
# screen's top edge is no longer black.
if [ "$compositor" = weston ]; then
    shots=$runtime/shots
    mkdir "$shots"
    for _ in $(seq 100); do
        rm -f "$shots"/*.png
        (cd "$shots" && weston-screenshooter >/dev/null 2>&1) || true
        panel=$(convert "$shots"/*.png -format '%[fx:p{640,16}.lightness]' info: 2>/dev/null || echo 0)
        [ "$panel" != 0 ] && break
        sleep 0.05
    done
    [ "$panel" != 0 ] || { echo "weston's panel did not show" >&2; exit 1; }
fi

"$@"
