#!/usr/bin/env bash
# Runs a command on a fresh X server (Xvfb) with a session bus and a window
# manager, then ends all of them and whatever the command left running. The
# command sees the manager's name in VELDRIM_WM.
# Usage: desktop-session.sh [--wm openbox|metacity|kwin_x11|xfwm4|i3]
#                           [--screen WIDTHxHEIGHT] [--monitors N] COMMAND [ARGS...]
# (openbox, on one 1280x1024 monitor by default; N monitors side by side share
# the screen's width). Exits 77 (a skip to CTest) when the manager is not
# installed or does not start.
set -euo pipefail
here=$(dirname "$0")
. "$here/process-groups.sh"
. "$here/session-bus.sh"

wm=openbox screen=1280x1024 monitors=1
while [[ "${1:-}" =~ ^--(wm|screen|monitors)$ ]]; do
    case "$1" in
        --wm) wm=$2 ;;
        --screen) screen=$2 ;;
        --monitors) monitors=$2 ;;
    esac
    shift 2
done
# Each manager as its desktop starts it, and the Debian package it is in.
case "$wm" in
    openbox) wm_command=(openbox) package=openbox ;;
    # Without a compositor, so that frames are drawn as on a plain X server.
    metacity) wm_command=(metacity --replace --no-composite) package=metacity ;;
    # KDE Plasma's manager, with its own compositor and the Breeze frame.
    kwin_x11) wm_command=(kwin_x11 --replace) package="kwin-x11 kwin-style-breeze" ;;
    # XFCE's; its settings come through the session bus from xfconfd.
    xfwm4) wm_command=(xfwm4 --replace --compositor=off) package=xfwm4 ;;
    # A tiling manager, with its own title bars and no bar.
    i3) wm_command=(i3 -c "$(cd "$here" && pwd)/i3-config") package=i3-wm ;;
    *) echo "unknown window manager: $wm" >&2; exit 2 ;;
esac
if ! command -v "${wm_command[0]}" >/dev/null; then
    echo "SKIP: $wm is not installed (Debian package $package)"
    exit 77
fi

session=$(mktemp -d)
chmod 700 "$session"
mark_session "$session"
cleanup() {
    end_groups
    rm -rf "$session"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP
# Nothing of the machine's own settings or runtime files.
export XDG_RUNTIME_DIR=$session/runtime XDG_CONFIG_HOME=$session/config
mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"

start_group Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$session/display" \
    >/dev/null 2>&1
for _ in $(seq 400); do
    [ -s "$session/display" ] && break
    sleep 0.05
done
[ -s "$session/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$session/display")"
unset WAYLAND_DISPLAY

start_session_bus "$session/bus"

start_group "${wm_command[@]}" >"$session/wm.log" 2>&1
wm_pid=$group_pid
# The manager is up once it has announced itself on the root window.
for _ in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.05
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; then
    echo "SKIP: $wm did not start:"
    cat "$session/wm.log"
    exit 77
fi
# Set once the manager holds the display open: the server forgets them when
# its last client leaves.
if [ "$monitors" -gt 1 ]; then
    width=$((${screen%x*} / monitors)) height=${screen#*x}
    for ((i = 0; i < monitors; ++i)); do
        # Sizes in millimetres at 96 dots per inch.
        size="$width/$((width * 254 / 960))x$height/$((height * 254 / 960))"
        output=none
        [ "$i" -gt 0 ] || output=$(xrandr | awk '/ connected/ {print $1; exit}')
        xrandr --setmonitor "monitor$i" "$size+$((i * width))+0" "$output" >/dev/null
    done
fi

export VELDRIM_WM=$wm

# The command too runs in a group of its own, so that whatever it leaves
# behind, when it fails, ends with it.
start_group "$@"
status=0
wait "$group_pid" || status=$?
exit "$status"
