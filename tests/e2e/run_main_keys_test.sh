#!/usr/bin/env bash
# Keyboards without a keypad: during a run the main keyboard's + and = speed
# the machine up and - slows it down, as keypad + and - do. After the run the
# cell under the pointer shows its hover outline again at once.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

board_straight_set "$E2E_WORK/run.set"  # the level starts at speed factor 1
HOVER_CELL="272 272 32 32"  # cell (8, 8), free in play mode

# A paused frame runs the ticks since the last frame apart from the waiting:
# one, or more when a loaded machine held the game back. Of two frames the
# smaller step is the speed's.
slower_frame() {
  local first second
  first=$(board_step_frame board_entry "$1"_a "$1"_b) || exit 1
  second=$(board_step_frame board_entry "$1"_c "$1"_d) || exit 1
  echo $((first < second ? first : second))
}

# Ends the pause, presses KEYS, pauses again, and prints the pixels of a frame.
frame_after() {
  local name=$1; shift
  e2e_key a "$@" p
  board_wait_paused "$name"_paused
  slower_frame "$name"
}

e2e_start_xvfb
e2e_start_game run.set
e2e_wait_window
e2e_wait_menu
board_open_play

# The pointer rests on a free cell: its outline shows.
e2e_move "$(board_cell_x 8)" "$(board_cell_y 8)"
board_wait_steady hover_before || e2e_fail "the hovered board did not come to rest"
board_region_same board_entry hover_before $HOVER_CELL && e2e_fail "no hover outline on the cell"

# Started, shown and paused; one frame at factor 1 moves a pixel or so.
e2e_key p
e2e_wait_region_change hover_before $BOARD_ROW_5 10 || e2e_fail "P did not start the run"
e2e_key p
board_wait_paused paused
slow=$(slower_frame start)
[ "$slow" -ge 1 ] && [ "$slow" -le 3 ] || e2e_fail "one frame at factor 1 moved $slow pixels"
plus=$(frame_after plus plus plus)
echo "after + +: $plus pixels a frame"
[ "$plus" -ge 3 ] && [ "$plus" -le 6 ] || e2e_fail "+ did not double the speed twice ($plus pixels)"
minus=$(frame_after minus minus)
echo "after -: $minus pixels a frame"
[ "$minus" -ge 1 ] && [ "$minus" -le 3 ] || e2e_fail "- did not halve the speed ($minus pixels)"
equal=$(frame_after equal equal equal)
echo "after = =: $equal pixels a frame"
[ "$equal" -ge 6 ] || e2e_fail "= did not double the speed twice ($equal pixels)"
back=$(frame_after back minus minus minus)
[ "$back" -ge 1 ] && [ "$back" -le 3 ] || e2e_fail "- three times did not slow to factor 1 ($back pixels)"

# Another key ends the pause, x stops the run: the board is drawn afresh and
# the cell under the pointer has its outline again without a move.
e2e_key a x
board_wait_steady hover_after 15 || e2e_fail "no rest after the run"
board_region_same board_entry hover_after 544 16 80 448 || e2e_fail "the panel did not come back"
board_region_same hover_before hover_after $HOVER_CELL ||
  e2e_fail "the hover outline was not drawn again after the run"
e2e_pass
