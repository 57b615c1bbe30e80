# Points inside the Qt window's controls, in the coordinates of its client
# window, worked out from the places in window-facts.sh: each control's
# middle; for the option buttons, their round mark. The "low" points lie low
# in a box, under its first lines; "first_line" on the first line of text.
# Source it after window-facts.sh.
declare -A spot
spot_from_places() {
    local name left top width height
    for name in "${!place[@]}"; do
        read -r left top width height <<<"${place[$name]}"
        case "$name" in
            client) ;;
            LOVE | MONEY | ACTION | HOPE | TRUTH | OUTCOME)
                spot[$name]="$((left + height / 2)) $((top + height / 2))" ;;
            *) spot[$name]="$((left + width / 2)) $((top + height / 2))" ;;
        esac
        case "$name" in
            quest | interp) spot[${name}_low]="$((left + width / 2)) $((top + height - 8))" ;;
        esac
    done
    read -r left top width height <<<"${place[quest]}"
    spot[quest_first_line]="$((left + 22)) $((top + 10))"
    # The extent of what the window shows: the menu bar and the controls.
    read -r left top width height <<<"${place[client]}"
    window_width=$((left + width)) window_height=$((top + height))
}
spot_from_places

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
