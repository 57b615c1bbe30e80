#!/usr/bin/env bash
# Runs a command on a fresh X server (Xvfb) with a session bus and a window
# manager, then ends all of them and whatever the command left running. The
# command sees the manager's name in VELDRIM_WM.
# Usage: desktop-session.sh [--wm MANAGER] COMMAND [ARGS...], with a manager
# of scripts/window-managers (openbox by default). Exits 77 (a skip to CTest)
# when the manager is not installed or does not start.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/process-groups.sh"
. "$here/session-bus.sh"

wm=openbox
if [ "${1:-}" = --wm ]; then
    wm=$2
    shift 2
fi
wm_command=()
while IFS='|' read -r name package command; do
    if [ "$name" = "$wm" ]; then
        read -ra wm_command <<<"$command"
        wm_command=("${wm_command[@]//@HERE@/$here}")
        break
    fi
done < <(grep -v '^#' "$here/window-managers")
if [ ${#wm_command[@]} -eq 0 ]; then
    echo "unknown window manager: $wm" >&2
    exit 2
fi
if ! command -v "${wm_command[0]}" >/dev/null; then
    echo "SKIP: $wm is not installed (Debian package $package)"
    exit 77
fi

open_session

start_group Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$session/display" \
    >/dev/null 2>&1
wait_for_part 20 "$group_pid" test -s "$session/display" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$session/display")"
unset WAYLAND_DISPLAY

start_session_bus "$session/bus"

# The manager is up once it has announced itself on the root window.
wm_announced() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
start_group "${wm_command[@]}" >"$session/wm.log" 2>&1
if ! wait_for_part 30 "$group_pid" wm_announced; then
    echo "SKIP: $wm did not start:"
    cat "$session/wm.log"
    exit 77
fi
export VELDRIM_WM=$wm

run_session_command "$@"
