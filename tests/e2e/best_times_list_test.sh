#!/usr/bin/env bash
# The main menu's Best Times button shows the default table over the results
# picture: each name in the text colour, its quote and time in the detail
# colour; Enter goes back to the menu.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/results_common.sh"
e2e_init "$@"

e2e_start_xvfb
e2e_start_game
e2e_wait_window
e2e_wait_menu
e2e_capture menu
[ "$(wc -c <"$E2E_WORK/tikko.bst")" = 420 ] || e2e_fail "start-up wrote no default table"
cp "$E2E_WORK/tikko.bst" "$E2E_WORK/before.bst"

results_open_list list
for entry in 0 1 2 3 4; do
  name=$((3 * entry + 1))
  results_line_has list "$name" 235 || e2e_fail "name $entry is not in the text colour"
  results_line_has list "$name" 160 && e2e_fail "name $entry shows the detail colour"
  for line in $((name + 1)) $((name + 2)); do
    results_line_has list "$line" 160 || e2e_fail "line $line is not in the detail colour"
    results_line_has list "$line" 235 && e2e_fail "line $line shows the text colour"
  done
done

e2e_key Return
e2e_wait_region_equal menu 100 0 440 130 60 || e2e_fail "Enter did not go back to the menu"
cmp -s "$E2E_WORK/before.bst" "$E2E_WORK/tikko.bst" || e2e_fail "showing the list changed tikko.bst"
e2e_pass
