#!/usr/bin/env bash
# Runs CTest in a build tree, with the output of each test that fails, and
# then names each test that skipped with the reason it gave, so that a skip is
# seen where the run is read and not only in the test log. Exits as CTest did.
# Usage: run-tests.sh BUILD_DIR [CTEST_OPTIONS...]
set -uo pipefail
build=$(cd "$1" && pwd) || exit 2
shift
report=$build/Testing/run-tests.xml
rm -f "$report"
(cd "$build" && ctest --output-on-failure --output-junit "$report" "$@")
status=$?
[ -f "$report" ] || exit "$status"

# Each skipped case of the report with its reason: a script's "SKIP: ..."
# line, Qt Test's "SKIP   : ..." line, or the line after GoogleTest's
# "...: Skipped"; failing those, the output's last line. A Qt Test program
# that passed can have skipped some of its functions: each of their
# "SKIP   : ..." lines is named too.
awk '
    function unescape(text) {
        gsub(/&lt;/, "<", text); gsub(/&gt;/, ">", text); gsub(/&quot;/, "\"", text)
        gsub(/&apos;/, "\047", text); gsub(/&amp;/, "\\&", text)
        return text
    }
    function finish() {
        if (name == "") return
        if (reason == "") reason = last
        printf "  %s: %s\n", name, reason
        ++skipped
        name = ""
    }
    /<testcase / {
        finish()
        reading = partly = reading_partly = 0
        case_name = $0
        sub(/.*<testcase name="/, "", case_name)
        sub(/".*/, "", case_name)
        case_name = unescape(case_name)
        if ($0 ~ /status="notrun"/) {
            name = case_name
            reason = last = ""
            after_skipped = 0
        } else if ($0 ~ /status="run"/) {
            partly = 1
        }
        next
    }
    partly && /<system-out>/ { reading_partly = 1 }
    partly && reading_partly {
        if (unescape($0) ~ /^SKIP +:/) {
            line = unescape($0)
            sub(/.*<system-out>/, "", line)
            printf "  %s, in part: %s\n", case_name, line
            ++skipped
        }
        if ($0 ~ /<\/system-out>/) reading_partly = partly = 0
        next
    }
    name != "" && /<system-out>/ { reading = 1; sub(/.*<system-out>/, "") }
    name != "" && reading {
        done = sub(/<\/system-out>.*/, "")
        line = unescape($0)
        if (reason == "" && after_skipped && line != "") reason = line
        if (reason == "" && line ~ /^SKIP *:/) reason = line
        after_skipped = line ~ /: Skipped$/
        if (line != "") last = line
        if (done) { reading = 0; finish() }
    }
    END {
        finish()
        if (skipped) printf "(%d skipped)\n", skipped
    }
' "$report" | {
    if IFS= read -r first; then
        echo "Skipped in $build:"
        echo "$first"
        cat
    fi
}
exit "$status"
