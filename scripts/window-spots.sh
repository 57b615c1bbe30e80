# Points inside the Qt window's controls, in the coordinates of its client
# window: the layout table's pixels, below the 22-pixel menu bar. Source it.
# "below the text" points lie low in a box, under its first lines.
declare -A spot=(
    [quest]="104 118" [quest_low]="100 144"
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
