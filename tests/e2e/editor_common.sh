# Helpers for whole-program tests of the level editor's menu (source after
# lib.sh and board_common.sh).

# Editor menu buttons (the 232 x 394 menu centred at 204, 43).
EDITOR_APPEND="320 84"; EDITOR_SAVE="320 116"; EDITOR_SAVE_AS="320 148"
EDITOR_REVERT="320 180"; EDITOR_SELECT="320 212"; EDITOR_LEVEL_OPTIONS="320 244"
EDITOR_SET_OPTIONS="320 276"; EDITOR_CHECK="320 308"; EDITOR_TEST="320 340"
EDITOR_EXIT="320 372"
EDITOR_MENU_AREA="204 43 233 395"
EDITOR_MENU_TITLE="204 43 232 18"
# The message boxes centred on the board (the unsaved-changes question, the
# solved-level box) cover this much at least.
EDITOR_BOX_AREA="240 216 160 48"
EDITOR_BOARD="16 16 512 448"
EDITOR_PANEL="544 16 32 448"

# Opens the menu with F1 and chooses a command; a click lost on a busy
# machine is tried again while the menu's title still stands. The pointer
# stays where it clicked: a list keeps the keyboard only while the pointer is
# on the dialog.
editor_menu_command() {
  local try
  board_wait_steady editor_before_menu || e2e_fail "no rest before the menu"
  e2e_key F1
  e2e_wait_region_change editor_before_menu $EDITOR_MENU_AREA 10 || e2e_fail "F1 showed no editor menu"
  board_wait_steady editor_menu_shown || e2e_fail "the menu did not come to rest"
  for try in 1 2 3; do
    e2e_press_at "$1" "$2" "$try"
    e2e_wait_region_change editor_menu_shown $EDITOR_MENU_TITLE 5 && return 0
  done
  e2e_fail "the menu did not take the click at $1, $2"
}

# Puts the tool in hand on cell (X, Y) with a left click, which shows there.
editor_place() {
  local x=$1 y=$2 before=editor_before_place_$1_$2
  board_wait_steady "$before" || e2e_fail "no rest before placing"
  e2e_click "$(board_cell_x "$x")" "$(board_cell_y "$y")"
  board_park_pointer
  e2e_wait_region_change "$before" $((32 * x + 16)) $((32 * y + 16)) 32 32 10 ||
    e2e_fail "nothing was placed on $x $y"
}

# The title of the game's window.
editor_title() { DISPLAY=$E2E_DISPLAY xdotool getwindowname "$(e2e_game_window)" 2>/dev/null; }
editor_title_is() { [ "$(editor_title)" = "$1" ]; }
