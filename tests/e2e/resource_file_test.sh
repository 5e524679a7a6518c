#!/usr/bin/env bash
# Hostile resource files: each variant that crashed or hung the library's
# loader ends with exit code 1 and the load message, within a memory limit of
# 256 MB; a variant the game reads the library's way still starts. Needs no
# display: the resource file is read before the graphics mode is set.
. "$(dirname "$0")/lib.sh"
e2e_init "$@"

ulimit -v 262144  # every game started below runs within 256 MB
ORIGINAL=$TIKKO_GAME_DIR/tikko.dat
DAT=$E2E_WORK/tikko.dat

# offset_of NAME: where the object named NAME keeps its kind (after the name).
offset_of() {
  local at
  at=$(grep -obUa -m1 "$1" "$ORIGINAL" | head -n1 | cut -d: -f1)
  [ -n "$at" ] || e2e_fail "no object $1 in tikko.dat"
  echo $((at + ${#1}))
}

# variant OFFSET HEX...: a fresh copy of the resource file with bytes changed.
variant() {
  local at=$1 hex
  shift
  rm -f "$DAT"
  cp "$ORIGINAL" "$DAT"
  for hex in "$@"; do
    printf "\\x$hex" | dd of="$DAT" bs=1 seek="$at" conv=notrunc status=none
    at=$((at + 1))
  done
}

# run_game EXPECTED_CODE WHAT: starts the game without a display and checks its exit code (and for 1 its message).
run_game() {
  e2e_start_game_headless
  e2e_wait_exit 60
  [ "$GAME_RC" = "$1" ] || e2e_fail "$2: exit code $GAME_RC, not $1"
  if [ "$1" = 1 ]; then
    grep -qx 'ERROR: Unable to load file TIKKO.DAT' "$GAME_OUT" || e2e_fail "$2: no load message"
  fi
}

FONT=$(offset_of E000_FONT)
BMP=$(offset_of E001_BMP)
RLE=$(offset_of E005_RLE)
CMAP=$(offset_of E020_CMAP)

variant "$BMP" ff ff ff ff; run_game 1 "entry 1 of kind FF FF FF FF"
for depth in 0f 10 18 20; do
  variant $((RLE + 13)) "$depth"; run_game 1 "RLE sprite of depth 0x$depth"
done
variant "$CMAP" 43 4d 50 20; run_game 1 "colour map retagged as a compiled sprite"
variant $((FONT + 14)) 00 00; run_game 1 "font without ranges"
variant $((FONT + 16)) 02; run_game 2 "font whose mono flag is 2"

rm -f "$DAT"
mkfifo "$DAT"; run_game 1 "a FIFO as tikko.dat"
rm -f "$DAT"
ln -s /dev/zero "$DAT"; run_game 1 "/dev/zero as tikko.dat"
rm -f "$DAT"
e2e_pass
