#!/usr/bin/env bash
# Picture names are file names and nothing else: with "back" and "pic" FIFOs,
# BackgroundImage "back#x" is the regular file of that name (the backdrop is
# the same as with the picture under its own name) and SkinImage "pic#x",
# which does not exist, gives the plain border; nothing opens the FIFOs, so
# the game starts and goes on. A FIFO as the help picture shows no help and
# the board screen goes on.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

config() {  # config BACKDROP SKIN
  printf '[MrTikko]\nUseColorBackground = 0\nBackgroundImage = %s\nSkinImage = %s\n' "$1" "$2" \
    >"$E2E_WORK/tik.cfg"
}
# The board's backdrop in a capture: a strip of the board left of the panel,
# where the default set's first level has empty cells.
BACKDROP="0 0 64 400"

e2e_start_xvfb
# The picture under its own name, to compare with.
config back1.pcx missing.pcx
e2e_start_at_menu
board_open_play
cp "$E2E_WORK/board_entry.rgb" "$E2E_WORK/plain.rgb"
e2e_key h  # with the help picture there, H shows it
e2e_wait_region_change plain 0 0 640 480 20 || e2e_fail "H showed no help"
kill "$GAME_PID"
e2e_wait_exit 30

mkfifo "$E2E_WORK/back" "$E2E_WORK/pic"
cp "$E2E_WORK/back1.pcx" "$E2E_WORK/back#x"
rm -f "$E2E_WORK/gamehelp.hlp" && mkfifo "$E2E_WORK/gamehelp.hlp"
config 'back#x' 'pic#x'
e2e_start_at_menu
board_open_play
board_region_same plain board_entry $BACKDROP || e2e_fail "back#x was not read as the picture"
e2e_key h
e2e_wait_out 1  # help from a FIFO must show nothing and hang nothing
board_wait_steady after_help || e2e_fail "no rest after H"
board_region_same board_entry after_help 0 0 640 480 || e2e_fail "H on a FIFO changed the screen"
kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended"
[ -p "$E2E_WORK/back" ] && [ -p "$E2E_WORK/pic" ] && [ -p "$E2E_WORK/gamehelp.hlp" ] ||
  e2e_fail "a FIFO was replaced"
e2e_close_window || e2e_fail "no window to close"
e2e_wait_exit 30
[ "$GAME_RC" = 0 ] || e2e_fail "exit code $GAME_RC"
e2e_pass
