#!/usr/bin/env bash
# The Password button: a wrong password is answered by the library's alert and
# the menu stays; a password of level 2, typed in lower case, starts play on
# level 2 of the set. The field has the focus from the start and keeps it
# wherever the pointer rests, so the second password is typed with the
# pointer on the OK button, without a click on the field.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

# Three levels; only level 2 has a part, a bumper on cell (10, 10).
board_set_begin "$E2E_WORK/three.set"
board_level_begin "Empty one"
board_level_end "$E2E_WORK/three.set"
board_level_begin "Empty two"
board_level_end "$E2E_WORK/three.set"
board_level_begin "With a bumper"
board_cell 10 10 37
board_level_end "$E2E_WORK/three.set"
password=$("$TIKKO_E2E_TOOLS/e2e_make_password" 2 0 7 three.set) || e2e_fail "no password made"
typed=$(printf '%s' "$password" | tr 'A-Z' 'a-z')

PASSWORD_BUTTON="316 217"
FIELD="300 229"               # the centred dialog's edit field
DIALOG_LOWER="204 250 233 40"   # the dialog below the Password button's highlight

e2e_start_xvfb
e2e_start_at_menu three.set

OK_BUTTON="320 264"

# Opens the password dialog and rests the pointer at X Y.
open_password() {
  e2e_click_until_change menu $PASSWORD_BUTTON $DIALOG_LOWER || e2e_fail "the password dialog did not open"
  e2e_rest_pointer "$1" "$2"
}

open_password $FIELD
e2e_capture password_dialog
DISPLAY=$E2E_DISPLAY xdotool type --delay 80 "wrongwrong"
e2e_wait_region_change password_dialog 220 220 200 18 10 || e2e_fail "typing did not show"
e2e_key Return
# The bottom of the dialog is gone and the alert, smaller, stands in its middle.
alert_shown() {
  e2e_capture now &&
    [ "$(e2e_region_diff menu now 204 280 233 12)" = 0 ] &&
    [ "$(e2e_region_diff menu now 240 215 160 20)" -gt 0 ]
}
e2e_wait_for 10 alert_shown || e2e_fail "no alert for a wrong password"
e2e_capture wrong_alert
# With the pointer off the buttons when the menu comes back, none is lit.
e2e_rest_pointer 40 40
e2e_key Return
e2e_wait_region_equal menu 0 0 640 480 10 || e2e_fail "the menu did not come back after the alert"
kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended"

open_password $OK_BUTTON
DISPLAY=$E2E_DISPLAY xdotool type --delay 80 "$typed"
e2e_key Return
board_park_pointer
e2e_wait_region_change menu 576 16 48 448 15 || e2e_fail "the password did not start play"
board_wait_steady played || e2e_fail "the board screen did not come to rest"
# Level 2's bumper is on the board; the cell beside it is empty backdrop.
[ "$(board_region_sum played 336 336 32 32)" != "$(board_region_sum played 368 336 32 32)" ] ||
  e2e_fail "play did not start on level 2 (no bumper on cell 10, 10)"
e2e_pass
