#!/usr/bin/env bash
# The main menu: a button lights up while the pointer rests on it and goes dark
# when it leaves, Escape keeps the menu, and Exit ends the game with code 0.
. "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_xvfb
e2e_start_game
e2e_wait_window 60
e2e_wait_menu 60
grep -qxF "Mr. TikKo V.$TIKKO_VERSION" "$GAME_OUT" || e2e_fail "no banner on the console"

# Button rectangles (x y w h) of Play! and Exit.
PLAY="245 134 143 62"
EXIT="258 411 94 50"

# Pixels of a rectangle that differ from the plain menu, leaving out a box
# around the pointer at (px, py), which is drawn over the picture.
changed_outside_pointer() {
  local shot=$1 px=$2 py=$3 x y w h
  read -r x y w h <<<"$4"
  local all near
  all=$(e2e_region_diff plain "$shot" "$x" "$y" "$w" "$h")
  near=$(e2e_region_diff plain "$shot" $((px - 4)) $((py - 2)) 24 28)
  echo $((all - near))
}

e2e_rest_pointer 40 40
e2e_wait_steady plain 10 || e2e_fail "no steady menu"

e2e_move 316 165
e2e_wait_region_change plain 245 134 143 62 15 || e2e_fail "Play! did not light up"
e2e_wait_steady lit 10 || e2e_fail "the lit menu did not come to rest"
lit=$(changed_outside_pointer lit 316 165 "$PLAY")
[ "$lit" -gt 500 ] || e2e_fail "only $lit pixels of Play! changed under the pointer"
[ "$(e2e_region_diff plain lit $EXIT)" = 0 ] || e2e_fail "Exit changed too"

e2e_move 40 40
e2e_wait_region_equal plain 245 134 143 62 15 || e2e_fail "Play! stayed lit after the pointer left"

# Escape closes the menu dialog; the menu comes straight back.
e2e_key Escape
e2e_wait_out 1  # Escape must not end the game
kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "Escape ended the game"
e2e_wait_menu 15
e2e_capture after_escape
[ "$(e2e_region_diff plain after_escape 100 100 440 370)" = 0 ] ||
  e2e_fail "the menu looks different after Escape"
e2e_key Escape
kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "a second Escape ended the game"

e2e_click 305 436
e2e_wait_exit 30
[ "$GAME_RC" = 0 ] || e2e_fail "Exit ended with code $GAME_RC"
e2e_pass
