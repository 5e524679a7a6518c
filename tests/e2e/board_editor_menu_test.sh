#!/usr/bin/env bash
# The editor's menu and dialogs on a scratch level set: "Append New Level"
# makes the set one level longer on disk, "Level Options" renames the level
# and S writes the name, "Level Set Options" writes name and author at once,
# "Select Level" loads another level, "Revert to Saved" restores the saved
# level (once its question is answered), a right click on a tool-bar slot sets count and action, which S
# saves, and "Save Level As" writes the level as edited into a new set of its
# own and after the last level of an existing set ("<Append New>"), leaving
# the edited set as it was, and never into a file that is no level set.
# pieces: append revert saveas notes
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
. "$(dirname "$0")/editor_common.sh"
e2e_init "$@"

SET=$E2E_WORK/edit.set
board_set_begin "$SET"
board_level_begin "First"
board_cell 0 0 142
board_cell 15 13 158
board_cell 5 5 139
board_level_end "$SET"
LEVELS_TOOL=$TIKKO_BUILD_DIR/tools/levels/tikko-levels

TOKEN_CELL="176 176 32 32"; PLACED_CELL="272 272 32 32"; BOARD="16 16 512 448"

# Texts of the file: the name of level N, the set's name and its author.
level_name() { dd if="$SET" bs=1 skip=$((160 + 1328 * $1 + 1288)) count=40 2>/dev/null | tr -d '\0'; }
header_text() { dd if="$SET" bs=1 skip=$1 count=80 2>/dev/null | tr -d '\0'; }
file_size_is() { [ "$(stat -c %s "$SET")" = "$1" ]; }
file_size_of() { [ "$(stat -c %s "$E2E_WORK/$1")" = "$2" ]; }
name_is() { [ "$(level_name "$1")" = "$2" ]; }
header_is() { [ "$(header_text 0)" = "$1" ] && [ "$(header_text 80)" = "$2" ]; }

# Save Level As: the chooser starts on the edited set; its name is replaced.
save_as() {
  editor_menu_command $EDITOR_SAVE_AS
  e2e_wait_region_change editor_menu_shown 168 160 305 161 10 || e2e_fail "Save Level As showed no chooser"
  board_wait_steady chooser || e2e_fail "the chooser did not come to rest"
  e2e_key End
  for i in $(seq 1 8); do e2e_key BackSpace; done  # "edit.set"
  DISPLAY=$E2E_DISPLAY xdotool type --delay 80 "$1"
  e2e_key Return
}
other_level() {
  board_level_begin "Other $1"
  board_level_end "$E2E_WORK/other.set"
}

e2e_start_xvfb
e2e_start_game edit.set
e2e_wait_window
e2e_wait_menu
board_open_editor
cp "$E2E_WORK/board_entry.rgb" "$E2E_WORK/first.rgb"

# Append New Level: one level more on disk, and the new empty level is shown.
if e2e_piece append; then
  editor_menu_command $EDITOR_APPEND
  board_park_pointer
  e2e_wait_for 10 file_size_is $((160 + 2 * 1328)) || e2e_fail "Append New Level did not lengthen the set"
  e2e_wait_region_change first $TOKEN_CELL 10 || e2e_fail "the new level is not shown"
  board_wait_steady second || e2e_fail "no rest after appending"

  # Level Options renames the shown level, the typed name replacing the one
  # it opens with; S writes the name into its record.
  editor_menu_command $EDITOR_LEVEL_OPTIONS
  e2e_wait_steady level_options 10
  DISPLAY=$E2E_DISPLAY xdotool type --delay 80 "Z"
  e2e_key Return
  board_park_pointer
  e2e_key s
  e2e_wait_for 10 name_is 1 "Z" || e2e_fail "the new name did not reach the file: '$(level_name 1)'"
  name_is 0 "First" || e2e_fail "the first level's name changed"

  # Level Set Options: name and author, each typed over, are on disk at
  # once, without S.
  editor_menu_command $EDITOR_SET_OPTIONS
  e2e_wait_steady set_options 10
  DISPLAY=$E2E_DISPLAY xdotool type --delay 80 "Q"
  e2e_key Tab
  DISPLAY=$E2E_DISPLAY xdotool type --delay 80 "R"
  e2e_key Return
  e2e_wait_for 10 header_is "Q" "R" ||
    e2e_fail "the set's name and author are '$(header_text 0)' and '$(header_text 80)'"

  # Select Level loads the first level again.
  editor_menu_command $EDITOR_SELECT
  e2e_wait_steady select_level 10
  e2e_key Up Return
  board_park_pointer
  e2e_wait_region_equal first $BOARD 10 || e2e_fail "Select Level did not load the first level"
  board_wait_steady selected || e2e_fail "no rest after selecting"
