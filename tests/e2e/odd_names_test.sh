#!/usr/bin/env bash
# Level sets with odd names named on the command line: a UTF-8 name with
# blanks and a newline in a name are played, and opened and saved by the
# editor under that very name; a name of 255 bytes is played; a path longer
# than any the system takes is refused with a message naming it.
# pieces: utf8 newline long toolong
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

# plays NAME: the set under NAME opens in play.
plays() {
  cp "$E2E_WORK/default.set" "$E2E_WORK/$1"
  e2e_start_at_menu "$1"
  board_open_play
  kill "$GAME_PID"
  e2e_wait_exit 30
}

# saves NAME: the editor opens the set under NAME and S writes it there.
saves() {
  local inode
  inode=$(stat -c %i "$E2E_WORK/$1")
  e2e_start_at_menu "$1"
  board_open_editor
  e2e_key s
  inode_changed() { [ "$(stat -c %i "$E2E_WORK/$1")" != "$2" ]; }
  e2e_wait_for 20 inode_changed "$1" "$inode" || e2e_fail "S did not save $1"
  cmp -s "$E2E_WORK/$1" "$E2E_WORK/default.set" || e2e_fail "the saved set differs"
  [ -z "$(find "$E2E_WORK" -name '.*.tikko-*')" ] || e2e_fail "a new file was left beside the set"
  kill "$GAME_PID"
  e2e_wait_exit 30
}

e2e_start_xvfb
if e2e_piece utf8; then
  name=$'\xc3\xa9t\xc3\xa9 \xe4\xb8\x96\xe7\x95\x8c.set'
  plays "$name"
  saves "$name"
fi
if e2e_piece newline; then
  name=$'new\nline.set'
  plays "$name"
  saves "$name"
fi
if e2e_piece long; then
  plays "$(printf 'n%.0s' $(seq 251)).set"
fi
if e2e_piece toolong; then
  # More than 4096 bytes: no file can be opened by it.
  name=$(printf 'folder/%.0s' $(seq 700))levels.set
  e2e_start_at_menu "$name"
  e2e_click_until_change menu 316 165 130 210 380 50 || e2e_fail "Play! showed no message"
  board_wait_steady message || e2e_fail "no rest"
  board_region_same menu message 560 290 60 170 || e2e_fail "Play! left the menu"
  e2e_key Return
  e2e_wait_region_equal menu 130 210 380 50 20 || e2e_fail "the message did not close"
  kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended"
fi
e2e_pass
