#!/usr/bin/env bash
# The game as an installed program: cmake --install into a scratch prefix
# puts every file in its place (validators pass on the desktop entry and the
# metainfo); the installed game, started from another folder with HOME and
# the XDG folders pointed into the scratch folder, reaches the menu, keeps
# its settings in the user's config folder and its other files in the user's
# data folder, and writes nothing into the prefix or the folder it started
# in; a moved prefix still finds its data; --help and --version answer
# without a window.
#   installed_game_test.sh GAME_DIR BUILD_DIR
. "$(dirname "$0")/../e2e/lib.sh"
e2e_init "$@"

OPTIONS_BUTTON="310 327"
DIALOG_TOP="88 72 465 60"
EXIT_BUTTON="305 436"
PREFIX=$E2E_WORK/prefix
ELSEWHERE=$E2E_WORK/elsewhere
USER_HOME=$E2E_WORK/home
CONFIG=$E2E_WORK/config
DATA=$E2E_WORK/data
mkdir -p "$ELSEWHERE" "$USER_HOME"

cmake --install "$TIKKO_BUILD_DIR" --prefix "$PREFIX" >"$E2E_WORK/install.log" 2>&1 ||
  e2e_fail "install failed: $(cat "$E2E_WORK/install.log")"
for f in games/tikko games/tikko-run games/tikko-levels games/tikko-solve \
         share/games/tikko/tikko.dat share/games/tikko/default.set share/games/tikko/expert.set \
         share/games/tikko/gamehelp.hlp \
         share/games/tikko/edithelp.hlp share/games/tikko/back1.pcx share/games/tikko/tile1.pcx \
         share/man/man6/tikko.6.gz share/man/man1/tikko-run.1.gz share/man/man1/tikko-levels.1.gz \
         share/man/man1/tikko-solve.1.gz share/applications/$TIKKO_APP_ID.desktop \
         share/metainfo/$TIKKO_APP_ID.metainfo.xml share/doc/tikko/copyright \
         share/doc/tikko/changelog.gz share/doc/tikko/changelog.Debian.gz \
         share/doc/tikko/README.md share/doc/tikko/screenshot.png; do
  [ -f "$PREFIX/$f" ] || e2e_fail "the install has no $f"
done
for size in 16 32 48 64 128 256; do
  [ -f "$PREFIX/share/icons/hicolor/${size}x$size/apps/tikko.png" ] || e2e_fail "no $size-pixel icon"
done
desktop-file-validate "$PREFIX/share/applications/$TIKKO_APP_ID.desktop" >"$E2E_WORK/v.log" 2>&1 ||
  e2e_fail "desktop entry: $(cat "$E2E_WORK/v.log")"
# Offline, pedantic, and without a warning or a pedantic remark.
appstreamcli validate --pedantic --no-net "$PREFIX/share/metainfo/$TIKKO_APP_ID.metainfo.xml" \
  >"$E2E_WORK/v.log" 2>&1 || e2e_fail "metainfo: $(cat "$E2E_WORK/v.log")"
! grep -E '^[EWP]: ' "$E2E_WORK/v.log" || e2e_fail "metainfo: $(cat "$E2E_WORK/v.log")"
grep -q "<id>$TIKKO_APP_ID</id>" "$PREFIX/share/metainfo/$TIKKO_APP_ID.metainfo.xml" ||
  e2e_fail "the metainfo does not carry the app id $TIKKO_APP_ID"
grep -q "<release version=\"$TIKKO_VERSION\"" "$PREFIX/share/metainfo/$TIKKO_APP_ID.metainfo.xml" ||
  e2e_fail "the metainfo does not name version $TIKKO_VERSION"
