#!/usr/bin/env bash
# A new player starts the desktop game and wins the first fight with the mouse. Runs under Xvfb.
# Usage: first_fight_test.sh STORMHOLLOW DRIVE
set -euo pipefail
source "$(dirname "$0")/window_helpers.sh"

# The way from a tile round its six neighbours and then round the twelve beyond them, in columns
# and half rows.
spiral=(0,2 1,1 1,-1 0,-2 -1,-1 -1,1 -1,3 0,4 1,3 2,2 2,0 2,-2 1,-3 0,-4 -1,-3 -2,-2 -2,0 -2,2)

# tile COLUMN HALF_ROW: moves to a tile's centre. Both count from the top left.
tile() {
    move_to $((71 + 285 * $1 / 4)) $((632 - 83 * $2 / 2))
}

# The script cannot see the board, which is dealt at random. But a link takes in only neighbours of
# its own kind, so a spiral from each tile finds what links there are, those of the lessons too.
spirals() {
    local column half_row step
    for column in {0..7}; do
        for ((half_row = column % 2; half_row <= 12; half_row += 2)); do
            tile "$column" "$half_row"
            echo mousedown 1
            for step in "${spiral[@]}"; do
                tile $((column + ${step%,*})) $((half_row + ${step#*,}))
            done
            echo mouseup 1
        done
    done
}

# The first day's prize lies over the title until it is claimed.
clicks_start_the_fight() {
    click 320 648
    click 320 135
    logged "genPopAD"
}

moves_end_the_fight() {
    click 320 250  # the tutorial's text box, when it is up
    xdotool $strokes
    logged "resultInfo"
}

next_leads_to_the_area() {
    click 320 165
    logged "displayAD(true)"
}

start_game
letter_box
strokes=$(spirals)
eventually "Play started no fight" clicks_start_the_fight
patience=600 eventually "the fight did not end" moves_end_the_fight
logged "resultInfo(100|1|0|" || fail "the fight was lost"
eventually "the won screen did not lead on" next_leads_to_the_area
stop_game
[[ $(stored level100_1) == 1 ]] || fail "the fight has $(stored level100_1) stars, not 1"
(($(stored hero_experience) > 0 || $(stored hero_level) > 1)) || fail "the win brought no experience"
