#!/usr/bin/env bash
# The command-line switches: "/cmap" writes the colour map, equal to the one in
# the resource file; "/clearbest" replaces the best-times file by the defaults.
# Both act before the graphics mode, so they run here without a display.
. "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The default table as the file holds it: name 40, quote 40, minutes 4 bytes LE.
entry() {
  printf '%s' "$1"; head -c $((40 - ${#1})) /dev/zero
  printf '%s' "$2"; head -c $((40 - ${#2})) /dev/zero
  printf "\\x$(printf %02x $(($3 & 255)))\\x$(printf %02x $(($3 >> 8)))\\x00\\x00"
}
{
  entry 'Pell Varrow' 'But it worked in the level editor!' 30
  entry 'Ned "The Ned" Varrow' "That'll be another \$5." 110
  entry 'Bisko' 'Woof.' 115
  entry 'Orrin Spade' 'No Comment' 130
  entry 'Anon.' '...wrote a lot of important stuff.' 200
} >"$E2E_WORK/expected.bst"
[ "$(stat -c %s "$E2E_WORK/expected.bst")" = 420 ] || e2e_fail "expected table is not 420 bytes"

head -c 420 /dev/zero | tr '\0' 'x' >"$E2E_WORK/tikko.bst"
e2e_start_game_headless /clearbest
e2e_wait_exit 60
[ "$GAME_RC" = 2 ] || e2e_fail "exit code $GAME_RC without a display"
cmp "$E2E_WORK/tikko.bst" "$E2E_WORK/expected.bst" || e2e_fail "/clearbest wrote another table"

# Without the switch an existing file is left as it is, even a short one.
head -c 100 /dev/zero | tr '\0' 'y' >"$E2E_WORK/tikko.bst"
e2e_start_game_headless /CLEARBEST
e2e_wait_exit 60
[ "$(stat -c %s "$E2E_WORK/tikko.bst")" = 100 ] || e2e_fail "a readable short file was replaced"

# "/cmap": rebuilt from the palette, the same bytes as entry 20.
"$TIKKO_E2E_TOOLS/e2e_dat_entry" "$E2E_WORK/tikko.dat" 20 "$E2E_WORK/entry20.bin" ||
  e2e_fail "cannot read entry 20 of tikko.dat"
e2e_start_game_headless /Cmap
e2e_wait_exit 60
[ ! -e "$E2E_WORK/cmap.bin" ] || e2e_fail "/Cmap wrote cmap.bin"
e2e_start_game_headless level.set /cmap /s
e2e_wait_exit 120
grep -qx 'Initializing color tables\.\{16\}' "$GAME_OUT" || e2e_fail "no progress line"
grep -qx 'Writing color map data to CMAP.BIN' "$GAME_OUT" || e2e_fail "no writing line"
[ "$(stat -c %s "$E2E_WORK/cmap.bin")" = 65536 ] || e2e_fail "cmap.bin is not 65536 bytes"
cmp "$E2E_WORK/cmap.bin" "$E2E_WORK/entry20.bin" || e2e_fail "cmap.bin differs from entry 20"
e2e_pass
