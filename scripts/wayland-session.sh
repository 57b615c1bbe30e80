#!/usr/bin/env bash
# Runs a command as a client of a fresh headless Wayland compositor, then ends
# the compositor, its bus and whatever the command left running. The command
# sees WAYLAND_DISPLAY and Qt's wayland platform, and no X display. Exits 77
# (a skip to CTest) when the compositor is not installed or does not start.
# Usage: wayland-session.sh weston|mutter|kwin_wayland|sway|sway-floating COMMAND [ARGS...]
#   weston: headless, with its desktop shell and panel, pixman rendering and
#           the debug protocol on, so weston-screenshooter can take pictures
#           (with ImageMagick, to see when the panel is up).
#   mutter: headless, one 1280x1024 virtual monitor, no Xwayland, on a
#           session bus of its own.
#   kwin_wayland: KDE Plasma's compositor on one 1280x1024 virtual output, on
#           a session bus of its own. Debian's binary carries file
#           capabilities that a container may refuse to run, and KWin loads
#           its own Qt platform only into a program named kwin_wayland: a
#           plain copy of that name runs.
#   sway:   the tiling compositor, headless at 1280x1024 with its default
#           tiling and title bars and no bar. It refuses to run as root, so
#           under root it runs as nobody; its socket is handed to the command
#           by path, and its IPC socket in SWAYSOCK, for swaymsg.
#   sway-floating: sway with a user's rule that floats the program's window.
set -euo pipefail
here=$(dirname "$0")
. "$here/process-groups.sh"
. "$here/session-bus.sh"
compositor=$1
shift

case "$compositor" in
    weston | mutter | sway) package=$compositor ;;
    sway-floating)
        package=sway compositor=sway
        rule='for_window [app_id="org.veldrim.veldrim"] floating enable'
        ;;
    kwin_wayland) package=kwin-wayland ;;
    *) echo "unknown compositor: $compositor" >&2; exit 2 ;;
esac
if ! command -v "$compositor" >/dev/null; then
    echo "SKIP: $compositor is not installed (Debian package $package)"
    exit 77
fi

open_session
unset DISPLAY
socket=wayland-veldrim
log=$session/$compositor.log

case "$compositor" in
    weston)
        start_group weston --no-config --backend=headless-backend.so --use-pixman --width=1280 \
            --height=1024 --socket="$socket" --debug --log="$log" >/dev/null 2>&1
        ;;
    mutter)
        start_session_bus "$session/bus"
        start_group mutter --headless --wayland --no-x11 --virtual-monitor 1280x1024 \
            --wayland-display "$socket" >"$log" 2>&1
        ;;
    kwin_wayland)
        start_session_bus "$session/bus"
        mkdir "$session/kwin"
        cp "$(command -v kwin_wayland)" "$session/kwin/kwin_wayland"
        start_group "$session/kwin/kwin_wayland" --virtual --width 1280 --height 1024 \
            --socket "$socket" --no-lockscreen --no-global-shortcuts >"$log" 2>&1
        ;;
    sway)
        sway_home=$session/sway
        mkdir -m 700 "$sway_home" "$sway_home/runtime"
        printf '%s\n' 'output HEADLESS-1 resolution 1280x1024' "${rule:-}" >"$sway_home/config"
        sway_command=(sway --config "$sway_home/config")
        if [ "$(id -u)" -eq 0 ]; then
            # It refuses to run as root: it runs as nobody, in a home and
            # runtime directory that nobody owns, inside the session's
            # directory, which nobody may pass through.
            chmod 711 "$session"
            chown -R nobody:nogroup "$sway_home"
            sway_command=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${sway_command[@]}")
        fi
        XDG_RUNTIME_DIR=$sway_home/runtime HOME=$sway_home WLR_BACKENDS=headless \
            WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
            start_group "${sway_command[@]}" >"$log" 2>&1
        ;;
esac
compositor_pid=$group_pid
socket_path=$XDG_RUNTIME_DIR/$socket
if [ "$compositor" = sway ]; then
    socket_path=$sway_home/runtime/wayland-1
fi
if ! wait_for_part 30 "$compositor_pid" test -S "$socket_path"; then
    echo "SKIP: $compositor did not start:"
    cat "$log"
    exit 77
fi
export WAYLAND_DISPLAY=$socket_path QT_QPA_PLATFORM=wayland
if [ "$compositor" = sway ]; then
    sway_ipc_socket() { find "$sway_home/runtime" -name 'sway-ipc.*.sock' | grep -q .; }
    wait_until 5 sway_ipc_socket || true
    SWAYSOCK=$(find "$sway_home/runtime" -name 'sway-ipc.*.sock' | head -n1)
    export SWAYSOCK
fi

# weston's desktop shell starts as a client of its own; a window maximized
# before its panel shows would be sized without it. The panel is up once the
# screen's top edge is no longer black.
panel_shows() {
    local panel
    rm -f "$shots"/*.png
    (cd "$shots" && weston-screenshooter >/dev/null 2>&1) || true
    panel=$(convert "$shots"/*.png -format '%[fx:p{640,16}.lightness]' info: 2>/dev/null || echo 0)
    [ "$panel" != 0 ]
}
if [ "$compositor" = weston ]; then
    shots=$session/shots
    mkdir "$shots"
    . "$here/window-steps.sh"
    wait_until 5 panel_shows || { echo "weston's panel did not show" >&2; exit 1; }
fi

run_session_command "$@"
