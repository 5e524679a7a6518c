#!/usr/bin/env bash
# Progress kept: after the first level is solved and "Next Level!" taken, a
# new start of the game and Play! land on the second level, with the set's
# progress in progress.txt; a damaged progress file is ignored.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

# Level 1: start (2, 3) right straight into the exit (6, 3). Level 2: the
# start on (2, 9) and spikes on (9, 9).
{
  printf 'set "Progress"\nauthor "Tests"\nlevel "Straight"\n'
  board_source_board "2,3=S>11" "6,3=E>11"
  printf 'level "Second"\n'
  board_source_board "2,9=S>11" "9,9=X"
} >"$E2E_WORK/progress.lvl"
"$TIKKO_BUILD_DIR/tools/levels/tikko-levels" compile "$E2E_WORK/progress.lvl" "$E2E_WORK/progress.set" \
  >/dev/null || e2e_fail "cannot compile progress.lvl"
SPIKES_ROW="16 304 512 32"

e2e_start_xvfb
e2e_start_game progress.set
e2e_wait_window
e2e_wait_menu
board_open_play
cp "$E2E_WORK/board_entry.rgb" "$E2E_WORK/first.rgb"
e2e_key p
solved_box() { e2e_capture now && [ "$(e2e_region_diff first now 200 200 240 70)" -gt 1000 ]; }
e2e_wait_for 40 solved_box || e2e_fail "the first level was not solved"
sleep 0.5
e2e_key Return
e2e_wait_region_change first $SPIKES_ROW 20 || e2e_fail "no second level"
board_wait_steady second || e2e_fail "the second level did not come to rest"
e2e_close_window
e2e_wait_exit 20
grep -qx 'set progress.set' "$E2E_WORK/progress.txt" || e2e_fail "progress.txt names no set"
grep -q '^reached 1 [0-9]* 0$' "$E2E_WORK/progress.txt" || e2e_fail "progress.txt does not hold level 2"
grep -q '^solved [0-9a-f]\{16\}$' "$E2E_WORK/progress.txt" || e2e_fail "progress.txt marks no solved level"

# A new start: Play! lands on the second level.
e2e_start_game progress.set
e2e_wait_window
e2e_wait_menu
board_open_play
board_region_same second board_entry $SPIKES_ROW || e2e_fail "Play! did not continue at the second level"
e2e_close_window
e2e_wait_exit 20

# A damaged file is ignored: Play! starts at the first level, and the game runs on.
printf 'Mr. Tikko progress 1\nset progress.set\nreached 1 2' >"$E2E_WORK/progress.txt"
e2e_start_game progress.set
e2e_wait_window
e2e_wait_menu
board_open_play
board_region_same first board_entry 16 16 512 448 || e2e_fail "a damaged progress file was not ignored"
e2e_pass
