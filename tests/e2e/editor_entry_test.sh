#!/usr/bin/env bash
# The Level Editor button offers the current level set in the chooser and
# opens it in the editor; a level set that does not exist yet is created
# first, named "No Name" by "Anonymous"; an existing one is opened unchanged.
. "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_xvfb
e2e_start_game fresh.set
e2e_wait_window 60
e2e_wait_menu 60
e2e_rest_pointer 40 40
e2e_capture menu

e2e_click 307 386
e2e_wait_region_change menu 168 160 305 161 10 || e2e_fail "no level-set chooser"
e2e_wait_steady chooser 10
e2e_key Return
e2e_wait_file fresh.set 15 || e2e_fail "no level set created"
grep -q 'No Name' "$E2E_WORK/fresh.set" && grep -q 'Anonymous' "$E2E_WORK/fresh.set" ||
  e2e_fail "the new level set lacks its name or author"
[ "$(stat -c %s "$E2E_WORK/fresh.set")" -ge 160 ] || e2e_fail "the new level set is too short"
# The board screen replaces the menu picture (the tool bar stands right of the chooser).
e2e_wait_region_change menu 576 16 48 448 15 || e2e_fail "the editor did not show"
kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended"
kill "$GAME_PID"
e2e_wait_exit 15

# An existing level set whose name begins with a dot is opened as it is, not
# taken for missing.
cp "$E2E_WORK/default.set" "$E2E_WORK/.mine.set"
e2e_start_game .mine.set
e2e_wait_window 60
e2e_wait_menu 60
e2e_rest_pointer 40 40
e2e_capture menu
e2e_click 307 386
e2e_wait_region_change menu 168 160 305 161 10 || e2e_fail "no level-set chooser"
e2e_wait_steady chooser 10
e2e_key Return
e2e_wait_region_change menu 576 16 48 448 15 || e2e_fail "the editor did not show the dot-named set"
cmp -s "$E2E_WORK/default.set" "$E2E_WORK/.mine.set" || e2e_fail "the dot-named set was changed"
e2e_pass
