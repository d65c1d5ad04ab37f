#!/usr/bin/env bash
# Plays the desktop game in a real window, with a real pointer and keyboard. Runs under Xvfb.
# Usage: window_test.sh STORMHOLLOW DRIVE
set -euo pipefail
source "$(dirname "$0")/window_helpers.sh"

# refuses MESSAGE COMMAND...
refuses() {
    if "${@:2}" 2>"$scratch/refusal" || ! grep -q "$1" "$scratch/refusal"; then
        fail "not refused with '$1': $(cat "$scratch/refusal")"
    fi
}

# There is no window manager to hand out the focus.
press() {
    xdotool windowfocus "$1" key "$2" 2>/dev/null
}

escape_has_quit() {
    press "$window" Escape || true
    has_ended
}

quit_by_escape() {
    eventually "Escape did not quit" escape_has_quit
    wait "$pid" || fail "the game exited with $?"
}

# Play on the title screen, and the shop tab on the map; neither means anything on the other.
clicks_reach_the_offer() {
    click 320 135
    click 544 60
    sleep 0.3
    logged "Opening a dialog"
}

return_closed_the_dialog() {
    press "$dialog" Return || true
    ! find_window "Stormhollow message" >/dev/null
}

# The latest stretch of what the game has sent to its speakers, which are a file here.
is_sounding() {
    (($(tail -c 65536 "$scratch/sound" 2>/dev/null | tr -d '\0' | wc -c) > 0))
}

is_silent() {
    ! is_sounding
}

refuses "no display" env -u DISPLAY XDG_RUNTIME_DIR="$scratch" "$game"
refuses "no game content" "$game" --content "$scratch/nothing"

echo "A returning player takes the free bundle, in a letter-boxed window"
printf '%s\n' 'step 1' 'set bool isFirst false' 'set bool firsttt false' |
    "$drive" --save "$save" >/dev/null 2>&1
start_game --date-url http://127.0.0.1:1/
refuses "already using the save" "$game"
letter_box
eventually "the clicks opened no offer" clicks_reach_the_offer
dialog=$(eventually "no dialog opened" find_window "Stormhollow message")
eventually "the dialog stayed open" return_closed_the_dialog
quit_by_escape
[[ $(stored jinbi) == 300 ]] || fail "the coins are $(stored jinbi), not 200 and the bundle's 100"

echo "With no date service, the local clock gives the date"
year=$(date +%Y)
start_game
eventually "the title asked for no date" logged "response code"
stop_game
(($(stored NOWeveryyear) >= year)) || fail "the stored year is $(stored NOWeveryyear)"

echo "A minimised game falls silent, plays on when it is restored, and can be ended while hidden"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$scratch/sound start_game --date-url http://127.0.0.1:1/
eventually "the title played no music" is_sounding
xdotool windowunmap "$window"  # All that a window manager does to minimise it.
eventually "the music went on while minimised" is_silent
xdotool windowmap "$window"
eventually "the music did not come back" is_sounding
xdotool windowunmap "$window"
eventually "the music went on when minimised again" is_silent
stop_game
