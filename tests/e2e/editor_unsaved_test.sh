#!/usr/bin/env bash
# Unsaved changes in the editor are asked about: "Exit to Main Menu",
# "Select Level" and the window's close button ask "Save the changes to this
# level?"; Save (Enter) writes the level, Discard (D) drops it, Cancel
# (Escape) goes on editing, each checked in the file; "Revert to Saved" asks
# whether to revert (Revert on Enter, Cancel on Escape). The
# window's title names level and set and marks unsaved changes.
# pieces: exit revert select close title
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
. "$(dirname "$0")/editor_common.sh"
e2e_init "$@"

SET=$E2E_WORK/unsaved.set
board_set_begin "$SET"
board_level_begin "First"
board_cell 0 0 142
board_cell 15 13 158
board_level_end "$SET"
board_level_begin "Second"
board_cell 0 0 142
board_cell 15 13 158
board_cell 3 3 139
board_level_end "$SET"
cp "$SET" "$E2E_WORK/saved.set"

unchanged() { cmp -s "$SET" "$E2E_WORK/saved.set"; }
part_saved() { [ "$(board_cell_code "$SET" 0 8 8)" = 1 ]; }

# Asks with the menu command or the close button given, and waits for the question.
ask() {
  board_wait_steady before_question || e2e_fail "no rest before the question"
  "$@"
  board_park_pointer
  e2e_wait_region_change before_question $EDITOR_BOX_AREA 10 || e2e_fail "no question after $*"
  board_wait_steady question || e2e_fail "the question did not come to rest"
}
# The question closes on a key and the screen shows the board again.
answer() {
  board_park_pointer
  e2e_key "$1"
  e2e_wait_region_equal before_question $EDITOR_BOX_AREA 10 || e2e_fail "the question stayed after $1"
}
at_main_menu() { e2e_wait_region_equal board_menu 576 16 48 448 10; }

e2e_start_xvfb
e2e_start_game unsaved.set
e2e_wait_window
e2e_wait_menu
board_open_editor

if e2e_piece exit; then
  editor_place 8 8
  ask editor_menu_command $EDITOR_EXIT
  answer Escape
  board_wait_steady cancelled || e2e_fail "no rest after Cancel"
  board_region_same before_question cancelled $EDITOR_BOARD || e2e_fail "Cancel did not go on editing"
  unchanged || e2e_fail "Cancel wrote the set"
  ask editor_menu_command $EDITOR_EXIT
  e2e_key d
  at_main_menu || e2e_fail "Discard did not leave for the main menu"
  unchanged || e2e_fail "Discard wrote the set"

  board_open_editor
  editor_place 8 8
  ask editor_menu_command $EDITOR_EXIT
  e2e_key Return
  at_main_menu || e2e_fail "Save did not leave for the main menu"
  e2e_wait_for 10 part_saved || e2e_fail "Save did not write the level"
  cmp -s <(tail -c 1328 "$SET") <(tail -c 1328 "$E2E_WORK/saved.set") || e2e_fail "Save wrote another level"
fi

# Revert asks its own question (not whether to save): Cancel (Escape) goes on
# editing, Revert (Enter) shows the saved level and writes nothing.
if e2e_piece revert; then
  board_wait_steady unedited || e2e_fail "no rest in the editor"
  editor_place 8 8
  ask editor_menu_command $EDITOR_EXIT
  cp "$E2E_WORK/question.rgb" "$E2E_WORK/save_question.rgb"
  answer Escape
  ask editor_menu_command $EDITOR_REVERT
  [ "$(e2e_region_diff save_question question $EDITOR_BOX_AREA)" -gt 0 ] ||
    e2e_fail "Revert asked whether to save"
  answer Escape
  board_wait_steady kept || e2e_fail "no rest after Cancel"
  board_region_same before_question kept $EDITOR_BOARD || e2e_fail "Cancel reverted the level"
  ask editor_menu_command $EDITOR_REVERT
  answer Return
  board_wait_steady reverted || e2e_fail "no rest after reverting"
  board_region_same unedited reverted $EDITOR_BOARD || e2e_fail "the saved level is not shown"
  unchanged || e2e_fail "Revert wrote the set"
  # Nothing left to lose: Revert asks nothing.
  editor_menu_command $EDITOR_REVERT
  board_park_pointer
  e2e_wait_out 1  # nothing must be asked
  board_wait_steady quiet || e2e_fail "no rest after the second revert"
  board_region_same reverted quiet $EDITOR_BOX_AREA || e2e_fail "a level without changes was asked about"
fi

if e2e_piece select; then
  editor_place 8 8
  board_wait_steady placed || e2e_fail "no rest after placing"
  editor_menu_command $EDITOR_SELECT
  e2e_wait_steady select_level 10
  e2e_key Down Return
  board_park_pointer
  e2e_wait_region_change placed $EDITOR_BOX_AREA 10 || e2e_fail "choosing another level asked nothing"
  e2e_key d
  e2e_wait_region_change placed 112 112 32 32 10 || e2e_fail "the second level was not loaded"
  unchanged || e2e_fail "Discard wrote the set"
fi

if e2e_piece close; then
  editor_place 8 8
  ask e2e_close_window
  answer Escape
  e2e_wait_out 1  # Cancel must not end the game
  kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended although Cancel was chosen"
  unchanged || e2e_fail "Cancel wrote the set"
  ask e2e_close_window
  e2e_key Return
  e2e_wait_exit 20
  [ "$GAME_RC" = 0 ] || e2e_fail "the game ended with exit code $GAME_RC"
  part_saved || e2e_fail "Save did not write the level before the game ended"
fi

if e2e_piece title; then
  e2e_wait_for 10 editor_title_is "First - unsaved.set - Mr. Tikko Level Editor" ||
    e2e_fail "the title is '$(editor_title)'"
  editor_place 8 8
  e2e_wait_for 10 editor_title_is "*First - unsaved.set - Mr. Tikko Level Editor" ||
    e2e_fail "no mark of unsaved changes: '$(editor_title)'"
  e2e_key s
  e2e_wait_for 10 editor_title_is "First - unsaved.set - Mr. Tikko Level Editor" ||
    e2e_fail "the mark stayed after S: '$(editor_title)'"
  e2e_key ctrl+z
  e2e_wait_for 10 editor_title_is "*First - unsaved.set - Mr. Tikko Level Editor" ||
    e2e_fail "undoing a saved change shows no mark: '$(editor_title)'"
fi
e2e_pass
