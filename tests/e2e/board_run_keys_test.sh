#!/usr/bin/env bash
# Keys during a run: keypad + and - change the speed, P pauses and steps one
# frame, another key ends the pause, S writes the run's screenshot, a key
# other than these stops the run, and so does a mouse press. The speed keys
# move the Game Speed setting itself: it is saved, the runs that follow go at
# it, and Options shows it.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

board_straight_set "$E2E_WORK/run.set"  # the level starts at speed factor 1
EDGE_BAND=edge:497:161:31:15
BOARD="16 16 512 448"

step_frame() { board_step_frame entry "$1" "$2"; }

e2e_start_xvfb
e2e_start_game run.set
e2e_wait_window
e2e_wait_menu
board_open_play
cp "$E2E_WORK/board_entry.rgb" "$E2E_WORK/entry.rgb"

# Speed factor 8, then paused: the picture stands still, and one frame
# (normally one tick) moves the runner 8 pixels.
e2e_key p KP_Add KP_Add KP_Add p
board_wait_paused paused_a
e2e_wait_out 1  # the paused run must not go on
e2e_capture paused_b
board_region_same paused_a paused_b $BOARD || e2e_fail "the run went on while paused"
fast=$(step_frame paused_b fast_step)
echo "one frame at speed factor 8: $fast pixels"
[ "$fast" -ge 6 ] || e2e_fail "keypad + did not speed the run up ($fast pixels a frame)"
e2e_wait_out 0.5  # nor after its one frame
e2e_capture fast_still
board_region_same fast_step fast_still $BOARD || e2e_fail "the run went on after one frame"

# Another key ends the pause and is swallowed; keypad - three times goes back
# to factor 1.
e2e_key a KP_Subtract KP_Subtract KP_Subtract p
board_wait_paused slow_rest
slow=$(step_frame slow_a slow_step)
echo "one frame at speed factor 1: $slow pixels"
[ "$slow" -ge 1 ] && [ "$slow" -le 3 ] || e2e_fail "keypad - did not slow the run ($slow pixels)"
board_region_same fast_still slow_a $BOARD && e2e_fail "the run did not go on after the pause"

# S writes the screenshot and the run goes on to fail at the edge.
e2e_key a s
e2e_wait_file shot.pcx 10 || e2e_fail "S during the run wrote no shot.pcx"
board_watch_run entry 40 "$EDGE_BAND" || e2e_fail "the run did not end"
case "$BOARD_SEEN" in *edge*) ;; *) e2e_fail "the run did not fail at the edge" ;; esac
size=$(identify -format '%wx%h' "$E2E_WORK/shot.pcx" 2>/dev/null)
[ "$size" = 640x480 ] || e2e_fail "shot.pcx is $size, not 640x480"

# Any other key stops a run long before the runner reaches the edge.
board_wait_steady before_stop || e2e_fail "no rest after the run"
e2e_key p
e2e_wait_region_change before_stop $BOARD_ROW_5 10 || e2e_fail "P did not start the run"
e2e_key x
board_wait_steady stopped 15 || e2e_fail "no rest after stopping the run"
board_region_same entry stopped $BOARD || e2e_fail "the board changed after the stopped run"
board_region_same entry stopped 544 16 80 448 || e2e_fail "the panel did not come back"

# A mouse press stops the run; held on past the run's end, it places nothing.
e2e_key p
e2e_wait_region_change stopped $BOARD_ROW_5 10 || e2e_fail "P did not start the second run"
e2e_move "$(board_cell_x 8)" "$(board_cell_y 8)"
DISPLAY=$E2E_DISPLAY xdotool mousedown 1
e2e_wait_region_equal entry 544 16 80 448 15 || e2e_fail "the mouse press did not stop the run"
e2e_wait_out 0.5  # held on after the run's end, the button must place nothing
DISPLAY=$E2E_DISPLAY xdotool mouseup 1
board_park_pointer
board_wait_steady clicked 15 || e2e_fail "no rest after the click that stopped the run"
board_region_same entry clicked $BOARD || e2e_fail "the click that stopped the run changed the board"
board_region_same entry clicked 544 16 80 448 || e2e_fail "the panel did not come back after the click"
# The speed chosen in one run is where the next run starts: factor 8 chosen,
# the run stopped, the next run's first paused frame moves 8 pixels.
e2e_key p KP_Add KP_Add KP_Add x
board_wait_steady after_fast 15 || e2e_fail "no rest after the fast run"
e2e_key p
e2e_wait_region_change after_fast $BOARD_ROW_5 10 || e2e_fail "P did not start the next run"
e2e_key p
board_wait_paused kept_rest
kept=$(step_frame kept_a kept_b)
echo "first frame of the next run: $kept pixels"
[ "$kept" -ge 6 ] || e2e_fail "the next run did not keep the chosen speed ($kept pixels a frame)"
e2e_key a x
board_wait_steady after_kept 15 || e2e_fail "no rest after the last run"

# tik.cfg holds the speed the keys chose, and Options shows it: its OK saves
# what its slider shows, and GameSpeed stays 3.
cfg_speed() { sed -n 's/^GameSpeed *= *//p' "$E2E_WORK/tik.cfg" | tr -d '\r'; }
[ "$(cfg_speed)" = 3 ] || e2e_fail "the speed keys left GameSpeed $(cfg_speed) in tik.cfg, not 3"
rm -f "$E2E_WORK/tik.cfg"
e2e_key F2
e2e_wait_region_change after_kept 88 72 465 60 10 || e2e_fail "F2 did not open Options"
e2e_wait_steady options 10
e2e_key Return
e2e_wait_file tik.cfg 10 || e2e_fail "Options wrote no tik.cfg"
[ "$(cfg_speed)" = 3 ] || e2e_fail "Options showed GameSpeed $(cfg_speed), not the 3 the keys chose"
e2e_pass
