#!/usr/bin/env bash
# Test as Player from the editor: Ctrl+T (or the menu's "Test as Player")
# plays the level edited as play mode does, with its tools and counts and its
# own parts locked; solving it shows the box "Back to the editor", which goes
# back; Escape and the play menu go back too. The level in the editor, its
# unsaved change included, is the same afterwards: S then writes exactly the
# level as edited.
# pieces: solve escape menu
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
. "$(dirname "$0")/editor_common.sh"
e2e_init "$@"

# One curve, turned to join left and bottom at 6 3, takes the runner from
# the start at 2 3 down into the exit at 6 8.
cat >"$E2E_WORK/test.lvl" <<'END'
level "One Curve"
. . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . .
. . S>11 . . . . . . . . . . . . .
. . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . .
. . . . . . Ev11 . . . . . . . . .
. . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . .
tool C11 1
END
"$TIKKO_BUILD_DIR/tools/levels/tikko-levels" compile "$E2E_WORK/test.lvl" "$E2E_WORK/test.set" ||
  e2e_fail "the test set did not compile"
SET=$E2E_WORK/test.set

e2e_start_xvfb
e2e_start_game test.set
e2e_wait_window
e2e_wait_menu
board_open_editor

# An unsaved change in the editor: a hazard at 12 12 (page 0's tool 1 is a
# curve; the hazard row of the side panel takes the hazard).
e2e_click 560 256
board_park_pointer
editor_place 12 12
board_wait_steady edited || e2e_fail "no rest after the change"
code_at() { board_cell_code "$1" 0 "$2" "$3"; }
[ "$(code_at "$SET" 12 12)" = 0 ] || e2e_fail "the change was saved before the test"

# Play mode shows the level: the side panel's token, hazard and start rows go blank.
start_test() {
  "$@"
  e2e_wait_region_change edited 544 208 32 96 10 || e2e_fail "no play mode after $*"
  board_wait_steady testing || e2e_fail "the test did not come to rest"
}
# Back in the editor, the screen is the editor's as it was.
back_in_editor() {
  board_park_pointer
  e2e_wait_region_equal edited $EDITOR_BOARD 20 || e2e_fail "the editor's board did not come back"
  e2e_wait_region_equal edited $EDITOR_PANEL 10 || e2e_fail "the editor's panel did not come back"
}
# S writes the level exactly as edited: the file differs from the one
# compiled in the hazard's code alone (140 in the low byte of cell 12 12).
hazard_only() { [ "$(cmp -l "$E2E_WORK/test.set.orig" "$SET" | tr -s ' ' | sed 's/^ //')" = "$((160 + 4 * (12 * 14 + 12) + 1)) 0 214" ]; }
saved_as_edited() {
  board_wait_steady before_save || e2e_fail "no rest before saving"
  e2e_key s
  e2e_wait_for 10 hazard_only || e2e_fail "S did not save the level as edited: $(cmp -l "$E2E_WORK/test.set.orig" "$SET" | head -5)"
}
cp "$SET" "$E2E_WORK/test.set.orig"

if e2e_piece solve; then
  start_test e2e_key ctrl+t
  # The player's one curve: a left click places it, three right clicks turn it.
  board_wait_steady before_curve || e2e_fail "no rest before the curve"
  e2e_click "$(board_cell_x 6)" "$(board_cell_y 3)"
  board_park_pointer
  e2e_wait_region_change before_curve 208 112 32 32 10 || e2e_fail "the player could not place the curve"
  for turn in 1 2 3; do
    board_wait_steady turn_$turn || e2e_fail "no rest before turn $turn"
    e2e_click "$(board_cell_x 6)" "$(board_cell_y 3)" 3
    board_park_pointer
    e2e_wait_region_change turn_$turn 208 112 32 32 10 || e2e_fail "right click $turn did not turn the curve"
  done
  # A second curve is more than the level gives.
  board_wait_steady one_curve || e2e_fail "no rest after the curve"
  e2e_click "$(board_cell_x 9)" "$(board_cell_y 9)"
  board_park_pointer
  e2e_wait_out 1  # the second click must place nothing
  board_wait_steady still_one || e2e_fail "no rest after the second click"
  board_region_same one_curve still_one 304 304 32 32 || e2e_fail "a second curve was placed"
  e2e_key p
  e2e_wait_region_change still_one $EDITOR_BOX_AREA 60 || e2e_fail "no solved-level box"
  board_wait_steady solved_box 30 || e2e_fail "the solved-level box did not come to rest"
  e2e_key Return
  back_in_editor
  saved_as_edited
fi

if e2e_piece escape; then
  start_test e2e_key ctrl+t
  e2e_click "$(board_cell_x 6)" "$(board_cell_y 3)"
  board_park_pointer
  e2e_wait_region_change testing 208 112 32 32 10 || e2e_fail "the player could not place the curve"
  e2e_key Escape
  back_in_editor
  saved_as_edited
fi

if e2e_piece menu; then
  start_test editor_menu_command $EDITOR_TEST
  # The play menu's last command goes back to the editor.
  e2e_key F1
  e2e_wait_region_change testing 204 140 233 201 10 || e2e_fail "F1 showed no play menu"
  e2e_wait_steady play_menu 10
  e2e_press_at 320 277
  back_in_editor
  saved_as_edited
fi
e2e_pass
