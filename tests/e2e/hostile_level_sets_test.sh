#!/usr/bin/env bash
# Level sets that are no ordinary files: a FIFO named as the level set, or a
# set that is not there, cannot be read: Play! and Level Editor say so in a
# message box naming it, and the menu stays (nothing blocks); S in
# the editor never writes into a text file taken for a set; and S on a full
# disk leaves the set byte for byte, with no new file beside it, while with
# room again S saves.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

# S in the editor shows the save-failed message (compared with capture NAME
# taken just before) and Return closes it again.
save_says_failed() {
  e2e_capture "$1"
  e2e_key s
  e2e_wait_region_change "$1" $MESSAGE_AREA 20 || e2e_fail "$2 showed no message"
  e2e_key Return
  e2e_wait_region_equal "$1" $MESSAGE_AREA 20 || e2e_fail "the message did not close"
}
MESSAGE_AREA="220 220 200 40"  # the middle of the message of a failed save

# A FIFO at Play!.
FIFO=$E2E_WORK/fifo.set
mkfifo "$FIFO"
e2e_start_xvfb
# says_unreadable WHAT X Y [CHOOSER]: the menu button at (X, Y) (after the
# level-set chooser, taken with Return, when CHOOSER is 1) shows the message,
# and Return brings the menu back.
says_unreadable() {
  e2e_capture menu
  e2e_click_until_change menu "$2" "$3" 168 160 305 161 || e2e_fail "$1: nothing opened"
  if [ "${4:-0}" = 1 ]; then
    e2e_wait_steady chooser 10
    e2e_key Return
    e2e_wait_region_change chooser 168 160 305 161 10 || e2e_fail "$1: the chooser stayed"
  fi
  e2e_wait_region_change menu $UNREADABLE_AREA 10 || e2e_fail "$1: no message"
  board_wait_steady "message_$1" || e2e_fail "$1: no rest"
  board_region_same menu "message_$1" 560 290 60 170 || e2e_fail "$1: the menu was left"
  e2e_key Return
  e2e_wait_region_equal menu $UNREADABLE_AREA 20 || e2e_fail "$1: the message did not close"
}
UNREADABLE_AREA="130 210 380 50"  # the middle of the message, over Password
e2e_start_game "$FIFO"
e2e_wait_window
e2e_wait_menu
says_unreadable play_fifo 316 165
says_unreadable editor_fifo 307 386 1
[ -p "$FIFO" ] || e2e_fail "the FIFO was replaced"
kill "$GAME_PID"
e2e_wait_exit 30

# A set named in tik.cfg that is not there: Play! says so.
printf '[MrTikko]\nLevelSet = nowhere/missing.set\n' >"$E2E_WORK/tik.cfg"
e2e_start_game
e2e_wait_window
e2e_wait_menu
says_unreadable play_missing 316 165
kill "$GAME_PID"
e2e_wait_exit 30
rm -f "$E2E_WORK/tik.cfg"

# A text file chosen as the level set reads as one level of noise, but S in
# the editor never writes into it: it says the set cannot be saved. H after
# the message shows help, so the keys were taken.
TEXT=$E2E_WORK/notes.set
for i in $(seq 1 60); do echo "Line $i of a text that is no level set at all."; done >"$TEXT"
cp "$TEXT" "$E2E_WORK/notes.before"
e2e_start_game "$TEXT"
e2e_wait_window
e2e_wait_menu
board_open_editor
save_says_failed before_s "S into a text file"
e2e_key h
e2e_wait_region_change before_s 100 100 440 280 20 || e2e_fail "help did not open after S"
cmp -s "$TEXT" "$E2E_WORK/notes.before" || e2e_fail "S wrote into a text file"
kill "$GAME_PID"
e2e_wait_exit 30

# A full disk: a small file system filled up, or else a file size limit
# below the set's size for the game.
SMALL=$E2E_WORK/small
mkdir -p "$SMALL"
trap 'umount "$SMALL" 2>/dev/null; e2e_cleanup' EXIT
ROOM=1  # whether the disk can be given room again while the game runs
if ! mount -t tmpfs -o size=64k tmpfs "$SMALL" 2>/dev/null; then
  ROOM=0
fi
SET=$SMALL/full.set
board_set_begin "$SET"
board_level_begin "Kept"
board_cell 0 0 142
board_cell 15 13 158
board_cell 7 7 1
board_level_end "$SET"
cp "$SET" "$E2E_WORK/before.set"
if [ "$ROOM" = 1 ]; then
  dd if=/dev/zero of="$SMALL/filler" bs=1k 2>/dev/null
  e2e_start_game "$SET"
else
  # Files of the game may grow to 1 KB only, less than the set's 1488 bytes.
  trap '' XFSZ
  ulimit -S -f 1
  e2e_start_game "$SET"
  ulimit -S -f unlimited
fi
e2e_wait_window
e2e_wait_menu
board_open_editor
# The failed save says so; its message is closed before going on.
save_says_failed before_full_s "S on a full disk"
if [ "$ROOM" = 1 ]; then
  # The second S, with room again, saves.
  rm -f "$SMALL/filler"
  inode=$(stat -c %i "$SET")
  e2e_key s
  # The file is looked at again on every try, until the save has replaced it.
  inode_changed() { [ "$(stat -c %i "$SET")" != "$1" ]; }
  e2e_wait_for 20 inode_changed "$inode" || e2e_fail "S with room again did not save"
else
  e2e_capture before_help
  e2e_key h  # shown after S was taken
  e2e_wait_region_change before_help 100 100 440 280 20 || e2e_fail "help did not open after S"
fi
cmp -s "$SET" "$E2E_WORK/before.set" || e2e_fail "the set holds other bytes than the level shown"
[ -z "$(find "$SMALL" -name '.*.tikko-*')" ] || e2e_fail "a new file was left beside the set"
kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended"
e2e_pass
