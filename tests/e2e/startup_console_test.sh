#!/usr/bin/env bash
# The console lines of start-up and the exit codes of its two fatal failures:
# 1 without the resource file, 2 without a display; both still print the banner.
. "$(dirname "$0")/lib.sh"
e2e_init "$@"

SOUND_LINE='Unable to initialize sound, audio disabled.'

# expect_output EXPECTED [sound]: the console byte for byte. Whether sound
# starts depends on the machine, so with "sound" its line may also stand in
# its place, right after "Loading...".
expect_output() {
  local expected=$1 got
  got=$(cat "$GAME_OUT"; echo x)
  got=${got%x}
  [ "$got" = "$expected"$'\n' ] && return 0
  if [ "${2:-}" = sound ]; then
    local head="Mr. TikKo V.$TIKKO_VERSION"$'\nLoading...\n'
    [ "$got" = "$head$SOUND_LINE"$'\n'"${expected#"$head"}"$'\n' ] && return 0
  fi
  e2e_fail "console was: $(cat "$GAME_OUT")"
}

# No display: the console steps run, the best-times file is written, then the
# graphics mode cannot be set.
rm -f "$E2E_WORK/tikko.bst"
e2e_start_game_headless
e2e_wait_exit 60
[ "$GAME_RC" = 2 ] || e2e_fail "exit code without a display was $GAME_RC, not 2"
expect_output "Mr. TikKo V.$TIKKO_VERSION"$'\nLoading...\nERROR: Unable to set 640x480x256 video mode' sound
[ "$(stat -c %s "$E2E_WORK/tikko.bst")" = 420 ] || e2e_fail "no 420-byte tikko.bst written"

# No resource file, with a display: nothing after the banner.
e2e_start_xvfb
rm -f "$E2E_WORK/tikko.dat" "$E2E_WORK/tikko.bst"
e2e_start_game /clearbest /cmap
e2e_wait_exit 60
[ "$GAME_RC" = 1 ] || e2e_fail "exit code without tikko.dat was $GAME_RC, not 1"
expect_output "Mr. TikKo V.$TIKKO_VERSION"$'\nLoading...\nERROR: Unable to load file TIKKO.DAT'
[ ! -e "$E2E_WORK/tikko.bst" ] && [ ! -e "$E2E_WORK/cmap.bin" ] ||
  e2e_fail "switches acted although the resource file was missing"

# A file that is not a datafile counts as missing.
head -c 5000 /dev/urandom >"$E2E_WORK/tikko.dat"
e2e_start_game
e2e_wait_exit 60
[ "$GAME_RC" = 1 ] || e2e_fail "exit code with a damaged tikko.dat was $GAME_RC, not 1"

# A resource file cut short (which the library's loader would crash on) ends
# with the same message and code.
for cut in 100 100000 $(( $(stat -c %s "$TIKKO_GAME_DIR/tikko.dat") / 2 )); do
  head -c "$cut" "$TIKKO_GAME_DIR/tikko.dat" >"$E2E_WORK/tikko.dat"
  e2e_start_game
  e2e_wait_exit 60
  [ "$GAME_RC" = 1 ] || e2e_fail "exit code with tikko.dat cut at $cut bytes was $GAME_RC, not 1"
  expect_output "Mr. TikKo V.$TIKKO_VERSION"$'\nLoading...\nERROR: Unable to load file TIKKO.DAT'
done
e2e_pass
