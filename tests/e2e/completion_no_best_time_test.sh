#!/usr/bin/env bash
# A game resumed by a password that carries 300 minutes and the extra tools:
# the completion screen shows that time, the cheat remark and the title of
# 300 minutes; the time is too slow for the default table, so Enter goes
# straight back to the main menu and tikko.bst stays byte for byte as it was.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
. "$(dirname "$0")/results_common.sh"
e2e_init "$@"

results_compile slow "set \"Slow\"
$(results_straight_on)"
password=$("$TIKKO_E2E_TOOLS/e2e_make_password" 0 1 300 slow.set) || e2e_fail "no password made"

e2e_start_xvfb
e2e_start_game slow.set
e2e_wait_window
e2e_wait_menu
e2e_capture menu
cp "$E2E_WORK/tikko.bst" "$E2E_WORK/before.bst"

# The password dialog takes the focus onto its field under the pointer.
for try in 1 2 3; do
  e2e_press_at 316 217 "$try"; e2e_move 300 229
  e2e_wait_region_change menu 204 188 233 105 10 && break
done
e2e_wait_steady password_dialog 10
DISPLAY=$E2E_DISPLAY xdotool type --delay 80 "$password"
e2e_key Return
board_park_pointer
e2e_wait_region_change menu 576 16 48 448 60 || e2e_fail "the password did not start play"
board_wait_steady played 60 || e2e_fail "the board screen did not come to rest"

e2e_key p
results_wait_screen done 60 || e2e_fail "no completion screen after the solved run"
results_line_has done 5 235 || e2e_fail "no title on the completion screen"
e2e_key Return
e2e_wait_region_equal menu 100 0 440 130 60 || e2e_fail "the game did not go back to the main menu"
cmp -s "$E2E_WORK/before.bst" "$E2E_WORK/tikko.bst" || e2e_fail "tikko.bst changed"
kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended"
e2e_pass
