#!/usr/bin/env bash
# The editor: a token placed from the side panel, the exit moved to another
# cell, the start cell turned, S saving the level into the set file, and
# Ctrl+Alt+S writing "shot_ed.pcx" with the picture on the screen (and
# saving nothing).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

board_set_begin "$E2E_WORK/edit.set"
board_level_begin "To edit"
board_cell 0 0 142
board_cell 15 13 158
board_level_end "$E2E_WORK/edit.set"
SET=$E2E_WORK/edit.set
PANEL_X=560
row_y() { echo $((32 * $1 + 32)); }
code_is() { [ "$(board_cell_code "$SET" 0 "$1" "$2")" = "$3" ]; }

e2e_start_xvfb
e2e_start_game edit.set
e2e_wait_window
e2e_wait_menu
board_open_editor

e2e_click $PANEL_X "$(row_y 6)"                      # the token tool
e2e_click "$(board_cell_x 5)" "$(board_cell_y 5)"
e2e_click $PANEL_X "$(row_y 8)"                      # start and exit page
board_wait_steady page6 || e2e_fail "the start and exit page did not come to rest"
e2e_click 592 "$(row_y 4)"                            # exit, moving right
e2e_click "$(board_cell_x 8)" "$(board_cell_y 8)"
e2e_click "$(board_cell_x 0)" "$(board_cell_y 0)" 3  # right click turns the start
board_park_pointer
# A key is read before the mouse in a pass: S goes only after the turn shows,
# or a loaded machine could read both in one pass and save the start unturned.
e2e_wait_region_change page6 16 16 32 32 10 || e2e_fail "the start cell did not turn on the screen"
e2e_key s
e2e_wait_for 10 code_is 5 5 139 || e2e_fail "the token did not reach the file"
code_is 8 8 157 || e2e_fail "the exit is not at (8, 8): $(board_cell_code "$SET" 0 8 8)"
code_is 15 13 0 || e2e_fail "the old exit is still at (15, 13)"
code_is 0 0 143 || e2e_fail "the start cell was not turned: $(board_cell_code "$SET" 0 0 0)"
[ "$(stat -c %s "$SET")" = 1488 ] || e2e_fail "saving changed the size of the set"

# Another token, then the screenshot: the file holds the screen, the set
# keeps its saved state.
e2e_click $PANEL_X "$(row_y 6)"
e2e_click $PANEL_X "$(row_y 7)"                      # hazard, then the token again
e2e_click $PANEL_X "$(row_y 6)"
e2e_click "$(board_cell_x 6)" "$(board_cell_y 6)"
board_park_pointer
board_wait_steady before_shot || e2e_fail "no rest before the screenshot"
e2e_key ctrl+alt+s
e2e_wait_file shot_ed.pcx 10 || e2e_fail "Ctrl+Alt+S wrote no shot_ed.pcx"
e2e_wait_out 0.5  # the level must not be saved as well
code_is 6 6 0 || e2e_fail "Ctrl+Alt+S saved the level"
size=$(identify -format '%wx%h' "$E2E_WORK/shot_ed.pcx" 2>/dev/null)
[ "$size" = 640x480 ] || e2e_fail "shot_ed.pcx is $size, not 640x480"
# The pointer is left out of the file; cover its corner in both pictures.
mask=(-fill black -draw "rectangle 600,440 639,479")
convert "$E2E_WORK/shot_ed.pcx" "${mask[@]}" "$E2E_WORK/shot_masked.png"
e2e_png before_shot
convert "$E2E_WORK/before_shot.png" "${mask[@]}" "$E2E_WORK/screen_masked.png"
differ=$(compare -metric AE -fuzz 3% "$E2E_WORK/shot_masked.png" "$E2E_WORK/screen_masked.png" \
  null: 2>&1)
[ "$differ" = 0 ] || e2e_fail "shot_ed.pcx differs from the screen in $differ pixels"
e2e_pass
