# Sourced by the tests that play the desktop game under Xvfb. Their arguments: STORMHOLLOW DRIVE
game=$1
drive=$2
scratch=$(mktemp -d)
save=$scratch/stormhollow
# In some locales the dialog gets no title by which it could be found.
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy LC_ALL=C
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
touch "$scratch/log"
trap 'jobs -p | xargs -r kill -KILL; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    tail -n 30 "$scratch/log" >&2
    exit 1
}

# eventually WHAT COMMAND...: repeats the command until it succeeds.
eventually() {
    local deadline=$((SECONDS + ${patience:-90}))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.2
    done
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

has_ended() {
    ! kill -0 "$pid" 2>/dev/null
}

stop_game() {
    kill -TERM "$pid"
    eventually "the game did not end when asked to" has_ended
    wait "$pid" || fail "the game did not end cleanly when asked to"
}

logged() {
    grep -qF "$1" "$scratch/log"
}

# Makes the window 1000 x 480: the game at half size, between borders of 340 pixels.
letter_box() {
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1000 480
}

# Prints the words with which xdotool moves to a design point in that window.
move_to() {
    echo mousemove --window "$window" $((340 + $1 / 2)) $((480 - $2 / 2))
}

click() {
    xdotool $(move_to "$1" "$2") click 1
}
