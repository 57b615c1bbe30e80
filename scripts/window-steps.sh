# The steps that the scripts driving the real window with xdotool share.
# Source it: . scripts/window-steps.sh

# The id of the window captioned exactly $1, once it shows.
find_window() { xdotool search --sync --onlyvisible --name "^$1\$" | head -n1; }

# Returns once the program has handled all input sent to it before: the
# message box that Alt+W opens shows only after that; Enter then closes it.
all_input_handled() {
    xdotool key alt+w
    xdotool windowactivate --sync "$(find_window 'WHAT IS THIS\?')" key Return
    while xdotool search --onlyvisible --name '^WHAT IS THIS\?$' >/dev/null; do sleep 0.05; done
}

# Gives a wine window the keyboard. Wine ignores windowactivate; in its
# virtual desktop keys go where the pointer is, so the pointer rests over the
# window, away from its controls, until wine has noticed.
point_at_wine_window() {
    xdotool mousemove --window "$1" 900 700
    sleep 1
}

# Closes the active window with Alt+F4 and fails unless program $1 then ends
# within 10 seconds; gives the program's exit status.
close_and_wait_for_end() {
    xdotool key alt+F4
    for _ in $(seq 200); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$1" 2>/dev/null; then
        echo "FAIL: closing the window did not end the program"
        exit 1
    fi
    wait "$1"
}
