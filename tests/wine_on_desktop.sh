#!/usr/bin/env bash
# Runs a Windows program in a virtual desktop of its own, of another size than
# the session's, which ends with the program. Runs inside a wine session.
# Wine's explorer does not hand on the program's exit status: read its output.
# Usage: wine_on_desktop.sh WIDTHxHEIGHT PROGRAM.EXE [ARGS...], for example
#   wine_on_desktop.sh 1024x768 PROGRAM.EXE
set -euo pipefail
size=$1
shift
wine explorer "/desktop=veldrim-$size,$size" "$@"
