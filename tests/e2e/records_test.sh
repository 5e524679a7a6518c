#!/usr/bin/env bash
# Records of a second level set: while the set is played its levels' pars
# are found and kept in progress.txt; the solved-level box names the par
# and the parts used; the last level's best time goes into the set's own
# table, its name typed over the offered "Your Name" without a click, and
# tikko.bst, the default set's table, stays byte for byte as it was; the
# level's fewest parts and minutes are kept and Levels... shows them against
# par; Best Times in the main menu
# shows the set's table with its name above it.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
. "$(dirname "$0")/results_common.sh"
e2e_init "$@"

# Level 0 needs one curve on (3, 5) to turn the runner up into the exit;
# level 1 is solved as it is.
results_compile mine "set \"My Own Set\"
level \"Turn Up\"
$(results_board "1=. . . E^11" "5=S>11")
tool CJ11 2 none
$(results_straight_on)"

ALERT_MIDDLE="250 200 140 80"

# The width of the text (colour 235) in a rectangle of a capture.
text_width() {
  local rgb
  rgb=$(results_colour_rgb 235 | tr ' ' ,)
  convert -size 640x480 -depth 8 "rgb:$E2E_WORK/$1.rgb" -crop "${4}x${5}+${2}+${3}" +repage \
    -fill black +opaque "rgb($rgb)" -trim -format %w info:- 2>/dev/null
}

e2e_start_xvfb
e2e_start_game mine.set
e2e_wait_window
e2e_wait_menu
e2e_capture menu
cp "$E2E_WORK/tikko.bst" "$E2E_WORK/before.bst"
board_open_play

pars_found() { [ "$(grep -c '^par [0-9a-f]\{16\} [0-9]*$' "$E2E_WORK/progress.txt")" = 2 ]; }
e2e_wait_for 60 pars_found || e2e_fail "the pars were not found: $(cat "$E2E_WORK/progress.txt")"
grep -q '^par [0-9a-f]\{16\} 1$' "$E2E_WORK/progress.txt" || e2e_fail "level 0's par is not 1"
grep -q '^par [0-9a-f]\{16\} 0$' "$E2E_WORK/progress.txt" || e2e_fail "level 1's par is not 0"

e2e_click "$(board_cell_x 3)" "$(board_cell_y 5)"
board_park_pointer
board_wait_steady placed 60 || e2e_fail "no rest after placing the curve"
e2e_key p
e2e_wait_region_change placed $ALERT_MIDDLE 60 || e2e_fail "no message box after solving level 0"
board_wait_steady asked 60 || e2e_fail "the message box did not settle"
e2e_png asked
# The box's second line is "Par 1: you used 1 part.", not "You used 1 part."
[ "$(text_width asked 200 228 240 14)" -gt 125 ] ||
  e2e_fail "the solved-level box does not name the par (text $(text_width asked 200 228 240 14) wide)"
e2e_key Return
board_wait_steady next 60 || e2e_fail "no rest after Next Level!"
solved_line() { grep -q '^solved [0-9a-f]\{16\} 1 0$' "$E2E_WORK/progress.txt"; }
e2e_wait_for 30 solved_line || e2e_fail "level 0's record is not kept: $(cat "$E2E_WORK/progress.txt")"

# Levels...: the first row is "1. Turn Up - solved, 1 part, par 1 *", far
# wider than its name alone.
e2e_key F1
board_wait_steady play_menu 60 || e2e_fail "the play menu did not settle"
e2e_click 388 277
board_park_pointer
e2e_wait_region_change play_menu 140 141 348 10 30 || e2e_fail "Levels... did not show"
board_wait_steady levels 60 || e2e_fail "Levels... did not settle"
e2e_png levels
[ "$(text_width levels 140 141 348 10)" -gt 180 ] ||
  e2e_fail "the solved level's row shows no records ($(text_width levels 140 141 348 10) wide)"
e2e_key Escape
board_wait_steady back 60 || e2e_fail "no rest after Levels..."

e2e_key p
results_wait_screen done 60 || e2e_fail "no completion screen after the last level"
e2e_key Return
results_wait_best_dialog best || e2e_fail "no best-time dialog"
# The name field has the focus and its text is selected: typing replaces it.
DISPLAY=$E2E_DISPLAY xdotool type --delay 80 "Tester"
e2e_capture typed
e2e_key Return
table=$(ls "$E2E_WORK"/mine-*.bst 2>/dev/null | head -n 1)
table_saved() { [ -n "$(ls "$E2E_WORK"/mine-*.bst 2>/dev/null)" ]; }
e2e_wait_for 60 table_saved || e2e_fail "the set has no table of its own"
table=$(ls "$E2E_WORK"/mine-*.bst | head -n 1)
case $(basename "$table") in
  mine-[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f].bst) ;;
  *) e2e_fail "the set's table is named $(basename "$table")" ;;
esac
entry=$(results_entry "$table" 0)
case $entry in
  'Tester|"A Quote"|'*) ;;
  *) e2e_fail "the set's table holds $entry first" ;;
esac
[ "$(wc -c <"$table")" = 420 ] || e2e_fail "the set's table is not 420 bytes"
cmp -s "$E2E_WORK/before.bst" "$E2E_WORK/tikko.bst" || e2e_fail "tikko.bst changed"

board_park_pointer
e2e_wait_region_equal menu 100 0 440 130 60 || e2e_fail "the game did not go back to the main menu"
results_open_list list
e2e_png list
results_line_has list 1 235 || e2e_fail "the list shows no first name"
# The title names the set: "Best Times: My Own Set" is far wider than "Best Times".
[ "$(text_width list 0 72 640 17)" -gt 100 ] || e2e_fail "the title does not name the set"
e2e_pass
