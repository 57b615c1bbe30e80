#!/usr/bin/env bash
# The Windows build under wine: its tests, then the downloads as a user meets
# them: the zip's files, the installer run silently, the installer and the
# uninstaller refusing while the program runs, the program started as its
# Start menu entry starts it and a reading saved by a plain name, the
# uninstaller, and the installer once more through its pages, asking first
# to close the running program, its last page starting the program. Run inside desktop-session.sh and wine-session.sh, as
# `make test` does. Usage: check-windows.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/window-steps.sh"
. "$root/scripts/window-facts.sh"
step() { echo "==> $*"; }
fail() {
    echo "check-windows: FAILED: $*" >&2
    exit 1
}
work=$(mktemp -d)
trap 'kill ${app_pid:-} ${running_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT
# A folder of the user's as a Unix path: windows_folder %APPDATA%
windows_folder() { winepath -u "$(wine cmd /c echo "$1" | tr -d '\r')"; }

step "Windows tests under wine"
"$root/scripts/run-tests.sh" "$build" -j "$(nproc 2>/dev/null || echo 2)"

installer=$(ls "$build"/veldrim-*-windows-x64.exe)
zip=$(ls "$build"/veldrim-*-windows-x64.zip)
user_files=(veldrim.exe README.txt LICENSE.txt)

