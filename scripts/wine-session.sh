#!/usr/bin/env bash
# Runs a command with wine set up in a private prefix of the build tree: its
# own fonts (a new prefix has none), a virtual desktop for windows to live in,
# and one persistent wine server for the whole command, ended here again.
# Usage: wine-session.sh PREFIX_DIR COMMAND [ARGS...]
# Windows programs in COMMAND need an X display: run this under
# desktop-session.sh.
set -euo pipefail

WINEPREFIX=$(realpath -m "$1")
shift
export WINEPREFIX WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and their installers would ask.
# No winemenubuilder: it would write menu entries and file associations for
# the prefix's programs into the real home.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

end_wine_server() { wineserver -k 2>/dev/null || true; }
trap end_wine_server EXIT

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
    wineserver -w
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    # Every window opens inside one 1280 x 1024 virtual desktop, where
    # maximizing works without a window manager's help.
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
    wineserver -w
fi

# Wine links the user's Documents, Desktop and the like to the Unix home:
# make them folders of the prefix, so that what a test saves there stays in
# the build tree.
for folder in "$WINEPREFIX"/drive_c/users/*/*; do
    if [ -L "$folder" ]; then
        rm "$folder"
        mkdir "$folder"
    fi
done

# Kept up until this script ends it, so that each wine program starts fast.
wineserver -p
# The first program to start brings up the virtual desktop, which outlives
# it and keeps whatever output it was given open: give it none, so that a
# caller reading a program's output is not left waiting for the desktop.
wine cmd /c exit >/dev/null 2>&1 </dev/null
"$@"
