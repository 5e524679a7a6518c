#!/usr/bin/env bash
# Play without the mouse: a level solved by the keyboard alone (arrows move
# the cursor, Enter places, Space turns, Enter takes "Next Level!"), undo and
# redo of placing and turning with the tool count following, and a level
# that gives only a bumper opening with the bumper in hand, so Enter places
# one at once; solving it by keys ends the set.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

# Level 1: start (2, 3) right, exit (12, 10); two curves, placed at (8, 3)
# turned three times and at (8, 10) turned once. Level 2: start (6, 6)
# right, exit (2, 6) left, spikes at (12, 6); one bumper, at (10, 6).
{
  printf 'set "Keys"\nauthor "Tests"\nlevel "Two curves"\n'
  board_source_board "2,3=S>11" "12,10=E>11"
  printf 'tool C11 2\nlevel "One bumper"\n'
  board_source_board "6,6=S>11" "2,6=E<11" "12,6=X"
  printf 'tool B11 1\n'
} >"$E2E_WORK/keys.lvl"
"$TIKKO_BUILD_DIR/tools/levels/tikko-levels" compile "$E2E_WORK/keys.lvl" "$E2E_WORK/keys.set" \
  >/dev/null || e2e_fail "cannot compile keys.lvl"

FIGURES0="608 16 16 32"
cell() { echo "$((16 + 32 * $1)) $((16 + 32 * $2)) 32 32"; }
times() { local n=$1 key=$2 i; for i in $(seq 1 "$n"); do printf '%s ' "$key"; done; }

e2e_start_xvfb
e2e_start_game keys.set
e2e_wait_window
e2e_wait_menu
board_open_play
cp "$E2E_WORK/board_entry.rgb" "$E2E_WORK/entry.rgb"

# The pointer is off the board: the first arrow shows the cursor on (0, 0).
# Then to (8, 3), place, turn three times.
e2e_key Right $(times 8 Right) $(times 3 Down) Return space space space
board_wait_steady one || e2e_fail "no rest after the first curve"
board_region_same entry one $(cell 8 3) && e2e_fail "Enter placed no curve on (8, 3)"
board_region_same entry one $FIGURES0 && e2e_fail "the curve count did not go down"
e2e_key $(times 7 Down) Return space
board_wait_steady both || e2e_fail "no rest after the second curve"
board_region_same one both $(cell 8 10) && e2e_fail "Enter placed no curve on (8, 10)"

# Ctrl+Z twice takes back the turn and the placing: cell and count as after
# the first curve; Ctrl+Y twice puts both back. (The cursor steps off the
# cell and back, so its outline is where it was in each capture compared.)
e2e_key ctrl+z ctrl+z Up
board_wait_steady undone || e2e_fail "no rest after undo"
board_region_same one undone $(cell 8 10) || e2e_fail "undo did not take the second curve back"
board_region_same one undone $FIGURES0 || e2e_fail "undo did not give the curve back to the count"
e2e_key ctrl+y ctrl+y Down
board_wait_steady redone || e2e_fail "no rest after redo"
board_region_same both redone 16 16 512 448 || e2e_fail "redo did not put the curve back"
board_region_same both redone $FIGURES0 || e2e_fail "redo did not spend the curve again"

# P runs the level to the exit; Enter takes "Next Level!".
e2e_key p
solved_box() { e2e_capture now && [ "$(e2e_region_diff both now 200 200 240 70)" -gt 1000 ]; }
e2e_wait_for 40 solved_box || e2e_fail "the keyboard's solution did not solve the level"
e2e_wait_steady solved 10
e2e_key Return
e2e_wait_region_change both 16 208 512 32 20 || e2e_fail "Enter did not take the next level"
board_wait_steady second || e2e_fail "the next level did not come to rest"

# The bumper is in hand at once. The new level's first arrow shows the
# cursor on the top-left cell, wherever the pointer rests; from there right
# ten and down six to (10, 6), Enter places it, P solves the last level.
e2e_key Down $(times 10 Right) $(times 6 Down) Return
board_wait_steady bumper || e2e_fail "no rest after placing the bumper"
board_region_same second bumper $(cell 10 6) && e2e_fail "the level did not open with its bumper in hand"
e2e_key p
completion() { e2e_capture now && [ "$(e2e_region_diff bumper now 576 16 48 448)" -gt 1000 ]; }
e2e_wait_for 40 completion || e2e_fail "the last level solved by keys did not show the completion screen"
e2e_pass
