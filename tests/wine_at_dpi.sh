#!/usr/bin/env bash
# Runs a command with wine's screens at another density, and puts the usual
# 96 dots per inch back afterwards. Runs inside a wine session.
# Usage: wine_at_dpi.sh DOTS_PER_INCH COMMAND [ARGS...], for example
#   wine_at_dpi.sh 144 wine PROGRAM.EXE
set -euo pipefail
dpi=$1
shift
key='HKCU\Control Panel\Desktop'
trap 'wine reg delete "$key" /v LogPixels /f >/dev/null 2>&1 || true' EXIT
wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
"$@"
