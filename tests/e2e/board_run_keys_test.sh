#!/usr/bin/env bash
# Keys during a run: keypad + and - change the speed, P pauses and steps one
# frame, another key ends the pause, a further key stops the run, and S
# writes the run's screenshot.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

# The runner starts at (0, 5) moving right and leaves the board after 496
# steps: 8 s at speed factor 1, 1 s at 8.
board_set_begin "$E2E_WORK/run.set"
board_level_begin "Straight out"
board_cell 0 5 141
board_cell 15 13 158
board_tool 1 1 0
board_level_end "$E2E_WORK/run.set"
EDGE_BAND=edge:497:161:31:15
BOARD="16 16 512 448"

now() { date +%s.%N; }
elapsed_below() { awk -v a="$1" -v b="$2" -v l="$3" 'BEGIN { exit !(b - a < l) }'; }

e2e_start_xvfb
e2e_start_game run.set
e2e_wait_window
e2e_wait_menu
board_open_play
cp "$E2E_WORK/board_entry.rgb" "$E2E_WORK/entry.rgb"

# Keypad + three times: speed factor 8, the runner is out within seconds.
t0=$(now)
( sleep 0.2; e2e_key KP_Add KP_Add KP_Add ) &
keys=$!
board_run_and_watch entry 40 "$EDGE_BAND" || e2e_fail "the fast run did not end"
t1=$(now)
wait "$keys"
case "$BOARD_SEEN" in *edge*) ;; *) e2e_fail "the fast run did not fail at the edge" ;; esac
elapsed_below "$t0" "$t1" 6 || e2e_fail "keypad + did not speed the run up ($t0 .. $t1)"

# Three times + and three times -: back at factor 1, the run takes over 6 s.
t0=$(now)
( sleep 0.2; e2e_key KP_Add KP_Add KP_Add KP_Subtract KP_Subtract KP_Subtract ) &
keys=$!
board_run_and_watch entry 40 "$EDGE_BAND" || e2e_fail "the slow run did not end"
t1=$(now)
wait "$keys"
elapsed_below "$t0" "$t1" 6 && e2e_fail "keypad - did not slow the run down ($t0 .. $t1)"

# Pause: the picture stands still; P steps a frame; another key runs on.
e2e_key p
sleep 1
e2e_key s p
e2e_wait_file shot.pcx 10 || e2e_fail "S during the run wrote no shot.pcx"
sleep 0.5
e2e_capture paused_a
sleep 1
e2e_capture paused_b
board_region_same paused_a paused_b $BOARD || e2e_fail "the run went on while paused"
e2e_key p
sleep 0.5
e2e_capture stepped
board_region_same paused_b stepped $BOARD && e2e_fail "P did not step one frame"
sleep 0.5
e2e_capture stepped_b
board_region_same stepped stepped_b $BOARD || e2e_fail "the run went on after one frame"
e2e_key a
e2e_wait_region_change stepped_b 16 16 512 448 5 || e2e_fail "another key did not end the pause"
# Any further key stops the run long before the runner reaches the edge.
e2e_key x
board_wait_steady stopped 15 || e2e_fail "no rest after stopping the run"
board_region_same entry stopped $BOARD || e2e_fail "the board changed after the stopped run"
board_region_same entry stopped 544 16 80 448 || e2e_fail "the panel did not come back"

size=$(identify -format '%wx%h' "$E2E_WORK/shot.pcx" 2>/dev/null)
[ "$size" = 640x480 ] || e2e_fail "shot.pcx is $size, not 640x480"
e2e_pass
