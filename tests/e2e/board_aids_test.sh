#!/usr/bin/env bash
# The aids of the board screen. Play: the part in hand shows over an empty
# cell under the pointer (not with no tool), Shift+right-click turns back
# what a right click turned (and Ctrl+Z undoes that), G shows and hides a
# faint grid kept as ShowGrid, a failed run marks the cells it passed until
# the next key. Editor: a coin shuts the exit on the board and taking it
# away opens it; the status line names the cell under the pointer. Clock:
# the status line's minutes move as the play clock does.
# pieces: play editor clock
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

# Start at (0, 5) moving right, off the board at (15, 5); the exit at
# (12, 10); three curves to place.
board_set_begin "$E2E_WORK/aids.set"
board_level_begin "Aids"
board_cell 0 5 141
board_cell 12 10 157
board_tool 1 3 0
board_level_end "$E2E_WORK/aids.set"

BOARD="16 16 512 448"; STRIP="16 468 512 10"
cell() { echo "$((16 + 32 * $1)) $((16 + 32 * $2)) 32 32"; }
inside() { echo "$((18 + 32 * $1)) $((18 + 32 * $2)) 28 28"; }  # within the hover outline
cfg_value() { sed -n "s/^$1 *= *//p" "$E2E_WORK/tik.cfg" | tr -d '\r'; }

# Captures NAME once the rectangle X Y W H differs from capture BASE and the
# screen is at rest.
changed_then_steady() {
  local base=$1 name=$2; shift 2
  e2e_wait_region_change "$base" "$@" 15 || return 1
  board_wait_steady "$name"
}

e2e_start_xvfb
e2e_start_game aids.set
e2e_wait_window
e2e_wait_menu

