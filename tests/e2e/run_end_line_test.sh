#!/usr/bin/env bash
# After a failed run the cell where it ended is marked and one line below the
# board says why, until the next key: spikes, and the board's edge, each with
# a line of its own. The line stays inside the frame: the bottom bevel below
# it is untouched.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

lines() {
  printf 'set "Ends"\nauthor "Tests"\nlevel "%s"\n' "$1"
  board_source_board "$2=S>11" "$3=X" "2,10=E>11"
}
lines "Spikes" "2,3" "6,3" >"$E2E_WORK/spikes.lvl"
lines "Edge" "13,3" "none" >"$E2E_WORK/edge.lvl"
for name in spikes edge; do
  "$TIKKO_BUILD_DIR/tools/levels/tikko-levels" compile "$E2E_WORK/$name.lvl" "$E2E_WORK/$name.set" \
    >/dev/null || e2e_fail "cannot compile $name.lvl"
done

STRIP="16 468 512 10"   # the border strip below the board

# Runs the level of SET, waits for the line, captures it as NAME, checks the
# mark on cell CX CY, and answers the line's fingerprint; a key takes both away.
run_and_see_line() {
  local set=$1 name=$2 cx=$3 cy=$4
  e2e_start_game "$set"
  e2e_wait_window
  e2e_wait_menu
  board_open_play
  e2e_key p
  e2e_wait_region_change board_entry $STRIP 40 || e2e_fail "$name: no line after the failed run"
  board_wait_steady "$name" || e2e_fail "$name: no rest after the run"
  local x=$((16 + 32 * cx)) y=$((16 + 32 * cy))
  [ "$(e2e_region_diff board_entry "$name" $x $y 32 32)" -gt 0 ] || e2e_fail "$name: cell not marked"
  board_region_same board_entry "$name" 0 478 600 2 || e2e_fail "$name: the line covers the frame's bottom bevel"
  e2e_key a
  e2e_wait_region_equal board_entry $STRIP 10 || e2e_fail "$name: the line stayed after a key"
  board_wait_steady "${name}_gone" || e2e_fail "$name: no rest after the key"
  board_region_same board_entry "${name}_gone" 16 16 512 448 || e2e_fail "$name: the mark stayed after a key"
  kill "$GAME_PID" 2>/dev/null; wait "$GAME_PID" 2>/dev/null; GAME_PID=""
}

e2e_start_xvfb
run_and_see_line spikes.set hazard 6 3
run_and_see_line edge.set edge 15 3
# The two lines say different things.
[ "$(e2e_region_diff hazard edge $STRIP)" -gt 0 ] || e2e_fail "the hazard and the edge show the same line"
e2e_pass
