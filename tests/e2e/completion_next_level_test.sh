#!/usr/bin/env bash
# A set of two levels: solving level 0 asks "Next Level!" or "Stay Here".
# Staying keeps the placed curve and the spent tool, and a second solved
# run, started from the side panel's run button, asks again; Next Level!
# shows level 1 exactly as a game started on it shows it (its parts, its
# counts on tool page 0), its own part locked and level 0's locked cells
# free again.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
. "$(dirname "$0")/results_common.sh"
e2e_init "$@"

# Level 0 needs the player's curve on (3, 5) to turn the runner up into the
# exit on (3, 1). Level 1 has a bumper of its own on (8, 3) and more tools.
LEVEL0="level \"Turn Up\"
$(results_board "1=. . . E^11" "5=S>11")
tool CJ11 1 none"
LEVEL1="level \"Second\"
$(results_board "3=. . . . . . . . B|11" "8=S>11" "10=. . . . . . . . . . . . . . . E>11")
tool CJ11 3 none
tool B|11 2 none"
results_compile two "set \"Two\"
$LEVEL0
$LEVEL1"
results_compile second "set \"Two\"
$LEVEL1"

BOARD="16 16 512 448"; TOOLS="576 16 48 448"; ABOVE_STRIP="0 0 640 468"
ALERT_MIDDLE="250 200 140 80"  # on no cell the runner passes

# Waits for the message box over the board of capture BASE.
wait_alert() {
  local name=$1 base=$2
  e2e_wait_region_change "$base" $ALERT_MIDDLE 60 || return 1
  board_wait_steady "$name" 60
}

e2e_start_xvfb
e2e_start_game two.set
e2e_wait_window
e2e_wait_menu
board_open_play
e2e_click "$(board_cell_x 3)" "$(board_cell_y 5)"
board_park_pointer
board_wait_steady placed 60 || e2e_fail "no rest after placing the curve"
board_region_same board_entry placed 112 176 32 32 && e2e_fail "the curve was not placed"

e2e_key p
wait_alert asked placed || e2e_fail "no message box after solving level 0"
e2e_key Escape
board_wait_steady stay 60 || e2e_fail "no rest after Stay Here"
board_region_same placed stay $BOARD || e2e_fail "Stay Here did not keep the board as the player left it"
board_region_same placed stay $TOOLS || e2e_fail "Stay Here did not keep the spent tool"
board_region_same placed stay 544 16 32 448 || e2e_fail "the side panel did not come back"

# This time the side panel's run button starts the machine.
e2e_click 560 416
board_park_pointer
wait_alert asked_again stay || e2e_fail "no message box after solving level 0 again"
e2e_key Return
board_wait_steady next 60 || e2e_fail "no rest after Next Level!"
board_region_same placed next $BOARD && e2e_fail "Next Level! did not change the board"

# Level 0's exit cell is free on level 1: the curve goes there.
e2e_click "$(board_cell_x 3)" "$(board_cell_y 1)"
board_park_pointer
board_wait_steady placed1 60 || e2e_fail "no rest after placing on level 1"
board_region_same next placed1 112 48 32 32 && e2e_fail "level 0's locks stayed on level 1"
# Level 1's own bumper is locked.
e2e_key w
e2e_click "$(board_cell_x 8)" "$(board_cell_y 3)"
board_park_pointer
board_wait_steady locked1 60 || e2e_fail "no rest after clicking the bumper"
board_region_same placed1 locked1 $BOARD || e2e_fail "level 1's bumper is not locked"

# The same level as the first of a game shows the same screen.
kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null
e2e_start_game second.set
e2e_wait_window
e2e_wait_menu
board_open_play
# (The status line below the board differs: it names the level's place in its set.)
board_region_same board_entry next $ABOVE_STRIP ||
  e2e_fail "level 1 after Next Level! differs from level 1 at the start of a game"
e2e_pass