step "The zip holds $(printf '%s ' "${user_files[@]}")with Windows' line ends"
mkdir "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$zip")
unpacked=$(ls -d "$work"/zip/*/)
for file in "${user_files[@]}"; do
    [ -f "$unpacked/$file" ] || fail "the zip holds no $file"
done
[ "$(ls "$unpacked" | wc -l)" -eq ${#user_files[@]} ] || fail "the zip holds more: $(ls "$unpacked")"
for text in README.txt LICENSE.txt; do
    if grep -qv $'\r$' "$unpacked/$text"; then
        fail "$text has a line that does not end in CR LF"
    fi
done

# The images of an icon file's or a program's icon, as PNG files in folder $2.
icon_images() {
    mkdir "$2"
    case "$1" in
        *.ico) cp "$1" "$2/icon.ico" ;;
        *) wrestool -x -t 14 "$1" >"$2/icon.ico" ;;
    esac
    icotool -x -o "$2" "$2/icon.ico"
    rm "$2/icon.ico"
}
icon_images "$root/packaging/windows/veldrim.ico" "$work/sun"
same_icon() { diff -r "$work/sun" "$2" >/dev/null || fail "$1 does not show the sun icon"; }
icon_images "$installer" "$work/installer-icon"
same_icon "the installer" "$work/installer-icon"

# Where a user's install goes when the installer is not told otherwise.
install_dir="$(windows_folder %LOCALAPPDATA%)/Programs/VELDRIM"
documents="$(windows_folder %USERPROFILE%)/Documents"
start_menu="$(windows_folder %APPDATA%)/Microsoft/Windows/Start Menu/Programs"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VELDRIM'
rm -rf "$install_dir"
rm -f "$documents/save.txt"

step "Installing $(basename "$installer") silently"
wine "$installer" /S
for file in "${user_files[@]}" Uninstall.exe; do
    [ -f "$install_dir/$file" ] || fail "the installer did not put $file in place"
done
[ -f "$start_menu/VELDRIM.lnk" ] || fail "no Start menu entry"
wine reg query "$uninstall_key" /v UninstallString >/dev/null || fail "the uninstaller is not registered"
# The size in KiB that the list of installed programs shows, within 10 % of
# what the folder holds.
estimated=$(($(wine reg query "$uninstall_key" /v EstimatedSize | tr -d '\r' |
    awk '$1 == "EstimatedSize" { print $3 }')))
actual=$(du -sk --apparent-size "$install_dir" | cut -f1)
[ $((estimated * 10)) -ge $((actual * 9)) ] && [ $((estimated * 10)) -le $((actual * 11)) ] ||
    fail "EstimatedSize is $estimated KiB; the install folder holds $actual KiB"
icon_images "$install_dir/Uninstall.exe" "$work/uninstaller-icon"
same_icon "the uninstaller" "$work/uninstaller-icon"

# What the install put in place: its files' bytes, the Start menu entry and
# the registry entry.
install_state() {
    (cd "$install_dir" && sha256sum -- *)
    ls "$start_menu/VELDRIM.lnk"
    wine reg query "$uninstall_key" | tr -d '\r' | sort
}
# Runs installer or uninstaller $2 silently, with arguments $3..., while
# VELDRIM runs, and fails unless it ends with status 3, says why and changes
# nothing ($1 names it).
refused_while_running() {
    local what=$1 program=$2 status=0
    shift 2
    install_state >"$work/before"
    wine "$program" /S "$@" 2>"$work/said" || status=$?
    [ "$status" -eq 3 ] || fail "the $what ended with status $status, not 3, while VELDRIM ran"
    grep -q "VELDRIM is running" "$work/said" || fail "the $what did not say that VELDRIM runs"
    install_state >"$work/after"
    diff "$work/before" "$work/after" >&2 || fail "the $what changed the install while VELDRIM ran"
}

step "While VELDRIM runs, the installer and the uninstaller refuse, and change nothing"
wine "$install_dir/veldrim.exe" &
app_pid=$!
running=$(find_window "$window_caption")
refused_while_running installer "$installer"
# Told the folder it uninstalls (last), the uninstaller runs where it is
# instead of handing over to a copy of itself, and so its status is the one
# to see.
refused_while_running uninstaller "$install_dir/Uninstall.exe" "_?=$(winepath -w "$install_dir")"
point_at_wine_window "$running" || fail "the pointer did not reach the window"
close_and_wait_for_end "$app_pid" || fail "VELDRIM ended with status $?"
step "Closed, it installs over the install"
wine "$installer" /S 2>"$work/said" || fail "the installer ended with status $? once VELDRIM was closed"
install_state >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "installing once more changed the install"

# In the program's window: a reading of LOVE saved by the plain name the
# window starts with; then the window closed. Fails unless the reading is in
# Documents\save.txt, which it then removes.
save_a_reading_into_documents() {
    point_at_wine_window "$(find_window "$window_caption")"
    wine "$build/tests/find_window.exe" "$window_caption" focused >/dev/null ||
        fail "the question box never had the focus"
    xdotool type --delay 30 "Where does this go?"
    # LOVE, SEARCH, then SAVE TEXT FILE, as in the keyboard session.
    xdotool key --delay 80 $(tab_keys quest op) space
    xdotool key --delay 80 $(tab_keys op search) space
    xdotool key --delay 80 $(tab_keys search sv) space
    wait_until 10 test -e "$documents/save.txt" || fail "no save.txt in Documents"
    [ ! -e "$install_dir/save.txt" ] || fail "the save landed in the install folder"
    xdotool key alt+F4
    (cd "$documents" && wine "$build/tests/journal_record_check.exe" save.txt \
        "Where does this go?" LOVE) || fail "Documents\\save.txt does not hold the reading"
    rm "$documents/save.txt"
}

step "A reading saved by a plain name from the program started as its Start menu entry starts it"
wine "$build/tests/win32_start_shortcut.exe" "$(winepath -w "$start_menu/VELDRIM.lnk")" \
    >"$work/started" &
app_pid=$!
save_a_reading_into_documents
wait "$app_pid" || fail "the installed program ended with status $?"
started_in=$(sed -n 's/^working folder: //p' "$work/started" | tr -d '\r')
[ "$(winepath -u "$started_in")" -ef "$documents" ] ||
    fail "the Start menu entry starts the program in \"$started_in\", not in Documents"
# A journal of the user's, which the uninstaller must leave.
echo "the user's" >"$documents/save.txt"

step "Uninstalling"
# The uninstaller copies itself away and returns at once; wait for it.
wine "$install_dir/Uninstall.exe" /S
wait_until 10 test ! -e "$install_dir" || fail "the uninstaller left $install_dir behind"
[ ! -e "$start_menu/VELDRIM.lnk" ] || fail "the uninstaller left the Start menu entry"
if wine reg query "$uninstall_key" >/dev/null 2>&1; then
    fail "the uninstaller left its registry entry"
fi
[ -f "$documents/save.txt" ] || fail "the uninstaller removed the user's journal"
rm "$documents/save.txt"

step "Installing through the installer's pages, and \"Run VELDRIM\" on the last"
# Whether the screen now differs from picture $1.
screen_differs_from() {
    import -window root "$work/now.png"
    ! compare -metric AE "$1" "$work/now.png" null: 2>/dev/null
}
# Presses Return on the page shown, once it is drawn whole, and waits for the
# next page to show.
next_page() {
    screenshot_when_still "$work/page.png"
    xdotool key Return
    wait_until 10 screen_differs_from "$work/page.png" || fail "the installer stayed on a page"
}
# (The installer's windows going meanwhile make xdotool complain.)
veldrim_shown() { xdotool search --onlyvisible --name "^$window_caption\$" >/dev/null 2>&1; }
# First with VELDRIM running, the zip's copy: the installer asks to close it,
# and goes on when it is closed and Retry chosen.
wine "$unpacked/veldrim.exe" &
running_pid=$!
find_window "$window_caption" >/dev/null || fail "the zip's VELDRIM did not start"
wine "$installer" &
app_pid=$!
# The windows captioned "VELDRIM Setup": its question, a message box, or its
# pages, which are much taller.
setup_height() { xwininfo -id "$(find_window "VELDRIM Setup")" | awk '/Height:/ { print $2 }'; }
setup_shows_pages() { [ "$(setup_height)" -gt 200 ]; }
[ "$(setup_height)" -le 200 ] || fail "the installer did not ask to close VELDRIM"
# Closed as the close button closes it.
wine taskkill /im veldrim.exe >/dev/null
wait "$running_pid" || fail "the zip's VELDRIM ended with status $?"
xdotool key Return
wait_until 10 setup_shows_pages || fail "Retry did not bring the installer's pages"
# Keys go where the pointer is: inside the installer's small window, on its
# picture, away from its buttons.
setup=$(find_window "VELDRIM Setup")
xdotool mousemove --window "$setup" 60 100
wait_until 5 pointer_over "$setup" || fail "the pointer did not reach the installer"
next_page # Welcome
next_page # License
next_page # Install
wait_until 30 wine reg query "$uninstall_key" /v EstimatedSize >/dev/null 2>&1 ||
    fail "the installer did not finish installing"
# The last page follows by itself; Finish, with "Run VELDRIM" ticked.
for _ in $(seq 10); do
    screenshot_when_still "$work/page.png"
    xdotool key Return
    wait_until 2 veldrim_shown && break
done
wait "$app_pid" || fail "the installer ended with status $?"
veldrim_shown || fail "the installer's last page did not start VELDRIM"
save_a_reading_into_documents
wine "$install_dir/Uninstall.exe" /S
wait_until 10 test ! -e "$install_dir" || fail "the uninstaller left $install_dir behind"

step "Windows checks passed"
