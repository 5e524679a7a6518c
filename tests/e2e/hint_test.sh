#!/usr/bin/env bash
# Ctrl+H: a part the player put where no solution has it is taken back first
# (its tool given back); then hint after hint places the parts of a
# fewest-part solution, each spending its tool, and the run solves the level.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

# Start (2, 3) right, exit (12, 10); two curves. A curve put on (5, 3) as it
# comes (not turned) is in no solution.
{
  printf 'set "Hints"\nauthor "Tests"\nlevel "Two curves"\n'
  board_source_board "2,3=S>11" "12,10=E>11"
  printf 'tool C11 2\nlevel "After"\n'
  board_source_board
} >"$E2E_WORK/hints.lvl"
"$TIKKO_BUILD_DIR/tools/levels/tikko-levels" compile "$E2E_WORK/hints.lvl" "$E2E_WORK/hints.set" \
  >/dev/null || e2e_fail "cannot compile hints.lvl"

FIGURES0="608 16 16 32"
CELL53="176 112 32 32"
STRIP="16 469 512 10"

e2e_start_xvfb
e2e_start_game hints.set
e2e_wait_window
e2e_wait_menu
board_open_play
cp "$E2E_WORK/board_entry.rgb" "$E2E_WORK/entry.rgb"

# The wrong curve, by keys: cursor to (5, 3), Enter; then away from it.
e2e_key Right Right Right Right Right Right Down Down Down Return Down
board_wait_steady wrong || e2e_fail "no rest after the wrong curve"
board_region_same entry wrong $CELL53 && e2e_fail "the wrong curve was not placed"

e2e_key ctrl+h
e2e_wait_region_change wrong $STRIP 20 || e2e_fail "the hint said nothing"
board_wait_steady took_back || e2e_fail "no rest after the first hint"
board_region_same entry took_back $FIGURES0 || e2e_fail "the hint did not give the curve back"
# The cell is empty again (its mark aside): a key takes the mark away.
e2e_key Escape
board_wait_steady took_back_clear || e2e_fail "no rest after the key"
board_region_same entry took_back_clear $CELL53 || e2e_fail "the wrong curve is still there"

e2e_key ctrl+h
board_wait_steady hint1 || e2e_fail "no rest after the second hint"
board_region_same entry hint1 $FIGURES0 && e2e_fail "the second hint spent no curve"
e2e_key ctrl+h
board_wait_steady hint2 || e2e_fail "no rest after the third hint"
board_region_same hint1 hint2 $FIGURES0 && e2e_fail "the third hint spent no curve"

e2e_key p
solved_box() { e2e_capture now && [ "$(e2e_region_diff hint2 now 200 200 240 70)" -gt 1000 ]; }
e2e_wait_for 40 solved_box || e2e_fail "the hinted parts did not solve the level"
e2e_pass
