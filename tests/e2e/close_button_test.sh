#!/usr/bin/env bash
# The window's close button ends the game with exit code 0 from every screen:
# the main menu, the idle board, a run, a paused run and an open dialog (each
# first ends as Escape would end it), and the editor, which asks about
# unsaved changes first and, told to discard them, leaves the file alone.
# pieces: menu idle run paused help editor
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

# A runner that bounces between two bumpers for ever.
board_set_begin "$E2E_WORK/loop.set"
board_level_begin "Bouncing"
board_cell 0 5 37
board_cell 2 5 141
board_cell 9 5 37
board_cell 15 13 158
board_tool 1 1 0
board_level_end "$E2E_WORK/loop.set"

# close_and_expect_exit WHAT: the close button, then exit code 0 in time.
close_and_expect_exit() {
  e2e_close_window || e2e_fail "no window to close ($1)"
  e2e_wait_exit 20
  [ "$GAME_RC" = 0 ] || e2e_fail "closing the window $1 gave exit code $GAME_RC"
}

start_at_menu() {
  e2e_start_game "$@"
  e2e_wait_window 60
  e2e_wait_menu 60
}

# The loop set's level on the board screen; with "run", its run going.
open_loop_board() {
  start_at_menu loop.set
  board_open_play
  [ "${1:-}" = run ] || return 0
  e2e_key p
  e2e_wait_region_change board_entry 16 176 512 32 10 || e2e_fail "the run did not start"
}

e2e_start_xvfb

if e2e_piece menu; then
  start_at_menu loop.set
  close_and_expect_exit "in the main menu"
fi

if e2e_piece idle; then
  open_loop_board
  close_and_expect_exit "on the idle board"
fi

if e2e_piece run; then
  open_loop_board run
  close_and_expect_exit "during a run"
fi

if e2e_piece paused; then
  open_loop_board run
  e2e_key p
  board_wait_steady paused || e2e_fail "the paused run did not come to rest"
  close_and_expect_exit "in a paused run"
fi

if e2e_piece help; then
  open_loop_board
  e2e_key h
  e2e_wait_region_change board_entry 16 16 512 448 15 || e2e_fail "help did not open"
  close_and_expect_exit "with the help viewer open"
fi

# The editor: a curve placed is asked about; discarded, it stays out of the file.
if e2e_piece editor; then
  cp "$E2E_WORK/loop.set" "$E2E_WORK/before.set"
  start_at_menu loop.set
  board_open_editor
  e2e_click "$(board_cell_x 5)" "$(board_cell_y 9)"
  board_park_pointer
  e2e_wait_region_change board_entry 16 16 512 448 15 || e2e_fail "no part placed in the editor"
  board_wait_steady placed || e2e_fail "no rest after placing"
  e2e_close_window || e2e_fail "no window to close in the editor"
  e2e_wait_region_change placed 240 216 160 48 10 || e2e_fail "closing with unsaved changes asked nothing"
  e2e_key d
  e2e_wait_exit 20
  [ "$GAME_RC" = 0 ] || e2e_fail "closing the window in the editor gave exit code $GAME_RC"
  cmp -s "$E2E_WORK/before.set" "$E2E_WORK/loop.set" || e2e_fail "the unsaved edit reached the file"
fi
e2e_pass
