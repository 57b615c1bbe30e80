#!/usr/bin/env bash
# Under a real window manager: the window opens with its frame filling the
# work area (or its tile) at the size the manager gave it, and stays there;
# the manager offers neither resizing nor maximizing it or its message boxes
# (nor minimizing, where the manager honours that request); the window is
# tied to its desktop entry; a reading can be asked for and saved with the
# keyboard alone; and, where the manager restores a window of fixed size, the
# restored window is the 634 x 455 px client below its menu bar, centred on
# the work area. Run by desktop-session.sh, which names the manager in VELDRIM_WM.
# The window is drawn only where it ends up, and, where the manager
# maximizes a window as it maps it, never at its normal size.
# Usage: keyboard_session_test.sh VELDRIM JOURNAL_RECORD_CHECK SCREENSHOT SCREEN_UPDATES
set -euo pipefail
veldrim=$1 check=$2 screenshot=$3 screen_updates=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/window-steps.sh"
. "$here/../scripts/window-facts.sh"
. "$here/window_geometry.sh"

# What each manager makes of a window that asks to be maximized and is then
# held at that size:
#   state:    whether it still calls the window maximized (openbox keeps no
#             window of fixed size maximized);
#   minimize: whether it honours the request to offer no minimizing (KWin and
#             openbox offer it to every window that takes the focus);
#   restore:  what un-maximizing does: "centred" (the normal size, centred),
#             "refused" (a window that cannot be maximized is not restored
#             either), "none" (nothing to restore);
#   listed:   whether the maximize action it listed when it maximized the
#             window stays listed (xfwm4 lists a window's actions once, and
#             keeps its button, though it refuses the action afterwards);
#   first:    the size the window is first drawn at: "maximized", or
#             "normal" where the manager maps a window at its own size and
#             maximizes it after (KWin, whose compositor copies what lies
#             below into the window as it maps it: the program itself draws
#             nothing until the window is maximized).
case "$VELDRIM_WM" in
    openbox) state=no minimize=no restore=none listed=no first=maximized ;;
    metacity) state=yes minimize=yes restore=centred listed=no first=maximized ;;
    kwin_x11) state=yes minimize=no restore=refused listed=no first=normal ;;
    xfwm4) state=yes minimize=yes restore=refused listed=yes first=maximized ;;
    # i3 tiles the window instead, lists no actions, and restores nothing.
    i3) state=yes minimize=yes restore=refused listed=no first=maximized ;;
    *) echo "no expectations for $VELDRIM_WM"; exit 2 ;;
esac

work=$(mktemp -d)
trap 'kill "${app_pid:-}" "${watch_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
# Everything drawn from the start until the screen has been still for 300 ms,
# less than the caret's blink, which redraws the question box twice a second.
"$screen_updates" 300 20000 >updates &
watch_pid=$!
wait_until 10 grep -q '^ready$' updates
"$veldrim" &
app_pid=$!

window=$(find_window "$window_caption")
xdotool windowactivate --sync "$window"

# The work area, or the whole screen where the manager names none (KWin
# without a panel).
work_area() {
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d ,) || true
    if [ -n "$area" ]; then
        awk '{print $1, $2, $3, $4}' <<<"$area"
    else
        xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print 0, 0, w, h}'
    fi
}

frame_fills_work_area() { [ "$(frame_of "$window")" = "$(work_area)" ]; }

maximized() {
    local state
    state=$(xprop -id "$window" _NET_WM_STATE)
    grep -q _NET_WM_STATE_MAXIMIZED_VERT <<<"$state" && grep -q _NET_WM_STATE_MAXIMIZED_HORZ <<<"$state"
}

# The actions a manager offers must leave out resizing and maximizing, and
# minimizing too where the manager honours the window's request.
refused='RESIZE|MAXIMIZE_HORZ|MAXIMIZE_VERT'
[ "$minimize" = no ] || refused="$refused|MINIMIZE"
check_actions() {
    local actions not_offered=${3:-$refused}
    # The manager works the actions out anew from the window's hints once they
    # change: what it offers is what it offers once settled.
    wait_until 5 offers_none "$1" "$not_offered" || true
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    echo "$2: $actions"
    if grep -Eq "_NET_WM_ACTION_($not_offered)\b" <<<"$actions"; then
        fail "$VELDRIM_WM offers one of $not_offered for $2"
    fi
}
offers_none() { ! xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -Eq "_NET_WM_ACTION_($2)\b"; }
# Where the manager keeps listing maximizing, it must refuse it.
check_main_window() {
    if [ "$listed" = no ]; then
        check_actions "$window" "$1"
        return
    fi
    check_actions "$window" "$1" "${refused//MAXIMIZE_HORZ|MAXIMIZE_VERT|/}"
    wmctrl -i -r "$window" -b toggle,maximized_vert,maximized_horz
    ! wait_until 1 frame_changed || fail "$VELDRIM_WM maximized the window again: $(frame_of "$window")"
}
frame_changed() { [ "$(frame_of "$window")" != "$(work_area)" ]; }

