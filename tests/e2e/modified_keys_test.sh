#!/usr/bin/env bash
# Keys with modifiers as a script sends them, with every key let go at once:
# a quick Ctrl+Alt+S on the board screen writes its screenshot every time,
# and a quick plain S right after it does not.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

board_straight_set "$E2E_WORK/run.set"
e2e_start_xvfb
e2e_start_game run.set
e2e_wait_window
e2e_wait_menu
board_open_play

for try in 1 2 3 4 5 6; do
  rm -f "$E2E_WORK/shot_ed.pcx"
  DISPLAY=$E2E_DISPLAY xdotool key --delay 0 ctrl+alt+s
  e2e_wait_file shot_ed.pcx 10 || e2e_fail "quick Ctrl+Alt+S number $try wrote no shot_ed.pcx"
done
size=$(identify -format '%wx%h' "$E2E_WORK/shot_ed.pcx" 2>/dev/null)
[ "$size" = 640x480 ] || e2e_fail "shot_ed.pcx is $size, not 640x480"
rm -f "$E2E_WORK/shot_ed.pcx"
DISPLAY=$E2E_DISPLAY xdotool key --delay 0 s
e2e_wait_out 1  # a plain S must write nothing
[ -e "$E2E_WORK/shot_ed.pcx" ] && e2e_fail "a plain S wrote a screenshot"
e2e_pass
