#!/usr/bin/env bash
# A soak of random input against the real window: keys, clicks of every
# button, drags, pastes with and without a clipboard owner, menu commands and
# the message boxes they and failed saves open. The program must live
# throughout, end when closed, and leave every journal it wrote whole. The
# seed is printed; give it back to replay the same input.
# Run by desktop-session.sh. Usage:
#   random_input_session_test.sh VELDRIM WHOLE_RECORDS_CHECK [SEED]
set -euo pipefail
# The letters typed are UTF-8, which xdotool reads in the locale's encoding.
export LC_ALL=C.UTF-8
veldrim=$(realpath "$1") check=$(realpath "$2") seed=${3:-$((($(date +%s%N) / 1000) % 32768))}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/window-steps.sh"
require_tools xclip:xclip xdotool:xdotool convert:imagemagick
. "$here/../scripts/window-facts.sh"
. "$here/../scripts/window-spots.sh"
. "$here/../scripts/selection-owners.sh"

# The command that replays this input, to paste as it stands.
replay=("$(realpath "$here/../scripts/desktop-session.sh")" "$here/$(basename "$0")" "$veldrim"
        "$check" "$seed")
echo "seed: $seed; replay with:"
echo "  ${replay[*]@Q}"
RANDOM=$seed
steps=250

work=$(mktemp -d)
# The program writes its journals alone in its own folder.
mkdir "$work/journals"
trap 'end_owners; kill "${app_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
convert -size 2x2 xc:red "$work/red.png"

# What the random steps draw from. No "/" anywhere: whatever reaches the
# file name box names a file in the journals' folder.
letters=(a b c d e f g h i j k l m n o p q r s t u v w x y z A B C D E F G H I J K L M N O P Q R S T
         U V W X Y Z 0 1 2 3 4 5 6 7 8 9 ' ' ' ' . ',' '?' '!' - _ "'" '"' ':' ß ש →)
line_breaks=($'\r\n' $'\n' $'\r')
keys=(Return Return Tab shift+Tab BackSpace Delete Left Right Up Down Home End ctrl+Home ctrl+End
      shift+Left shift+Right shift+Home shift+End shift+Up ctrl+a ctrl+c ctrl+x ctrl+v ctrl+z
      ctrl+shift+z ctrl+y shift+Insert ctrl+Insert shift+Delete space space Escape Menu alt+w alt+r
      alt+s alt+1 F10 Prior Next KP_Enter shift+Return ctrl+BackSpace ctrl+Delete Insert)
spots=("${!spot[@]}")
selections=(clipboard primary)
names=("" . .. save.txt)

# Sets $drawn to a random element of the array named $1.
draw() {
    local -n from=$1
    drawn=${from[RANDOM % ${#from[@]}]}
}

# Sets $text to a few random letters, now and then broken over lines.
draw_text() {
    text=
    for _ in $(seq $((1 + RANDOM % 12))); do
        if ((RANDOM % 8 == 0)); then draw line_breaks; else draw letters; fi
        text+=$drawn
    done
}

# Sets $point to a named spot or, as often, anywhere in the window's controls.
draw_point() {
    if ((RANDOM % 2)); then
        draw spots
        point=${spot[$drawn]}
    else
        point="$((RANDOM % window_width)) $((RANDOM % window_height))"
    fi
}

# One random step; $step says what it did.
random_step() {
    local kind=$((RANDOM % 100))
    if ((kind < 30)); then
        draw keys
        step="key $drawn"
        xdotool key -- "$drawn"
    elif ((kind < 45)); then
        draw_text
        step="type ${text@Q}"
        xdotool type --delay 5 -- "$text"
    elif ((kind < 75)); then
        draw_point
        local button=$((1 + RANDOM % 9)) repeat=$((1 + (RANDOM % 6 == 0)))
        step="click $button x$repeat at $point"
        # shellcheck disable=SC2086
        xdotool mousemove --window "$window" $point click --repeat "$repeat" "$button"
    elif ((kind < 79)); then
        draw_point
        local from=$point
        draw_point
        step="drag from $from to $point"
        drag_between "$window" "$from" "$point"
    elif ((kind < 82)); then
        # A name that cannot be saved to, for the failure's message box, or
        # the first name again.
        draw names
        step="name ${drawn@Q}"
        click_at "$window" sav 1
        xdotool key ctrl+a BackSpace
        xdotool type -- "$drawn"
    else
        draw selections
        local selection=$drawn
        case $((RANDOM % 4)) in
            0)
                draw_text
                step="$selection owned: ${text@Q}"
                own "$selection" -i < <(printf '%s' "$text") ;;
            1)
                step="$selection owned: an image"
                own "$selection" -target image/png -i "$work/red.png" </dev/null ;;
            2)
                step="$selection owned for one request"
                own "$selection" -loops 1 -i < <(printf once) ;;
            3)
                step="owners gone"
                end_owners ;;
        esac
    fi
}

cd "$work/journals"
"$veldrim" &
app_pid=$!
window=$(find_window "$window_caption")
xdotool windowactivate --sync "$window"

started=$SECONDS
for ((n = 1; n <= steps; n++)); do
    random_step
    echo "$n: $step" >>"$work/steps"
    # The pace of the input, not a wait for the program.
    sleep 0.05
    if ! kill -0 "$app_pid" 2>/dev/null; then
        wait "$app_pid" && status=0 || status=$?
        tail -n 20 "$work/steps"
        echo "FAIL: the program ended (status $status) after step $n (seed $seed)"
        exit 1
    fi
done
end_owners
xdotool keyup shift ctrl alt
echo "$steps steps in $((SECONDS - started)) s"

fail() {
    tail -n 20 "$work/steps"
    echo "FAIL: $* (seed $seed)"
    exit 1
}
# Whether only the main window shows; if not, Escape closes the menu or
# message box on top.
closing_what_is_open() {
    only_the_main_window "$app_pid" && return
    xdotool key Escape
    return 1
}
# Out of any menu or message box, and of a menu that the keys opened on the
# menu bar, which a click on bare ground closes.
back_to_the_window() {
    wait_until 10 closing_what_is_open || fail "a menu or message box stayed open"
    xdotool windowactivate --sync "$window"
    xdotool mousemove --window "$window" 900 700 click 1
    all_input_handled "$app_pid" || fail "the program stopped answering"
}

# A last reading, saved to a known name with the mouse and keys.
back_to_the_window
last_question="The last question?"
click_at "$window" sav 1
xdotool key ctrl+a BackSpace
xdotool type "save.txt"
click_at "$window" quest 1
xdotool key ctrl+a BackSpace
xdotool type "$last_question"
click_at "$window" search 1
click_at "$window" sv 1
last_saved() { grep -qF -- "$last_question" save.txt 2>/dev/null; }
wait_until 10 last_saved || fail "the last reading was not saved"

# Closing the window ends the program, once any message box is gone.
back_to_the_window
xdotool windowactivate --sync "$window" key alt+F4
wait_until 10 program_ended "$app_pid" || fail "closing the window did not end the program"
wait "$app_pid" || fail "the program ended with status $?"

journals=(save.txt)
while IFS= read -r -d '' file; do
    [ "$file" = ./save.txt ] || journals+=("$file")
done < <(find . -type f -print0)
if ! "$check" --ending "$last_question" "${journals[@]}"; then
    tail -n 20 "$work/steps"
    for file in "${journals[@]}"; do
        echo "${file@Q}:"
        tail -c 600 "$file" | od -c | tail -n 20
    done
    echo "FAIL: a journal is not whole (seed $seed)"
    exit 1
fi
echo "PASS"
