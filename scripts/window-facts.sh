# What the scripts driving the real window need to know of it: its caption
# and the controls Tab walks through. The test window_facts checks both
# against the program's own tables. Source it: . scripts/window-facts.sh

readonly window_caption="Tamsett's VELDRIM"

# The controls that take the focus, in tab order; `op` is the option group.
readonly tab_walk=(quest search selected sav interp sv op)

# The key presses that move the focus from control $1 to control $2: Tab
# forwards, Shift+Tab back.
tab_keys() {
    local from to i
    for i in "${!tab_walk[@]}"; do
        [ "${tab_walk[i]}" = "$1" ] && from=$i
        [ "${tab_walk[i]}" = "$2" ] && to=$i
    done
    if [ -z "${from:-}" ] || [ -z "${to:-}" ]; then
        echo "tab_keys: no control $1 or $2 in the tab walk" >&2
        return 1
    fi
    for ((i = from; i < to; ++i)); do printf 'Tab '; done
    for ((i = from; i > to; --i)); do printf 'shift+Tab '; done
}
