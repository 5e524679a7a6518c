#!/usr/bin/env bash
# A level set without a level: Play! comes back to the main menu, the editor
# offers a new level, and S saves it as the set's first level.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

SET=$E2E_WORK/empty.set
board_set_begin "$SET"  # the header alone

e2e_start_xvfb
# Named by its absolute path, which begins with "/" like a switch.
e2e_start_game "$SET"
e2e_wait_window
e2e_wait_menu
board_play_stays_in_menu "an empty level set"

board_open_editor
kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the editor ended on an empty level set"
e2e_key s
# The size is looked at again on every try, until the save has happened.
set_size_is() { [ "$(stat -c %s "$SET")" = "$1" ]; }
e2e_wait_for 10 set_size_is 1488 || e2e_fail "S did not save the new level"
[ "$(board_cell_code "$SET" 0 0 0)" = 142 ] || e2e_fail "the saved level has no start at (0, 0)"
[ "$(board_cell_code "$SET" 0 15 13)" = 158 ] || e2e_fail "the saved level has no exit at (15, 13)"
e2e_pass
