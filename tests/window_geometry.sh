# What the session tests read of a window's place and size from outside.
# Source it: . tests/window_geometry.sh

# The frame of window $1 as "x y width height": its client's place and size
# with the manager's frame extents around it, or where the manager names
# none (i3), the window it put the client in.
frame_of() {
    local left=0 right=0 top=0 bottom=0 extents geometry
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
    if [[ "$extents" == *=* ]]; then
        read -r left right top bottom < <(sed 's/.*= //; s/,//g' <<<"$extents")
        geometry=$(xwininfo -id "$1")
    else
        geometry=$(xwininfo -id "$(xwininfo -id "$1" -tree | awk '/Parent window id:/ {print $4}')")
    fi
    awk -v l="$left" -v r="$right" -v t="$top" -v b="$bottom" '
        /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2}
        END {print x - l, y - t, w + l + r, h + t + b}' <<<"$geometry"
}

client_size() { xwininfo -id "$1" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}'; }

# Whether the size hints of window $1 fix it at its present size.
size_fixed() {
    local hints size
    hints=$(xprop -id "$1" WM_NORMAL_HINTS)
    size=$(client_size "$1" | sed 's/ / by /')
    grep -q "minimum size: $size\$" <<<"$hints" && grep -q "maximum size: $size\$" <<<"$hints"
}


# Whether window $1 is restored: the client area, 634 x 455 px below a
# one-line menu bar, fixed, with its frame centred on the area "$2 $3 $4 $5"
# (x y width height) to the pixel that halving an odd margin leaves.
restored_centred() {
    local window=$1 area_x=$2 area_y=$3 area_width=$4 area_height=$5 width height x y frame_width frame_height
    read -r width height < <(client_size "$window")
    [ "$width" = 634 ] && [ "$height" -gt 455 ] && [ "$height" -lt 495 ] || return 1
    size_fixed "$window" || return 1
    read -r x y frame_width frame_height < <(frame_of "$window")
    [ $((2 * (x - area_x) + frame_width - area_width)) -ge -1 ] &&
        [ $((2 * (x - area_x) + frame_width - area_width)) -le 1 ] &&
        [ $((2 * (y - area_y) + frame_height - area_height)) -ge -1 ] &&
        [ $((2 * (y - area_y) + frame_height - area_height)) -le 1 ]
}

# Whether manager $1 restores a window of fixed size when told to: metacity
# does, openbox leaves it as it is. Fails for a manager without expectations.
fixed_size_restored() {
    case "$1" in
        openbox) echo no ;;
        metacity) echo yes ;;
        *) return 1 ;;
    esac
}
