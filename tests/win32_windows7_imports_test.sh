#!/usr/bin/env bash
# Fails when the program's file could not start on Windows 7 SP1: its header
# must name Windows 6.1, and every function it imports must be one that
# Windows 7 SP1 has. Windows' loader refuses to start a program that imports a
# function its DLL lacks, so a newer call must be looked up as the program runs.
# Usage: win32_windows7_imports_test.sh PROGRAM.EXE ALLOWED_IMPORTS
set -euo pipefail
program=$1 allowed=$2
headers=$(x86_64-w64-mingw32-objdump -p "$program")
status=0

for field in MajorSubsystemVersion MinorSubsystemVersion MajorOSystemVersion MinorOSystemVersion; do
    expected=6
    [[ $field == Minor* ]] && expected=1
    value=$(awk -v f="$field" '$1 == f { print $2 }' <<<"$headers")
    if [ "$value" != "$expected" ]; then
        echo "FAIL: $field is ${value:-missing}, not $expected"
        status=1
    fi
done

# "DLL function" for each import, from the import tables that objdump prints.
imports=$(awk '/DLL Name:/ { dll = $3 }
               dll != "" && /^\t[0-9a-f]+\t +[0-9]+ +[A-Za-z_]/ { print dll, $3 }' <<<"$headers" |
    sort -u)
[ -n "$imports" ] || { echo "FAIL: no imports read from $program"; exit 1; }

# Blank lines and comments are not imports.
unknown=$(comm -23 <(echo "$imports") <(grep -v '^\(#\|$\)' "$allowed" | sort -u))
if [ -n "$unknown" ]; then
    echo "FAIL: imports that are not known to be in Windows 7 SP1:"
    sed 's/^/    /' <<<"$unknown"
    echo "Look each up where Windows 7 has it and add it to $allowed, or look it up at run time."
    status=1
fi
[ "$status" -eq 0 ] && echo "PASS: $(wc -l <<<"$imports") imports, all in Windows 7 SP1"
exit "$status"
