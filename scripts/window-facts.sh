# What the scripts driving the real window need to know of it: its caption,
# the controls Tab walks through and where the controls they click lie. The
# test window_facts checks them all against the window the program builds.
# Source it: . scripts/window-facts.sh

readonly window_caption="Tamsett's VELDRIM"

# The controls that take the focus, in tab order; `op` is the option group.
readonly tab_walk=(quest search selected sav interp sv op)

# Where each control lies, as "left top width height" in pixels from the
# top-left corner of the window at the usual density: the option buttons by
# category, the menu commands by name, and `client` for the area below the
# menu bar that holds the controls.
declare -rA place=(
    [quest]="8 86 193 65" [search]="40 318 129 41" [selected]="8 430 233 33"
    [sav]="520 22 113 33" [interp]="280 166 345 297" [sv]="208 70 81 81"
    [LOVE]="16 174 57 13" [MONEY]="16 190 65 13" [ACTION]="88 174 65 13"
    [HOPE]="88 190 65 13" [TRUTH]="160 174 73 13" [OUTCOME]="160 190 81 13"
    [wh]="6 0 90 22" [reg]="102 0 55 22" [client]="0 22 634 455"
)

# The facts above, as the test window_facts compares them.
window_facts() {
    local name
    printf '%s\n' "$window_caption" "${tab_walk[*]}"
    for name in "${!place[@]}"; do
        echo "place $name ${place[$name]}"
    done | LC_ALL=C sort
}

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
