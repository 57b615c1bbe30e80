#!/usr/bin/env bash
# Runs a command on a fresh X server (Xvfb) with the openbox window manager,
# then takes both down again. Usage: desktop-session.sh COMMAND [ARGS...]
set -euo pipefail

display_fd_file=$(mktemp)
cleanup() {
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -f "$display_fd_file"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_fd_file" >/dev/null 2>&1 &
x_pid=$!
for _ in $(seq 100); do
    [ -s "$display_fd_file" ] && break
    sleep 0.05
done
[ -s "$display_fd_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$display_fd_file")"

openbox >/dev/null 2>&1 &
wm_pid=$!
# The manager is up once it has announced itself on the root window.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox did not start" >&2; exit 1; }

"$@"
