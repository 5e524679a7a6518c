#!/usr/bin/env bash
# A set of one level: its first solved run goes straight to the completion
# screen (congratulations, the time, the cheat remark, the title; the other
# lines empty). Enter opens the best-time dialog; the typed name and quote,
# closed with Enter, are saved at the new time's place in the set's own
# table (tikko.bst, the default set's, stays as it was), and the game is
# back in the main menu.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
. "$(dirname "$0")/results_common.sh"
e2e_init "$@"

# The runner starts on the exit's row, moving the exit's way: solved at once.
results_compile one "set \"One\"
$(results_straight_on)"

e2e_start_xvfb
e2e_start_game one.set
e2e_wait_window
e2e_wait_menu
e2e_capture menu
cp "$E2E_WORK/tikko.bst" "$E2E_WORK/before.bst"
board_open_play

e2e_key p
results_wait_screen done 60 || e2e_fail "no completion screen after the solved run"
for line in 1 2 3 4 5; do
  results_line_has done "$line" 235 || e2e_fail "completion line $line is empty"
done
results_line_has done 7 235 || e2e_fail "completion line 7 does not count the hints"
for line in 6 $(seq 8 15); do
  results_line_has done "$line" 235 && e2e_fail "completion line $line shows text"
done

e2e_key Return
results_wait_best_dialog best || e2e_fail "no best-time dialog after the completion screen"
results_type_field $BEST_NAME_X $BEST_NAME_Y "Quick Tester"
results_type_field $BEST_QUOTE_X $BEST_QUOTE_Y "Easy as pie!"
e2e_capture typed
e2e_key Return

table() { ls "$E2E_WORK"/one-*.bst 2>/dev/null | head -n 1; }
entry_saved() { results_entry "$(table)" 0 | grep -q '^Quick Tester|Easy as pie!|'; }
e2e_wait_for 60 entry_saved || e2e_fail "the set's table holds no new first entry: $(table)"
minutes=$(results_entry "$(table)" 0 | cut -d'|' -f3)
[ "$minutes" -ge 0 ] && [ "$minutes" -lt 30 ] || e2e_fail "the new entry holds $minutes minutes"
[ "$(results_entry "$(table)" 1)" = "Pell Varrow|But it worked in the level editor!|30" ] ||
  e2e_fail "the old first entry did not move down: $(results_entry "$(table)" 1)"
[ "$(results_entry "$(table)" 4)" = "Orrin Spade|No Comment|130" ] ||
  e2e_fail "the old fifth entry was not dropped: $(results_entry "$(table)" 4)"
[ "$(wc -c <"$(table)")" = 420 ] || e2e_fail "the set's table is not 420 bytes"
cmp -s "$E2E_WORK/before.bst" "$E2E_WORK/tikko.bst" || e2e_fail "tikko.bst changed"

board_park_pointer
e2e_wait_region_equal menu 100 0 440 130 60 || e2e_fail "the game did not go back to the main menu"
kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended"
e2e_pass