fi

# Revert to Saved takes a part placed since away again.
if e2e_piece revert; then
  board_wait_steady selected || e2e_fail "no rest on the first level"
  e2e_click "$(board_cell_x 8)" "$(board_cell_y 8)"
  board_park_pointer
  e2e_wait_region_change selected $PLACED_CELL 10 || e2e_fail "no part was placed"
  editor_menu_command $EDITOR_REVERT
  board_park_pointer
  # The part is an unsaved change: the question confirms the revert, Enter answers Revert.
  e2e_wait_region_change selected 240 216 160 48 10 || e2e_fail "Revert to Saved asked nothing"
  e2e_wait_steady revert_question 10
  e2e_key Return
  e2e_wait_region_equal selected $BOARD 10 || e2e_fail "Revert to Saved did not restore the level"

  # A right click on tool-bar slot 2 (curve kind 3) sets its count and action.
  board_wait_steady reverted || e2e_fail "no rest after reverting"
  e2e_rest_pointer 592 80
  e2e_click 592 80 3
  e2e_wait_region_change reverted 204 92 233 297 10 || e2e_fail "no part options for the slot"
  e2e_wait_steady part_options 10
  e2e_key BackSpace 7 Tab End Return
  board_park_pointer
  e2e_wait_region_change reverted 608 80 16 32 10 || e2e_fail "the slot's count and action did not change"
  e2e_key s
  first_level_tools() { awk '/^level /{n++} n == 1 && /^(tool|action) /' "$E2E_WORK/dump.lvl"; }
  tools_are() {
    "$LEVELS_TOOL" dump "$SET" -o "$E2E_WORK/dump.lvl" &&
      [ "$(first_level_tools)" = "$(printf 'tool C1* 7\naction C1* rebound')" ]
  }
  e2e_wait_for 10 tools_are || e2e_fail "the tools in the file are: $(first_level_tools)"
fi

# Save Level As into a new set, and after the last level of another set.
if e2e_piece saveas; then
  board_set_begin "$E2E_WORK/other.set"
  other_level 1
  other_level 2
  cp "$E2E_WORK/other.set" "$E2E_WORK/other_before.set"

  e2e_click "$(board_cell_x 10)" "$(board_cell_y 10)"
  board_park_pointer
  cp "$SET" "$E2E_WORK/edit_before.set"
  code_in() { [ "$(board_cell_code "$E2E_WORK/$1" "$2" 10 10)" = 1 ]; }
  save_as new
  board_park_pointer
  e2e_wait_file new.set 10 || e2e_fail "Save Level As made no new set"
  e2e_wait_for 10 code_in new.set 0 || e2e_fail "the new set does not hold the level as edited"
  [ "$(stat -c %s "$E2E_WORK/new.set")" = 1488 ] || e2e_fail "the new set holds more than the one level"
  [ "$(head -c 80 "$E2E_WORK/new.set" | tr -d '\0')" = "No Name" ] || e2e_fail "the new set is not named No Name"

  save_as other
  e2e_wait_region_change chooser 204 108 233 265 10 || e2e_fail "no choice of a level of the existing set"
  e2e_wait_steady level_choice 10
  e2e_key End Return
  board_park_pointer
  e2e_wait_for 10 file_size_of other.set $((160 + 3 * 1328)) || e2e_fail "the existing set did not get one level more"
  code_in other.set 2 || e2e_fail "the appended level is not the level as edited"
  cmp -s <(head -c $((160 + 2 * 1328)) "$E2E_WORK/other.set") "$E2E_WORK/other_before.set" ||
    e2e_fail "the existing set's levels changed"
  cmp -s "$SET" "$E2E_WORK/edit_before.set" || e2e_fail "Save Level As changed the edited set"
fi

# A text file is no level set: the save says it cannot be made, and the text stays.
if e2e_piece notes; then
  for i in $(seq 1 60); do echo "Line $i of a text that is no level set."; done >"$E2E_WORK/notes.set"
  cp "$E2E_WORK/notes.set" "$E2E_WORK/notes_before.set"
  board_wait_steady before_notes || e2e_fail "no rest before saving onto the text"
  save_as notes
  e2e_wait_region_change chooser 220 220 200 40 10 || e2e_fail "saving onto a text file showed no message"
  cmp -s "$E2E_WORK/notes.set" "$E2E_WORK/notes_before.set" || e2e_fail "Save Level As wrote into a text file"
  e2e_key Return
  board_park_pointer
  e2e_wait_region_equal before_notes $BOARD 10 || e2e_fail "the board was not shown again after the message"
fi
e2e_pass
