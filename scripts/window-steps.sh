# The steps that the scripts driving the real window with xdotool share.
# Source it: . scripts/window-steps.sh

# The id of the window captioned exactly $1, once it shows.
find_window() { xdotool search --sync --onlyvisible --name "^$1\$" | head -n1; }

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

# Waits up to 10 seconds for file $1 to be there, or (wait_for_gone) to be
# gone; fails after that.
wait_for_file() {
    for _ in $(seq 200); do
        [ -e "$1" ] && return 0
        sleep 0.05
    done
    return 1
}
wait_for_gone() {
    for _ in $(seq 200); do
        [ -e "$1" ] || return 0
        sleep 0.05
    done
    return 1
}

# Writes a picture of the whole screen to $1 once the screen has stopped
# changing (two captures in a row alike), converted with the options after it.
screenshot_when_still() {
    local picture=$1 still previous
    shift
    still=$(mktemp --suffix=.png) previous=$(mktemp --suffix=.png)
    import -window root "$previous"
    for _ in $(seq 50); do
        import -window root "$still"
        compare -metric AE "$previous" "$still" null: 2>/dev/null && break
        mv "$still" "$previous"
    done
    convert "$still" "$@" "$picture"
    rm -f "$still" "$previous"
}
