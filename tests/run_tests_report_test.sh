#!/usr/bin/env bash
# scripts/run-tests.sh on a small CTest project of its own: each skipped test
# is named with the reason it gave, however it skipped and said so, and so is
# each function that a Qt Test program skipped in a run that passed; a run
# without skips adds nothing; and the run's status is CTest's.
# Usage: run_tests_report_test.sh RUN_TESTS_SCRIPT
set -euo pipefail
run_tests=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.20)
project(skips NONE)
enable_testing()
function(case name output)
    add_test(NAME ${name} COMMAND printf "${output}")
endfunction()
case(a_script "SKIP: xclip is not installed\\n")
case(b_googletest "[ RUN      ] A.B\\na.cpp:3: Skipped\\nonly root can mount\\n[  SKIPPED ] A.B (0 ms)\\n")
case(c_qt_test "PASS   : T::a()\\nSKIP   : T::b() Cantarell is not installed\\n   Loc: [t.cpp(9)]\\n")
case(d_unsaid "starting\\nthe last line\\n")
case(e_marked_up "SKIP: needs <root> & \"more\"\\n")
case(f_passes "")
case(h_qt_partly "PASS   : T::a()\\nSKIP   : T::c() the compositor draws the title bar\\n   Loc: [t.cpp(12)]\\nPASS   : T::d()\\n")
add_test(NAME g_fails COMMAND ${CMAKE_COMMAND} -E false)
set_tests_properties(a_script d_unsaid e_marked_up PROPERTIES SKIP_REGULAR_EXPRESSION "SKIP: |last")
set_tests_properties(b_googletest PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
set_tests_properties(c_qt_test PROPERTIES SKIP_REGULAR_EXPRESSION "SKIP   :")
EOF
cmake -S "$work" -B "$work/build" >/dev/null

status=0
"$run_tests" "$work/build" -E g_fails >"$work/out" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$work/out"; echo "FAIL: a run that passed gave status $status"; exit 1; }
cat >"$work/expected" <<EOF
Skipped in $work/build:
  a_script: SKIP: xclip is not installed
  b_googletest: only root can mount
  c_qt_test: SKIP   : T::b() Cantarell is not installed
  d_unsaid: the last line
  e_marked_up: SKIP: needs <root> & "more"
  h_qt_partly, in part: SKIP   : T::c() the compositor draws the title bar
(6 skipped)
EOF
if ! diff "$work/expected" <(sed -n '/^Skipped in /,$p' "$work/out"); then
    cat "$work/out"
    echo "FAIL: the skips are not named as expected (above: expected, then named)"
    exit 1
fi

"$run_tests" "$work/build" -R f_passes >"$work/out" 2>&1
if grep -q 'Skipped in' "$work/out"; then
    cat "$work/out"
    echo "FAIL: a run without skips named some"
    exit 1
fi

status=0
"$run_tests" "$work/build" -R g_fails >"$work/out" 2>&1 || status=$?
[ "$status" -ne 0 ] || { cat "$work/out"; echo "FAIL: a run with a failure gave status 0"; exit 1; }
echo PASS
