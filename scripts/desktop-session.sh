#!/usr/bin/env bash
# Runs a command on a fresh X server (Xvfb) with a window manager, then takes
# both down again. The command sees the manager's name in VELDRIM_WM.
# Usage: desktop-session.sh [--wm openbox|metacity] COMMAND [ARGS...]
# (openbox by default). Exits 77 (a skip to CTest) when the manager is not
# installed.
set -euo pipefail
wm=openbox
if [ "${1:-}" = --wm ]; then
    wm=$2
    shift 2
fi
case "$wm" in
    openbox | metacity) ;;
    *) echo "unknown window manager: $wm" >&2; exit 2 ;;
esac
if ! command -v "$wm" >/dev/null; then
    echo "SKIP: $wm is not installed (Debian package $wm)"
    exit 77
fi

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

if [ "$wm" = metacity ]; then
    # Without a compositor, so that frames are drawn as on a plain X server.
    metacity --replace --no-composite >/dev/null 2>&1 &
else
    openbox >/dev/null 2>&1 &
fi
wm_pid=$!
# The manager is up once it has announced itself on the root window.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "$wm did not start" >&2; exit 1; }
export VELDRIM_WM=$wm

"$@"
