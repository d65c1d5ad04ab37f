#!/usr/bin/env bash
# Plays the desktop game in a real window, with a real pointer and keyboard. Runs under Xvfb.
# Usage: window_test.sh STORMHOLLOW DRIVE
set -euo pipefail
game=$1
drive=$2
scratch=$(mktemp -d)
save=$scratch/stormhollow
# In some locales the dialog gets no title by which it could be found.
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy LC_ALL=C
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
trap 'jobs -p | xargs -r kill -KILL; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    tail -n 30 "$scratch/log" >&2
    exit 1
}

# eventually WHAT COMMAND...: repeats the command until it succeeds.
eventually() {
    local deadline=$((SECONDS + 90))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.2
    done
}

# refuses MESSAGE COMMAND...
refuses() {
    if "${@:2}" 2>"$scratch/refusal" || ! grep -q "$1" "$scratch/refusal"; then
        fail "not refused with '$1': $(cat "$scratch/refusal")"
    fi
}

stored() {
    "$drive" --save "$save" <<<"get int $1" 2>/dev/null | grep -oP '"value":\K\w+'
}

find_window() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null
}

start_game() {
    "$game" "$@" 2>"$scratch/log" &
    pid=$!
    window=$(eventually "no window opened" find_window Stormhollow)
}

# There is no window manager to hand out the focus.
press() {
    xdotool windowfocus "$1" key "$2" 2>/dev/null
}

escape_has_quit() {
    press "$window" Escape || true
    ! kill -0 "$pid" 2>/dev/null
}

quit_by_escape() {
    eventually "Escape did not quit" escape_has_quit
    wait "$pid" || fail "the game exited with $?"
}

# Clicks a design point in a window of 1000 x 480: half size, between borders of 340 pixels.
click() {
    xdotool mousemove --window "$window" $((340 + $1 / 2)) $((480 - $2 / 2)) click 1
}

# Play on the title screen, and the shop tab on the map; neither means anything on the other.
clicks_reach_the_offer() {
    click 320 135
    click 544 60
    sleep 0.3
    grep -q "Opening a dialog" "$scratch/log"
}

return_closed_the_dialog() {
    press "$dialog" Return || true
    ! find_window "Stormhollow message" >/dev/null
}

touch "$scratch/log"
refuses "no display" env -u DISPLAY XDG_RUNTIME_DIR="$scratch" "$game"
refuses "no game content" "$game" --content "$scratch/nothing"

echo "A returning player takes the free bundle, in a letter-boxed window"
printf '%s\n' 'step 1' 'set bool isFirst false' 'set bool firsttt false' |
    "$drive" --save "$save" >/dev/null 2>&1
start_game --date-url http://127.0.0.1:1/
refuses "already using the save" "$game"
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1000 480
eventually "the clicks opened no offer" clicks_reach_the_offer
dialog=$(eventually "no dialog opened" find_window "Stormhollow message")
eventually "the dialog stayed open" return_closed_the_dialog
quit_by_escape
[[ $(stored jinbi) == 300 ]] || fail "the coins are $(stored jinbi), not 200 and the bundle's 100"

echo "With no date service, the local clock gives the date"
year=$(date +%Y)
start_game
eventually "the title asked for no date" grep -q "response code" "$scratch/log"
kill -TERM "$pid"
wait "$pid" || fail "the game did not end cleanly when asked to"
(($(stored NOWeveryyear) >= year)) || fail "the stored year is $(stored NOWeveryyear)"
