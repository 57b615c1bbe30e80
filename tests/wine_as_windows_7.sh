#!/usr/bin/env bash
# Runs a command with wine saying it is Windows 7, and puts wine's own
# version back afterwards. Runs inside a wine session.
# Usage: wine_as_windows_7.sh COMMAND [ARGS...], for example
#   wine_as_windows_7.sh wine PROGRAM.EXE
set -euo pipefail
key='HKCU\Software\Wine'
trap 'wine reg delete "$key" /v Version /f >/dev/null 2>&1 || true' EXIT
wine reg add "$key" /v Version /d win7 /f >/dev/null 2>&1
"$@"
