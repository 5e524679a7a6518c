#!/usr/bin/env bash
# The sound line: the library's silent driver counts as no sound, so the game
# says so on the console and goes on to the menu; an unknown driver likewise.
. "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_xvfb

EXPECTED="Mr. TikKo V.$TIKKO_VERSION"$'\nLoading...\nUnable to initialize sound, audio disabled.\n'

# check_driver ID: the game started with the library's sound driver ID (the
# configuration file's [sound] digi_card) prints exactly the three lines,
# shows the menu, and Exit still ends it with code 0.
check_driver() {
  printf '[sound]\ndigi_card = %s\n' "$1" >"$E2E_WORK/tik.cfg"
  e2e_start_game
  e2e_wait_window 60
  e2e_wait_menu 60
  local got
  got=$(cat "$GAME_OUT"; echo x)
  [ "${got%x}" = "$EXPECTED" ] || e2e_fail "console with digi_card $1 was: $(cat "$GAME_OUT")"
  e2e_click 305 436
  e2e_wait_exit 30
  [ "$GAME_RC" = 0 ] || e2e_fail "Exit with digi_card $1 gave code $GAME_RC"
}

check_driver 0      # the silent driver, what a machine without sound gets
check_driver ZZZZ   # a driver the library does not have: install_sound fails
e2e_pass
