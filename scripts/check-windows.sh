#!/usr/bin/env bash
# The Windows build under wine: its tests, then the installer as a user runs
# it (silently), the installed program started and closed, and the
# uninstaller. Run inside desktop-session.sh and wine-session.sh, as
# `make test` does. Usage: check-windows.sh BUILD_DIR
set -euo pipefail
. "$(dirname "$0")/window-facts.sh"

build=$(cd "$1" && pwd)
step() { echo "==> $*"; }
fail() {
    echo "check-windows: FAILED: $*" >&2
    exit 1
}

step "Windows tests under wine"
ctest --test-dir "$build" --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"

installer=$(ls "$build"/veldrim-*-windows-x64.exe)
find_window="$build/tests/find_window.exe"
# Where a user's install goes when the installer is not told otherwise.
install_dir=$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% | tr -d '\r')\Programs\VELDRIM")
rm -rf "$install_dir"

step "Installing $(basename "$installer") silently"
wine "$installer" /S
for file in veldrim.exe README.md LICENSE Uninstall.exe; do
    [ -f "$install_dir/$file" ] || fail "the installer did not put $file in place"
done
start_menu=$(winepath -u "$(wine cmd /c echo %APPDATA% | tr -d '\r')")/Microsoft/Windows/Start\ Menu/Programs
[ -f "$start_menu/VELDRIM.lnk" ] || fail "no Start menu entry"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VELDRIM' \
    /v UninstallString >/dev/null || fail "the uninstaller is not registered"

step "Starting the installed program and closing its window"
wine "$install_dir/veldrim.exe" &
app_pid=$!
wine "$find_window" "$window_caption" close || fail "the installed program showed no window"
wait "$app_pid" || fail "the installed program ended with status $?"

step "Uninstalling"
# The uninstaller copies itself away and returns at once; wait for it.
wine "$install_dir/Uninstall.exe" /S
for _ in $(seq 100); do
    [ -e "$install_dir" ] || break
    sleep 0.1
done
[ ! -e "$install_dir" ] || fail "the uninstaller left $install_dir behind"
[ ! -e "$start_menu/VELDRIM.lnk" ] || fail "the uninstaller left the Start menu entry"
if wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VELDRIM' >/dev/null 2>&1; then
    fail "the uninstaller left its registry entry"
fi
step "Windows checks passed"
