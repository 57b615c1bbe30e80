# The steps that the scripts driving the real window with xdotool share.
# Source it: . scripts/window-steps.sh

. "$(dirname "${BASH_SOURCE[0]}")/wait-until.sh"

# Ends the test as failed, saying why; a test that has more to show on a
# failure defines its own after sourcing this.
fail() {
    echo "FAIL: $*"
    exit 1
}

# Skips the test (exit 77, as CTest takes it) unless every COMMAND:PACKAGE
# named has its command installed, naming the Debian package that brings it.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "${tool%:*}" >/dev/null; then
            echo "SKIP: ${tool%:*} is not installed (Debian package ${tool#*:})"
            exit 77
        fi
    done
}

# The id of the window captioned exactly $1, once it shows; fails after 30 s.
# Each look is a search of its own: a window that goes while xdotool walks
# the tree ends that search with an X error, and the next look goes on.
find_window() {
    local id
    if wait_until 30 window_shows "$1"; then
        echo "$id"
    else
        echo "FAIL: no window captioned \"$1\" showed" >&2
        return 1
    fi
}
window_shows() {
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
    [ -n "$id" ]
}

# Returns once program $1 has handled all input sent to it before: the
# message box that Alt+W opens shows only after that; Enter then closes it.
# Fails if the program ends first, or the box does not show or go.
all_input_handled() {
    local id
    xdotool key alt+w
    wait_until 30 shows_or_ends 'WHAT IS THIS\?' "$1" && ! program_ended "$1" || return 1
    xdotool windowactivate --sync "$id" key Return
    wait_until 10 window_gone 'WHAT IS THIS\?'
}
shows_or_ends() { window_shows "$1" || program_ended "$2"; }
window_gone() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

# How many windows of Qt program $1 show: its main window, and any menu or
# message box open over it.
windows_shown() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }
more_than_the_main_window() { [ "$(windows_shown "$1")" -gt 1 ]; }
only_the_main_window() { [ "$(windows_shown "$1")" -eq 1 ]; }

# Whether X window $1 has been drawn: some of its pixels differ from the
# first one (a window not yet painted is one colour, or black).
window_drawn() {
    local colours
    colours=$(import -window "$1" -format '%k' info: 2>/dev/null) || return 1
    [ "${colours:-1}" -gt 1 ]
}

# Gives a wine window the keyboard. Wine ignores windowactivate; in its
# virtual desktop keys go where the pointer is, so the pointer rests over the
# window, away from its controls, until the X server has it there.
point_at_wine_window() {
    xdotool mousemove --window "$1" 900 700
    wait_until 5 pointer_over "$1"
}
# Whether the pointer lies inside window $1.
pointer_over() {
    local X Y left top width height
    eval "$(xdotool getmouselocation --shell | grep -E '^(X|Y)=')"
    read -r left top width height < <(xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {l = $4} /Absolute upper-left Y/ {t = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print l, t, w, h}')
    [ "$X" -ge "$left" ] && [ "$X" -lt $((left + width)) ] &&
        [ "$Y" -ge "$top" ] && [ "$Y" -lt $((top + height)) ]
}

# Closes the active window with Alt+F4 and fails unless program $1 then ends
# within 10 seconds; gives the program's exit status.
close_and_wait_for_end() {
    xdotool key alt+F4
    if ! wait_until 10 program_ended "$1"; then
        echo "FAIL: closing the window did not end the program"
        exit 1
    fi
    wait "$1"
}
program_ended() { ! kill -0 "$1" 2>/dev/null; }

# Writes a picture of the whole screen to $1 once the screen has stopped
# changing (two captures in a row alike), converted with the options after it.
screenshot_when_still() {
    local picture=$1 still previous
    shift
    still=$(mktemp --suffix=.png) previous=$(mktemp --suffix=.png)
    import -window root "$previous"
    # Still or not after 10 seconds, the last capture is taken.
    wait_until 10 screen_still "$still" "$previous" || true
    convert "$previous" "$@" "$picture"
    rm -f "$still" "$previous"
}
# Captures the screen to $1 and succeeds if it matches the capture $2 before;
# the new capture then replaces the old.
screen_still() {
    import -window root "$1"
    local status=0
    compare -metric AE "$2" "$1" null: 2>/dev/null || status=1
    mv "$1" "$2"
    return "$status"
}
