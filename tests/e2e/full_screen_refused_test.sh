#!/usr/bin/env bash
# Where the desktop cannot give a full screen (another program holds the
# pointer), F11 leaves the window as it was and the game goes on: the same
# window, clicks still choose buttons, tik.cfg keeps the window; once the
# pointer is free, F11 fills the screen.
E2E_SCREEN=1920x1080
. "$(dirname "$0")/lib.sh"
e2e_init "$@"

window_id() { e2e_game_window; }
geometry() { DISPLAY=$E2E_DISPLAY xdotool getwindowgeometry "$(window_id)" | awk '/Geometry/ {print $2}'; }
full_screen_window() { DISPLAY=$E2E_DISPLAY xwininfo -root -children | grep -q ' 1920x1080+0+0 '; }
cfg_value() { sed -n "s/^$1 *= *//p" "$E2E_WORK/tik.cfg" 2>/dev/null | tail -n 1; }

e2e_start_xvfb
e2e_start_game
e2e_wait_window 60
e2e_wait_menu 60
[ "$(geometry)" = 1280x960 ] || e2e_fail "the window is $(geometry), not 1280x960"

DISPLAY=$E2E_DISPLAY "$TIKKO_E2E_TOOLS/e2e_grab_pointer" 60 >"$E2E_WORK/grab.txt" &
GRAB_PID=$!
e2e_wait_for 10 grep -q grabbed "$E2E_WORK/grab.txt" || e2e_fail "the pointer could not be held"
e2e_key F11
# The full screen must not open, nor the game end: nothing shows when the
# game has given up trying, so the attempt is waited out.
e2e_wait_out 3
kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended when the full screen was refused"
full_screen_window && e2e_fail "a full screen opened though the pointer was held"
e2e_wait_window 10
[ "$(geometry)" = 1280x960 ] || e2e_fail "after the refused full screen the window is $(geometry)"
[ "$(cfg_value FullScreen)" != 1 ] || e2e_fail "tik.cfg holds a full screen that never opened"
kill "$GRAB_PID"
wait "$GRAB_PID" 2>/dev/null
e2e_close_window
e2e_wait_exit 30
[ "$GAME_RC" = 0 ] || e2e_fail "closing the window ended with $GAME_RC"

# The pointer free again: a new start, Best Times at its scaled place, then F11.
e2e_start_game
e2e_wait_window 60
e2e_wait_menu 60
e2e_capture menu
e2e_rest_pointer 620 520
e2e_click 620 520
e2e_wait_region_change menu 100 100 1000 700 10 || e2e_fail "Best Times did not open"
e2e_key F11
e2e_wait_for 15 full_screen_window || e2e_fail "F11 did not fill the screen once the pointer was free"
e2e_pass
