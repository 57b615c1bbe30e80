#!/usr/bin/env bash
# Runs a command with wine saying it is another version of Windows, and puts
# wine's own version back afterwards. Runs inside a wine session.
# Usage: wine_as_windows.sh win7|win81|win10 COMMAND [ARGS...], for example
#   wine_as_windows.sh win7 wine PROGRAM.EXE
set -euo pipefail
version=$1
shift
key='HKCU\Software\Wine'
trap 'wine reg delete "$key" /v Version /f >/dev/null 2>&1 || true' EXIT
wine reg add "$key" /v Version /d "$version" /f >/dev/null 2>&1
"$@"