wait_until 10 frame_fills_work_area ||
    fail "the frame $(frame_of "$window") does not fill the work area $(work_area)"
echo "frame: $(frame_of "$window"); work area: $(work_area)"
wait "$watch_pid"
# Each drawing into the window, with the window's place and size: where the
# window ends up, give or take the border that openbox gives the window as it
# drops the maximized state of a window held at its size, and not at the
# normal size (634 px wide).
read -r client_x client_y < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}')
read -r frame_x frame_y frame_width frame_height < <(frame_of "$window")
awk -v cx="$client_x" -v cy="$client_y" -v fx="$frame_x" -v fy="$frame_y" -v fw="$frame_width" \
    -v fh="$frame_height" -v first="$first" '
    function abs(v) { return v < 0 ? -v : v }
    $1 == "screen" { area += $5 * $6 }
    $1 == "window" {
        drawn++
        if ($5 == 634) {
            normal++
            # Where the manager maps the window at its normal size, only what
            # the mapping copies in, once in each place it maps it.
            if (first != "normal" || ++normal_at[$3 " " $4] > 1) { away++ }
        } else if (abs($3 - cx) > 2 || abs($4 - cy) > 2 || $3 + $5 > fx + fw + 2 ||
                   $4 + $6 > fy + fh + 2) {
            away++
        }
    }
    END {
        printf "drawn into the window %d times, %d away from its last place or size, %d at the" \
            " normal size; %.2f Mpx of screen updates\n", drawn, away, normal, area / 1e6
        exit !(drawn > 0 && away == 0)
    }' updates || fail "the window was drawn away from its last place or size: $(grep ^window updates)"
wait_until 5 size_fixed "$window" || fail "the window's size is not fixed: $(xprop -id "$window" WM_NORMAL_HINTS)"
if [ "$state" = yes ]; then
    maximized || fail "$VELDRIM_WM does not call the window maximized: $(xprop -id "$window" _NET_WM_STATE)"
fi
check_main_window "the main window"

# X11 desktops tie a window to its menu entry by the class in WM_CLASS.
class=$(xprop -id "$window" WM_CLASS | sed 's/.*, "\(.*\)"$/\1/')
entry_class=$(sed -n 's/^StartupWMClass=//p' "$here/../packaging/org.veldrim.veldrim.desktop")
[ "$class" = "$entry_class" ] || fail "WM_CLASS class \"$class\" is not the entry's \"$entry_class\""

# A message box, dismissed with Enter on its OK button.
xdotool key alt+w
box=$(find_window 'WHAT IS THIS\?')
xdotool windowactivate --sync "$box"
check_actions "$box" "the message box"
xdotool key Return
box_gone() { ! xdotool search --onlyvisible --name '^WHAT IS THIS\?$' >/dev/null; }
wait_until 10 box_gone || fail "the message box stayed open"
xdotool windowactivate --sync "$window"
# The manager looked at the window again with the focus back: still held.
check_main_window "the main window, active again"
frame_fills_work_area || fail "the frame moved off the work area: $(frame_of "$window")"

# Type a two-line question; Tab to the option group and mark LOVE; back to
# SEARCH; then on to SAVE TEXT FILE.
xdotool type --delay 20 "Will I find love?"
# Alt with a letter that is no access key types nothing.
xdotool key alt+s alt+q
xdotool key Return
xdotool type --delay 20 "Soon?"
xdotool key --delay 50 $(tab_keys quest op) space
# Enter presses the focused button, on the main keys and on the keypad.
xdotool key --delay 50 $(tab_keys op search) Return
xdotool key --delay 50 $(tab_keys search sv) KP_Enter
import -window root "$screenshot"

# Restore, as the manager's own command would.
before=$(frame_of "$window")
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
frame_moved() { [ "$(frame_of "$window")" != "$before" ]; }
case "$restore" in
    centred)
        # shellcheck disable=SC2046
        wait_until 10 restored_centred "$window" $(work_area) ||
            fail "restored, the window is $(client_size "$window") with its frame at $(frame_of "$window")"
        check_actions "$window" "the restored window"
        ;;
    refused | none)
        # Nothing may change: watched for a second.
        ! wait_until 1 frame_moved || fail "un-maximizing moved the frame to $(frame_of "$window")"
        ;;
esac
echo "after un-maximizing: $(client_size "$window"), frame $(frame_of "$window")"

close_and_wait_for_end "$app_pid"
"$check" save.txt $'Will I find love?\r\nSoon?' LOVE
echo "PASS"
