#!/usr/bin/env bash
# The hints of a game survive leaving it: a hint, the window closed, Play!
# again and a second hint, the window closed again: progress.txt keeps the
# level with the minutes and both hints, and a last Play! builds the rest of
# the solution by hint, solves the level and ends at the completion screen.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
. "$(dirname "$0")/results_common.sh"
e2e_init "$@"

# Start (2, 3) right, exit (12, 10); three curves, two of them needed.
{
  printf 'set "Hints"\nauthor "Tests"\nlevel "Two curves"\n'
  board_source_board "2,3=S>11" "12,10=E>11"
  printf 'tool C11 3\n'
} >"$E2E_WORK/hints.lvl"
"$TIKKO_BUILD_DIR/tools/levels/tikko-levels" compile "$E2E_WORK/hints.lvl" "$E2E_WORK/hints.set" \
  >/dev/null || e2e_fail "cannot compile hints.lvl"
FIGURES0="608 16 16 32"

# Starts the game, Play!, one hint (which spends a curve), closes the window.
hint_and_leave() {
  e2e_start_game hints.set
  e2e_wait_window
  e2e_wait_menu
  board_open_play
  cp "$E2E_WORK/board_entry.rgb" "$E2E_WORK/entry.rgb"
  e2e_key ctrl+h
  spent() { e2e_capture hinted && ! board_region_same entry hinted $FIGURES0; }
  e2e_wait_for 30 spent || e2e_fail "the hint spent no curve ($1)"
  e2e_close_window
  e2e_wait_exit 20
}

e2e_start_xvfb
hint_and_leave first
grep -qx 'reached 0 5 0 1' "$E2E_WORK/progress.txt" ||
  e2e_fail "the first hint is not kept: $(cat "$E2E_WORK/progress.txt")"
hint_and_leave second
grep -qx 'reached 0 10 0 2' "$E2E_WORK/progress.txt" ||
  e2e_fail "the continued game lost its first hint: $(cat "$E2E_WORK/progress.txt")"

e2e_start_game hints.set
e2e_wait_window
e2e_wait_menu
board_open_play
e2e_key ctrl+h
board_wait_steady hint1 || e2e_fail "no rest after the hint"
e2e_key ctrl+h
board_wait_steady hint2 || e2e_fail "no rest after the second hint"
e2e_key p
results_wait_screen done 60 || e2e_fail "the hinted parts did not solve the level"
e2e_pass