for page in man6/tikko.6 man1/tikko-run.1 man1/tikko-levels.1 man1/tikko-solve.1; do
  warnings=$(LC_ALL=C MANWIDTH=80 man --warnings -l "$PREFIX/share/man/$page.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || e2e_fail "$page: $warnings"
done

# What the prefix holds, to compare after the game ran.
snapshot() { (cd "$PREFIX" && find . -printf '%p %s %T@\n' | sort); }
snapshot >"$E2E_WORK/prefix.before"

user_env=(HOME="$USER_HOME" XDG_CONFIG_HOME="$CONFIG" XDG_DATA_HOME="$DATA")
start_installed() {
  (cd "$ELSEWHERE" && exec env DISPLAY="$E2E_DISPLAY" "${user_env[@]}" "$PREFIX/games/tikko" "$@" \
     >"$GAME_OUT" 2>"$GAME_ERR" </dev/null) &
  GAME_PID=$!
  GAME_RC=""
}

# --help and --version: standard output, exit 0, no display needed.
for option in --help --version; do
  out=$(cd "$ELSEWHERE" && env -u DISPLAY "${user_env[@]}" "$PREFIX/games/tikko" "$option" 2>&1)
  [ $? = 0 ] || e2e_fail "tikko $option did not exit with 0"
  case $option in
    --help) [ "${out%%$'\n'*}" = "usage: tikko [FILE.set] [/cmap] [/clearbest]" ] || e2e_fail "help: $out" ;;
    --version) [ "$out" = "tikko (Mr. Tikko) $TIKKO_VERSION"$'\n'"Home page: $TIKKO_HOMEPAGE"$'\n'"Report bugs: $TIKKO_BUG_TRACKER" ] ||
                 e2e_fail "version: $out" ;;
  esac
done
[ ! -e "$CONFIG" ] && [ ! -e "$DATA" ] || e2e_fail "--help or --version made the user's folders"

# The installed tools answer too.
for tool in tikko-run tikko-levels tikko-solve; do
  [ "$("$PREFIX/games/$tool" --version | head -n 1)" = "$tool (Mr. Tikko) $TIKKO_VERSION" ] || e2e_fail "$tool --version"
  "$PREFIX/games/$tool" --help | grep -q "^usage: $tool" || e2e_fail "$tool --help"
  err=$("$PREFIX/games/$tool" --bogus 2>&1 >/dev/null)
  [ $? = 3 ] && [ "${err%%$'\n'*}" = "$tool: unknown option '--bogus'" ] || e2e_fail "$tool --bogus: $err"
done

# The menu, then Options closed with Enter saves the settings.
e2e_start_xvfb
start_installed
e2e_wait_window 60
e2e_wait_menu 60
e2e_rest_pointer 40 40
e2e_capture menu
e2e_click_until_change menu $OPTIONS_BUTTON $DIALOG_TOP || e2e_fail "Options did not open"
e2e_wait_steady options 10
e2e_key Return
e2e_wait_for 30 test -s "$CONFIG/tikko/tik.cfg" || e2e_fail "no tik.cfg in the user's config folder"
grep -q '^LevelSet = default.set$' "$CONFIG/tikko/tik.cfg" || e2e_fail "tik.cfg: $(cat "$CONFIG/tikko/tik.cfg")"
e2e_wait_region_equal menu 88 72 465 60 || e2e_fail "the menu did not come back"
e2e_click $EXIT_BUTTON
e2e_wait_exit 30
[ "$GAME_RC" = 0 ] || e2e_fail "exit code $GAME_RC after Exit"
grep -qxF "Mr. TikKo V.$TIKKO_VERSION" "$GAME_OUT" || e2e_fail "no banner with the version"

[ "$(stat -c %s "$DATA/tikko/tikko.bst")" = 420 ] || e2e_fail "no best times in the user's data folder"
for set in default expert; do
  cmp -s "$DATA/tikko/$set.set" "$PREFIX/share/games/tikko/$set.set" ||
    e2e_fail "the user's data folder has no copy of the $set level set"
