#!/usr/bin/env bash
# Progress kept: after the first level is solved and "Next Level!" taken, a
# new start of the game and Play! land on the second level, with the set's
# progress in progress.txt. A file with Windows line ends reads as it is; of
# a damaged one all that can be read is kept, and before it is written again
# the file as it was is kept as progress.txt.damaged, which the game says.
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
e2e_wait_steady solved 10
e2e_key Return
e2e_wait_region_change first $SPIKES_ROW 20 || e2e_fail "no second level"
board_wait_steady second || e2e_fail "the second level did not come to rest"
e2e_close_window
e2e_wait_exit 20
grep -qx 'set progress.set' "$E2E_WORK/progress.txt" || e2e_fail "progress.txt names no set"
grep -q '^reached 1 [0-9]* 0$' "$E2E_WORK/progress.txt" || e2e_fail "progress.txt does not hold level 2"
grep -q '^solved [0-9a-f]\{16\} 0 [0-9]*$' "$E2E_WORK/progress.txt" ||
  e2e_fail "progress.txt marks no solved level with its fewest parts (none placed) and minutes"

# A new start: Play! lands on the second level.
e2e_start_game progress.set
e2e_wait_window
e2e_wait_menu
board_open_play
board_region_same second board_entry $SPIKES_ROW || e2e_fail "Play! did not continue at the second level"
e2e_close_window
e2e_wait_exit 20

# Windows line ends: Play! continues at the second level.
printf 'Mr. Tikko progress 1\r\nset progress.set\r\nreached 1 0 0\r\n' >"$E2E_WORK/progress.txt"
e2e_start_game progress.set
e2e_wait_window
e2e_wait_menu
board_open_play
board_region_same second board_entry $SPIKES_ROW || e2e_fail "a file with Windows line ends was not read"
e2e_close_window
e2e_wait_exit 20
[ ! -e "$E2E_WORK/progress.txt.damaged" ] || e2e_fail "a file with Windows line ends was kept aside"

# Play! on a damaged file: a message box says it was kept aside, Enter
# closes it, and the first level of the set opens.
play_after_message() {
  local try said=0
  e2e_capture before_play
  for try in 1 2 3; do  # a click lost on a busy machine is tried again
    e2e_press_at 316 165 "$try"
    board_park_pointer
    e2e_wait_region_change before_play 200 200 240 80 10 && said=1 && break
  done
  [ "$said" = 1 ] || e2e_fail "nothing said of the damaged file ($1)"
  board_wait_steady "$1" || e2e_fail "the message did not come to rest ($1)"
  e2e_key Return
  e2e_wait_region_change before_play 576 16 48 448 20 || e2e_fail "the board screen did not open ($1)"
  board_wait_steady board_entry || e2e_fail "the board screen did not come to rest ($1)"
  board_region_same first board_entry 16 16 512 448 || e2e_fail "Play! did not start at the first level ($1)"
}

# A broken line: the other set's progress stays; the file as it was is kept.
printf 'Mr. Tikko progress 1\nset other.set\nreached 4 4 0\nsolved 12zz\nset progress.set\n' \
  >"$E2E_WORK/progress.txt"
cp "$E2E_WORK/progress.txt" "$E2E_WORK/broken.txt"
e2e_start_game progress.set
e2e_wait_window
e2e_wait_menu
play_after_message broken_message
e2e_close_window
e2e_wait_exit 20
cmp -s "$E2E_WORK/broken.txt" "$E2E_WORK/progress.txt.damaged" || e2e_fail "the damaged file was not kept as it was"
grep -qx 'reached 4 4 0' "$E2E_WORK/progress.txt" || e2e_fail "the other set's progress was lost: $(cat "$E2E_WORK/progress.txt")"
grep -qx 'set progress.set' "$E2E_WORK/progress.txt" || e2e_fail "this set's progress was not saved"

# Beyond repair: kept aside whole, and a new file begun.
head -c 300 /dev/urandom | tr -d '\n' >"$E2E_WORK/progress.txt"
cp "$E2E_WORK/progress.txt" "$E2E_WORK/garbage.txt"
e2e_start_game progress.set
e2e_wait_window
e2e_wait_menu
play_after_message garbage_message
e2e_close_window
e2e_wait_exit 20
cmp -s "$E2E_WORK/garbage.txt" "$E2E_WORK/progress.txt.damaged" || e2e_fail "the file beyond repair was not kept"
[ "$(head -n 2 "$E2E_WORK/progress.txt")" = "$(printf 'Mr. Tikko progress 1\nset progress.set')" ] ||
  e2e_fail "no new progress file: $(cat "$E2E_WORK/progress.txt")"
e2e_pass
