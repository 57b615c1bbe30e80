#!/usr/bin/env bash
# Pastes into both multi-line boxes in every way a user has (Ctrl+V,
# Shift+Insert, a middle click, the context menu's Paste by keyboard) while
# the clipboard and selection have no owner, an owner of an image alone, an
# owner of text, and an owner that served once and left; then drags one box's
# text into the other. The program must live throughout, insert the text
# alone, its line breaks as its own, and save exactly that. Run by
# desktop-session.sh on a fresh X server.
# Usage: paste_session_test.sh VELDRIM
set -euo pipefail
veldrim=$1
here=$(dirname "$0")
. "$here/../scripts/window-steps.sh"
require_tools xclip:xclip xdotool:xdotool convert:imagemagick
. "$here/../scripts/window-facts.sh"
. "$here/../scripts/window-spots.sh"
. "$here/../scripts/selection-owners.sh"

work=$(mktemp -d)
trap 'end_owners; kill "${app_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

clipboard_text=$'copied\r\ntext'
selection_text=$'selected\r\nline'

# Fails at step $1 with $2, or with the program's end where it has ended.
fail_at() {
    if program_ended "$app_pid"; then
        wait "$app_pid" && status=0 || status=$?
        fail "the program ended (status $status) at: $1"
    fi
    fail "$2 at: $1"
}
# Fails unless the program lives, having handled all input sent before.
alive_after() { all_input_handled "$app_pid" || fail_at "$1" "the program stopped answering"; }

# The owners for each phase, once the program has handled the last one's
# pastes.
owners_for() {
    alive_after "the end of the pastes before the owners of \"$1\""
    end_owners
    case "$1" in
        none) ;;
        image)
            convert -size 2x2 xc:red red.png
            for selection in clipboard primary; do
                own "$selection" -target image/png -i red.png </dev/null
                wait_until 5 offers "$selection" image/png || fail "no image in $selection"
            done ;;
        text)
            own clipboard -i < <(printf '%s' "$clipboard_text")
            own primary -i < <(printf '%s' "$selection_text")
            for selection in clipboard primary; do
                wait_until 5 offers "$selection" UTF8_STRING || fail "no text in $selection"
            done ;;
        gone)
            # Owners that serve one request, read once as soon as they are
            # up, and then are gone.
            for selection in clipboard primary; do
                own "$selection" -loops 1 -i < <(printf GONE)
                wait_until 5 xclip -o -selection "$selection" >/dev/null 2>&1 ||
                    fail "$selection was never read"
            done
            wait_until 5 owners_gone || fail "an owner for one request stayed"
            end_owners ;;
    esac
}

"$veldrim" &
app_pid=$!
window=$(find_window "$window_caption")
xdotool windowactivate --sync "$window"

click_at "$window" quest 1
xdotool type "Q:"
click_at "$window" interp 1
xdotool type "I:"

for phase in none image text gone; do
    owners_for "$phase"
    for box in quest interp; do
        # The middle click lands under the text, which then stands alone on
        # the box's first line: the caret goes to its end.
        click_at "$window" "${box}_low" 2
        alive_after "$phase: middle click in $box"
        click_at "$window" "$box" 1
        xdotool key ctrl+End ctrl+v
        alive_after "$phase: Ctrl+V in $box"
        xdotool key shift+Insert
        alive_after "$phase: Shift+Insert in $box"
        # Right click leaves the caret; a Paste the menu disables ignores its
        # key, and Escape then closes the menu.
        click_at "$window" "$box" 3
        wait_until 10 more_than_the_main_window "$app_pid" ||
            fail_at "$phase: a right click in $box" "no context menu opened"
        xdotool key p Escape
        wait_until 10 only_the_main_window "$app_pid" ||
            fail_at "$phase: the context menu's Paste in $box" "the menu stayed open"
        alive_after "$phase: the context menu's Paste in $box"
    done
done
end_owners

# Dragged whole into the reading box's end, the question moves there through
# the same insertion a paste takes.
click_at "$window" quest 1
xdotool key ctrl+a
drag_between "$window" "${spot[quest_first_line]}" "${spot[interp_low]}"
alive_after "a drag and drop from quest to interp"

click_at "$window" sv 1
alive_after "saving"
pasted=$selection_text$clipboard_text$clipboard_text$clipboard_text
printf '\r\n\r\n%s\r\n' "I:${pasted}Q:$pasted" >expected
if ! cmp -s expected save.txt; then
    echo "FAIL: the saved record differs; expected, then saved:"
    od -c expected | head -20
    od -c save.txt | head -20
    exit 1
fi
close_and_wait_for_end "$app_pid"
echo "PASS"
