#!/usr/bin/env bash
# The play menu: F1 shows it with the level's name and a password, Escape
# closes it, a right click on the run button opens the same menu, "Restart
# Level" takes the placed parts away and gives the tools back, and "Exit to
# Main Menu" returns to the main menu.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

board_set_begin "$E2E_WORK/menu.set"
board_level_begin "A Level To Restart"
board_cell 0 5 141
board_cell 15 13 158
board_tool 1 2 0
board_level_end "$E2E_WORK/menu.set"

MENU_AREA="204 140 233 201"     # the centred 232 x 200 menu
MENU_TITLE="204 140 232 18"
NAME_ROW="220 188 200 17"
PASSWORD_ROW="318 204 100 17"
ABOVE_PASSWORD="204 140 233 64"; BELOW_PASSWORD="204 221 233 120"  # the menu but that row
BOARD_AND_TOOLS="16 16 608 448"
RESTART="320 245"; EXIT="320 277"; RUN_BUTTON="560 416"

e2e_start_xvfb
e2e_start_game menu.set
e2e_wait_window
e2e_wait_menu
board_open_play
cp "$E2E_WORK/board_entry.rgb" "$E2E_WORK/entry.rgb"
cp "$E2E_WORK/board_menu.rgb" "$E2E_WORK/main_menu.rgb"

e2e_click "$(board_cell_x 6)" "$(board_cell_y 6)"
e2e_click "$(board_cell_x 7)" "$(board_cell_y 6)"
board_park_pointer
board_wait_steady placed || e2e_fail "no rest after placing"
board_region_same entry placed 208 208 64 32 && e2e_fail "the curves were not placed"

# Chooses a button of the menu shown in capture SHOT: the dialog manager acts
# on a press only after it has seen the pointer arrive on the button, and a
# click lost on a busy machine is tried again while the menu's title still
# stands.
menu_choose() {
  local shot=$1 try
  for try in 1 2 3; do
    e2e_press_at "$2" "$3" "$try"
    e2e_wait_region_change "$shot" $MENU_TITLE 5 && return 0
  done
  e2e_fail "the menu did not take the click at $2, $3"
}

# Pixels of a rectangle of a capture that differ from the menu's face colour.
lit_pixels() {
  local face
  face=$(e2e_pixel "$1" 210 330)
  convert -size 640x480 -depth 8 "rgb:$E2E_WORK/$1.rgb" -crop "${4}x${5}+${2}+${3}" +repage \
    -depth 8 txt:- 2>/dev/null | awk -v f="$face" 'NR > 1 {
      gsub(/[(),]/, " "); split($0, a, " "); if (a[3] " " a[4] " " a[5] != f) n++ } END { print n + 0 }'
}

e2e_key F1
e2e_wait_region_change placed $MENU_AREA 10 || e2e_fail "F1 showed no menu"
board_wait_steady menu_f1 || e2e_fail "the menu did not come to rest"
[ "$(lit_pixels menu_f1 $NAME_ROW)" -gt 100 ] || e2e_fail "no level name in the menu"
[ "$(lit_pixels menu_f1 $PASSWORD_ROW)" -gt 60 ] || e2e_fail "no password in the menu"
e2e_key Escape
e2e_wait_region_equal placed $BOARD_AND_TOOLS 10 || e2e_fail "Escape did not close the menu"

e2e_click $RUN_BUTTON 3
board_park_pointer
e2e_wait_region_change placed $MENU_AREA 10 || e2e_fail "the right click on the run button showed no menu"
board_wait_steady menu_right || e2e_fail "the menu did not come to rest"
# The same menu; its password holds the clock's minutes, which may have moved
# on in between on a slow machine.
board_region_same menu_f1 menu_right $ABOVE_PASSWORD || e2e_fail "the right click showed another menu"
board_region_same menu_f1 menu_right $BELOW_PASSWORD || e2e_fail "the right click showed another menu"

menu_choose menu_right $RESTART
board_park_pointer
e2e_wait_region_equal entry $BOARD_AND_TOOLS 15 || e2e_fail "Restart Level did not bring the level back as loaded"

e2e_key F1
e2e_wait_region_change entry $MENU_AREA 10 || e2e_fail "F1 showed no menu the second time"
board_wait_steady menu_again || e2e_fail "the menu did not come to rest"
menu_choose menu_again $EXIT
board_park_pointer
e2e_wait_region_equal main_menu 120 40 400 80 15 || e2e_fail "Exit to Main Menu did not reach the main menu"
kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended"
e2e_pass
