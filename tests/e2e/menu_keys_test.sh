#!/usr/bin/env bash
# The menu from the keyboard: Escape again and again keeps the menu, and
# Return on the button that has the focus chooses it (here Exit, code 0).
. "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_xvfb
e2e_start_game
e2e_wait_window 60
e2e_wait_menu 60
e2e_key Escape Escape Escape
e2e_wait_out 0.5  # Escape must not end the game
kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "Escape ended the game"

e2e_rest_pointer 40 40
e2e_capture plain
e2e_move 305 440  # onto Exit: it takes the focus and lights up
e2e_wait_region_change plain 258 411 94 50 15 || e2e_fail "Exit did not light up"
e2e_key Return
e2e_wait_exit 30
[ "$GAME_RC" = 0 ] || e2e_fail "Return on Exit ended with code $GAME_RC"
e2e_pass
