#!/usr/bin/env bash
# With the Orca screen reader running: Orca speaks the question box as the
# window opens with the focus in it; the focus, as the accessibility bus
# reports it, follows the tab walk; after a press of SEARCH by keyboard Orca
# speaks the name of the reference that the window then shows, while the
# focus stays on SEARCH; and the reading asked for this way saves. What Orca
# speaks is read from its debug log, the name shown from the window's
# accessibility tree. Run by desktop-session.sh, whose session bus starts the
# accessibility bus when Orca asks for it.
# Usage: screen_reader_session_test.sh VELDRIM JOURNAL_RECORD_CHECK
set -euo pipefail
veldrim=$1 check=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/window-steps.sh"
. "$here/../scripts/process-groups.sh"
require_tools orca:orca xdotool:xdotool wmctrl:wmctrl
. "$here/../scripts/window-facts.sh"

# Orca's own interpreter, which has the accessibility library's bindings.
python=$(sed -n '1s/^#! *//p' "$(command -v orca)")
[ -x "$python" ] || { echo "SKIP: orca names no interpreter that runs: $python"; exit 77; }
if [ ! -e /usr/share/dbus-1/services/org.a11y.Bus.service ]; then
    echo "SKIP: the accessibility bus is not installed (Debian package at-spi2-core)"
    exit 77
fi

work=$(mktemp -d)
trap 'kill "${app_pid:-}" 2>/dev/null || true; end_groups; rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAIL: $*"
    echo "Orca said:"
    spoken | sed 's/^/  /'
    echo "Orca's and the program's output:"
    cat orca.out program.out 2>/dev/null | sed 's/^/  /'
    exit 1
}

# Orca speaks through no speech server: the lines it would hand one stand in
# its debug log all the same, and no server can keep it waiting. Braille and
# sounds are off for the same reason.
mkdir prefs
cat >prefs/user-settings.conf <<'EOF'
{"general": {"enableSpeech": true, "speechServerFactory": "", "enableBraille": false,
             "enableSound": false},
 "profiles": {"default": {"profile": ["Default", "default"]}},
 "pronunciations": {}, "keybindings": {}}
EOF
# In the C locale Orca speaks its own words untranslated; the home is the
# session's, so that nothing of a user's Orca is read or written.
start_group env HOME="$work" LANGUAGE= LC_ALL=C.UTF-8 "$python" "$here/private_orca.py" \
    "$(command -v orca)" --user-prefs "$work/prefs" --debug-file "$work/orca.log" >orca.out 2>&1
orca_pid=$group_pid

# What Orca has spoken, one utterance a line, from line $1 of its log on.
spoken() {
    tail -n "+${1:-1}" orca.log 2>/dev/null | sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)' *{.*/\1/p"
}
said() { spoken "${2:-1}" | grep -Eq -- "$1"; }
log_lines() { wc -l <orca.log; }
orca_ended() { ! kill -0 "$orca_pid" 2>/dev/null; }
said_or_orca_ended() { said "$@" || orca_ended; }

wait_until 30 said_or_orca_ended '^Screen reader on' && ! orca_ended ||
    fail "Orca did not start"

# The program's complaints that Orca was slow to pass on a key stay in its
# output: Qt then hands the key on itself.
"$veldrim" >program.out 2>&1 &
app_pid=$!
window=$(find_window "$window_caption")
xdotool windowactivate --sync "$window"
# The question box is named after the label above it.
wait_until 30 said '^ENTER YOUR QUESTION HERE:' || fail "Orca did not speak the question box"

# The focus as the accessibility bus reports it, which is what Orca follows,
# must move along the tab walk key by key.
focused() { [ "$("$python" "$here/accessible_objects.py" "$app_pid" focused)" = "$1" ]; }
# What each control of the tab walk is called on the accessibility bus; the
# option group is its first button.
declare -A accessible_name=(
    [quest]="Question" [search]="SEARCH" [selected]="Astrological reference"
    [sav]="Name of file to save to" [interp]="General meaning" [sv]="SAVE TEXT FILE" [op]="LOVE"
)
# Moves the focus from control $1 to control $2, one key at a time.
walk() {
    local key control=$1
    for key in $(tab_keys "$1" "$2"); do
        control=$(next_control "$control" "$key")
        xdotool key "$key"
        wait_until 10 focused "${accessible_name[$control]}" ||
            fail "the focus did not move to $control"
    done
}
# The control that key $2 (Tab or shift+Tab) moves the focus to from $1.
next_control() {
    local i
    for i in "${!tab_walk[@]}"; do
        if [ "${tab_walk[i]}" = "$1" ]; then
            [ "$2" = Tab ] && echo "${tab_walk[i + 1]}" || echo "${tab_walk[i - 1]}"
        fi
    done
}

question="Will it rain?"
xdotool type --delay 20 "$question"
walk quest op
xdotool key space
walk op search

# The name that the reference box shows, from the window's accessibility tree.
shown_name() {
    name=$("$python" "$here/accessible_objects.py" "$app_pid" text "Astrological reference") &&
        [ -n "$name" ]
}
# Whatever Orca speaks after this line of its log, it spoke after the press.
pressed=$(($(log_lines) + 1))
xdotool key space
wait_until 10 shown_name || fail "the reference box shows no name after SEARCH"
echo "the window shows: $name"
# The name as a word of its own in what Orca spoke after the press.
word=$(sed 's/[][\\.^$*+?(){}|]/\\&/g' <<<"$name")
wait_until 10 said "(^|[^[:alnum:]])$word([^[:alnum:]]|\$)" "$pressed" ||
    fail "Orca did not speak \"$name\" after SEARCH"
focused SEARCH || fail "the focus left SEARCH"

walk search sv
xdotool key space
# Qt holds each key until Orca has seen it, but takes a shortcut such as
# Alt+W at once: pressed right after this Space, Alt+W opens its box first
# and the save is lost. What tells that the save is done is the journal.
wait_until 10 test -s save.txt || fail "SAVE TEXT FILE saved nothing"

# Orca ends first: with no window of the program left it may fail to say
# goodbye, and then kills itself. As it ends it loads the keyboard map it
# found back into the X server, and the manager takes its keys anew after
# that; so the manager's own command closes the window, not its Alt+F4,
# which may reach the window in between.
kill -TERM "$orca_pid"
wait_until 10 orca_ended || fail "Orca did not end"
wmctrl -i -c "$window"
wait_until 10 program_ended "$app_pid" || fail "closing the window did not end the program"
wait "$app_pid" || fail "the program ended with status $?"
record=$("$check" save.txt "$question" LOVE) || fail "the journal does not hold the reading"
echo "$record"
[ "$record" = "journal holds the record of $name" ] ||
    fail "the journal holds another reading than the window showed, \"$name\""
echo "Orca said:"
spoken | sed 's/^/  /'
echo "PASS"
