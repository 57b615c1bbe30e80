# Points inside the Qt window's controls, in the coordinates of its client
# window: the layout table's pixels, below the 22-pixel menu bar. Source it.
# The "low" points lie low in a box, under its first lines; "first_line" on
# the first line of text.
declare -A spot=(
    [quest]="104 118" [quest_low]="100 144" [quest_first_line]="30 96"
    [interp]="452 314" [interp_low]="450 450"
    [selected]="124 446" [sav]="576 38"
    [search]="104 338" [sv]="248 110"
    [LOVE]="23 180" [MONEY]="23 196" [ACTION]="95 180"
    [HOPE]="95 196" [TRUTH]="167 180" [OUTCOME]="167 196"
    [wh]="50 10" [reg]="130 10"
)

# Clicks mouse button $3 at spot $2 of window $1.
click_at() {
    # shellcheck disable=SC2086
    xdotool mousemove --window "$1" ${spot[$2]} click "$3"
}

# Drags with the left button from point $2 to point $3 ("x y") of window
# $1, in small steps as a hand would, so that a drag and drop starts and ends.
drag_between() {
    local from_x from_y to_x to_y
    read -r from_x from_y <<<"$2"
    read -r to_x to_y <<<"$3"
    xdotool mousemove --window "$1" "$from_x" "$from_y" mousedown 1
    sleep 0.2
    for i in $(seq 10); do
        xdotool mousemove --window "$1" $((from_x + (to_x - from_x) * i / 10)) \
            $((from_y + (to_y - from_y) * i / 10))
        sleep 0.03
    done
    sleep 0.2
    xdotool mouseup 1
}