if e2e_piece play; then
  board_open_play
  cp "$E2E_WORK/board_entry.rgb" "$E2E_WORK/entry.rgb"
  # The level opens with the curve in hand: it shows over (6, 8).
  e2e_move "$(board_cell_x 6)" "$(board_cell_y 8)"
  e2e_wait_region_change entry $(inside 6 8) 15 || e2e_fail "no part in hand shown over the empty cell"
  board_wait_steady shown_curve
  # With no tool in hand only the outline shows.
  e2e_key w
  outline_only() { e2e_capture now && board_region_same entry now $(inside 6 8); }
  e2e_wait_for 15 outline_only || e2e_fail "with no tool in hand a part still shows over the cell"
  e2e_key 1
  e2e_wait_region_change entry $(inside 6 8) 15 || e2e_fail "the part in hand did not come back with the tool"

  # Placed, turned with a right click, turned back with Shift+right-click:
  # the cell is as placed; Ctrl+Z undoes the turn back.
  e2e_click "$(board_cell_x 6)" "$(board_cell_y 8)"
  board_wait_steady placed
  board_region_same shown_curve placed $(inside 6 8) && e2e_fail "the placed curve looks like the part in hand"
  sleep 0.6
  e2e_click "$(board_cell_x 6)" "$(board_cell_y 8)" 3
  changed_then_steady placed turned $(cell 6 8) || e2e_fail "the right click did not turn the curve"
  sleep 0.6
  DISPLAY=$E2E_DISPLAY xdotool keydown shift
  sleep 0.2
  e2e_click "$(board_cell_x 6)" "$(board_cell_y 8)" 3
  sleep 0.2
  DISPLAY=$E2E_DISPLAY xdotool keyup shift
  changed_then_steady turned back $(cell 6 8) || e2e_fail "Shift+right-click changed nothing"
  board_region_same placed back $(cell 6 8) || e2e_fail "Shift+right-click did not undo the right click"
  e2e_key ctrl+z
  changed_then_steady back undone $(cell 6 8) || e2e_fail "Ctrl+Z did not undo the turn back"
  board_region_same turned undone $(cell 6 8) || e2e_fail "Ctrl+Z did not bring the right click's turn back"

  # G: a faint grid on the empty cells (the top edge of (3, 2)), kept in
  # tik.cfg; G again: the board as before.
  board_park_pointer
  board_wait_steady no_grid
  e2e_key g
  changed_then_steady no_grid grid 112 80 32 1 || e2e_fail "G drew no grid"
  board_region_same no_grid grid 16 176 32 32 || e2e_fail "the grid was drawn over the start cell"
  # A screenshot shows the grid as the screen does.
  e2e_key ctrl+alt+s
  e2e_wait_shot shot_ed.pcx || e2e_fail "Ctrl+Alt+S wrote no shot_ed.pcx"
  e2e_png grid
  e2e_png no_grid
  board_of() { convert "$1" -crop 512x448+16+16 +repage "$2"; }
  board_of "$E2E_WORK/shot_ed.pcx" "$E2E_WORK/shot_board.png"
  board_of "$E2E_WORK/grid.png" "$E2E_WORK/grid_board.png"
  board_of "$E2E_WORK/no_grid.png" "$E2E_WORK/no_grid_board.png"
  pixels_apart() { compare -metric AE -fuzz 3% "$E2E_WORK/$1" "$E2E_WORK/$2" null: 2>&1; }
  [ "$(pixels_apart shot_board.png grid_board.png)" = 0 ] || e2e_fail "the screenshot's board differs from the grid shown"
  [ "$(pixels_apart shot_board.png no_grid_board.png)" != 0 ] || e2e_fail "the screenshot shows no grid"
  e2e_wait_for 10 test "$(cfg_value ShowGrid)" = 1 || e2e_fail "G did not keep ShowGrid = 1 in tik.cfg"
  e2e_key g
  changed_then_steady grid grid_off 112 80 32 1 || e2e_fail "G again did not hide the grid"
  board_region_same no_grid grid_off $BOARD || e2e_fail "the board is not as before after G twice"
  [ "$(cfg_value ShowGrid)" = 0 ] || e2e_fail "G twice left ShowGrid $(cfg_value ShowGrid)"

  # A failed run: the cells it passed along row 5 are marked, the others
  # not, until the next key.
  board_run_and_watch grid_off 40 || e2e_fail "the run did not end"
  board_wait_steady path || e2e_fail "no rest after the run"
  e2e_png path
  for x in 3 8 14; do
    board_region_same grid_off path $(cell $x 5) && e2e_fail "cell ($x, 5) the runner passed is not marked"
  done
  board_region_same grid_off path $(cell 3 7) || e2e_fail "a cell the runner did not pass is marked"
  e2e_key a
  changed_then_steady path after_path $(cell 8 5) || e2e_fail "the path stayed after a key"
  board_region_same grid_off after_path $BOARD || e2e_fail "the board is not as before the run after the key"
fi

if e2e_piece editor; then
  board_open_editor
  cp "$E2E_WORK/board_entry.rgb" "$E2E_WORK/entry.rgb"
  # The coin tool (side-panel row 6), a coin on (5, 10): the exit is shut.
  e2e_click 560 224
  sleep 0.6
  e2e_click "$(board_cell_x 5)" "$(board_cell_y 10)"
  board_park_pointer
  changed_then_steady entry coin $(cell 12 10) || e2e_fail "a coin on the board did not shut the exit"
  e2e_png coin
  # No tool, the coin taken: the exit is open again.
  e2e_key w
  sleep 0.6
  e2e_click "$(board_cell_x 5)" "$(board_cell_y 10)"
  board_park_pointer
  changed_then_steady coin no_coin $(cell 12 10) || e2e_fail "taking the coin did not open the exit"
  board_region_same entry no_coin $(cell 12 10) || e2e_fail "the open exit does not look as on entry"
  # The status line follows the cell under the pointer.
  e2e_move "$(board_cell_x 3)" "$(board_cell_y 3)"
  changed_then_steady no_coin at33 $STRIP || e2e_fail "the status line did not name the cell under the pointer"
  e2e_move "$(board_cell_x 4)" "$(board_cell_y 3)"
  e2e_wait_region_change at33 $STRIP 15 || e2e_fail "the status line did not follow the pointer"
fi

if e2e_piece clock; then
  board_open_play
  # The play clock shows its minutes: within a minute and a bit they move.
  e2e_wait_region_change board_entry $STRIP 75 || e2e_fail "the status line's minutes did not move"
  e2e_png clock
fi
e2e_pass
