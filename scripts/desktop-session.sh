#!/usr/bin/env bash
# Runs a command on a fresh X server (Xvfb) with a session bus and a window
# manager, then ends all of them and whatever the command left running. The
# command sees the manager's name in VELDRIM_WM.
# Usage: desktop-session.sh [--wm MANAGER] [--screen WIDTHxHEIGHT] [--monitors N]
#                           COMMAND [ARGS...]
# with a manager of scripts/window-managers (openbox, on one 1280x1024 monitor
# by default; N monitors side by side share the screen's width), or with
# "none", on a bare X server. Exits 77 (a skip to CTest) when the manager is
# not installed or does not start.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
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
wm_command=()
while IFS='|' read -r name package command; do
    if [ "$name" = "$wm" ]; then
        read -ra wm_command <<<"$command"
        wm_command=("${wm_command[@]//@HERE@/$here}")
        break
    fi
done < <(grep -v '^#' "$here/window-managers")
# Without a manager, a client that only watches the root window stands in
# for one, so that the session has a part to wait on.
[ "$wm" != none ] || wm_command=(xprop -root -spy) package=x11-utils
if [ ${#wm_command[@]} -eq 0 ]; then
    echo "unknown window manager: $wm" >&2
    exit 2
fi
if ! command -v "${wm_command[0]}" >/dev/null; then
    echo "SKIP: $wm is not installed (Debian package $package)"
    exit 77
fi

open_session

# Without -noreset the server resets each time its last client leaves, as
# each look for the manager below does, and a client connecting meanwhile
# (the manager itself, now and then, on a busy machine) is refused.
start_group Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$session/display" \
    >/dev/null 2>&1
wait_for_part 20 "$group_pid" test -s "$session/display" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$session/display")"
unset WAYLAND_DISPLAY

start_session_bus "$session/bus"

# The manager is up once it has announced itself on the root window.
wm_announced() {
    [ "$wm" = none ] || xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
start_group "${wm_command[@]}" >"$session/wm.log" 2>&1
if ! wait_for_part 30 "$group_pid" wm_announced; then
    echo "SKIP: $wm did not start:"
    cat "$session/wm.log"
    exit 77
fi
# Monitors side by side, set once the manager is up.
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

run_session_command "$@"