done
[ -z "$(ls -A "$ELSEWHERE")" ] || e2e_fail "the game wrote into the folder it started in: $(ls -A "$ELSEWHERE")"
[ ! -e "$USER_HOME/.config" ] && [ ! -e "$USER_HOME/.local" ] || e2e_fail "HOME was used although XDG folders were set"
# Started inside the installed data folder, which holds tikko.dat, the game
# still writes only to the user's folders (here the best times /clearbest
# writes, before it stops at the graphics mode without a display).
(cd "$PREFIX/share/games/tikko" && env -u DISPLAY "${user_env[@]}" "$PREFIX/games/tikko" /clearbest \
   >"$GAME_OUT" 2>&1 </dev/null)
rc=$?
[ "$rc" = 2 ] || e2e_fail "started in the data folder the game ended with $rc: $(cat "$GAME_OUT")"
snapshot | cmp -s - "$E2E_WORK/prefix.before" || e2e_fail "the game changed the prefix"

# A moved prefix still finds its data: without a display the game gets as
# far as the graphics mode (exit 2), not a missing resource file (exit 1).
mv "$PREFIX" "$E2E_WORK/moved"
(cd "$ELSEWHERE" && env -u DISPLAY "${user_env[@]}" "$E2E_WORK/moved/games/tikko" >"$GAME_OUT" 2>&1 </dev/null)
rc=$?
[ "$rc" = 2 ] || e2e_fail "the moved install ended with $rc: $(cat "$GAME_OUT")"

# A data folder that cannot be used (XDG_DATA_HOME names a file, or a path
# too long for the system): the game says that nothing it saves is kept,
# works in a private folder in memory, and writes nothing where it started,
# not even the best times start-up writes; the private folder goes with it,
# and one a killed game left (unlocked) goes at the next start.
echo "not a folder" >"$E2E_WORK/datafile"
mkdir -p "$E2E_WORK/runtime/tikko-AbC123"
echo "a killed game's" >"$E2E_WORK/runtime/tikko-AbC123/tikko.bst"
chmod 0700 "$E2E_WORK/runtime"
for data in "$E2E_WORK/datafile" "$E2E_WORK/$(printf 'd%.0s' $(seq 5000))"; do
  (cd "$ELSEWHERE" && env -u DISPLAY HOME="$USER_HOME" XDG_CONFIG_HOME="$CONFIG" XDG_DATA_HOME="$data"      XDG_RUNTIME_DIR="$E2E_WORK/runtime" "$E2E_WORK/moved/games/tikko" >"$GAME_OUT" 2>&1 </dev/null)
  rc=$?
  [ "$rc" = 2 ] || e2e_fail "with an unusable data folder the game ended with $rc: $(cat "$GAME_OUT")"
  grep -q "^Unable to use the data folder .*: .*\.$" "$GAME_OUT" || e2e_fail "no word of the data folder: $(cat "$GAME_OUT")"
  grep -qxF "What the game saves in its own folder is lost when it ends." "$GAME_OUT" || e2e_fail "no word that nothing is kept"
  [ -z "$(ls -A "$ELSEWHERE")" ] || e2e_fail "the game wrote into the folder it started in: $(ls -A "$ELSEWHERE")"
  [ -z "$(ls -A "$E2E_WORK/runtime")" ] || e2e_fail "the folder in memory stayed: $(ls -AR "$E2E_WORK/runtime")"
done
[ "$(cat "$E2E_WORK/datafile")" = "not a folder" ] || e2e_fail "the file named as the data folder was changed"

# Without the XDG variables the user's folders are below HOME.
(cd "$ELSEWHERE" && env -u DISPLAY -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$USER_HOME" \
   "$E2E_WORK/moved/games/tikko" >"$GAME_OUT" 2>&1 </dev/null)
[ -f "$USER_HOME/.local/share/tikko/tikko.bst" ] || e2e_fail "no best times below HOME/.local/share"
e2e_pass
