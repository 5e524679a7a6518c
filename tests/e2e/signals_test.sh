#!/usr/bin/env bash
# Ended from outside: SIGTERM, SIGINT, SIGHUP and SIGQUIT end the game soon at
# any screen (the main menu, a dialog, a run, a hint or a check still
# thinking), with the status of that signal; the files the game keeps stay
# whole; the minutes of the level played (a hint's five among them) are kept
# in progress.txt as leaving the level keeps them. A lost display ends the
# game with status 1, the minutes kept as well. Unsaved work in the editor
# is kept in a recovery file, never in the set, and the editor opened again
# on that set offers it back.
# pieces: term int hup quit dialog run hint thinking check display display_editor editor
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
. "$(dirname "$0")/editor_common.sh"
e2e_init "$@"

# Level 1: two curves take the runner from (2, 3) into the exit (12, 10).
# Level 2: many tools and an exit of a colour the runner cannot take, too
# hard for any search to finish soon.
{
  printf 'set "Endings"\nauthor "Tests"\nlevel "Two curves"\n'
  board_source_board "2,3=S>11" "12,10=E>11"
  printf 'tool C11 2\nlevel "Slow"\n'
  board_source_board "2,3=S>11" "6,8=Ev12"
  printf '%s\n' "tool C11 20" "tool B11 20" "tool M11 20" "tool O11 20" "tool C*2 5"
} >"$E2E_WORK/endings.lvl"
"$TIKKO_BUILD_DIR/tools/levels/tikko-levels" compile "$E2E_WORK/endings.lvl" "$E2E_WORK/endings.set" \
  >/dev/null || e2e_fail "cannot compile endings.lvl"
cp "$E2E_WORK/endings.set" "$E2E_WORK/endings_before.set"
STRIP="16 469 512 10"

# SIGQUIT's default action would leave a core file.
ulimit -c 0

start_at_menu() {
  e2e_start_at_menu endings.set
  # What a signal must leave as it is.
  cp "$E2E_WORK/tik.cfg" "$E2E_WORK/tik_before.cfg" 2>/dev/null || true
  cp "$E2E_WORK/tikko.bst" "$E2E_WORK/tikko_before.bst"
}

# end_by SIGNAL STATUS WHAT: the signal, then the game gone within a few
# seconds with STATUS, its files whole.
end_by() {
  local begun
  begun=$(date +%s%N)
  kill -"$1" "$GAME_PID"
  while kill -0 "$GAME_PID" 2>/dev/null && [ $(($(date +%s%N) - begun)) -lt 10000000000 ]; do
    sleep 0.02
  done
  local took=$((($(date +%s%N) - begun) / 1000000))
  e2e_wait_exit 1
  echo "SIG$1 $3: ended in $took ms"
  # A second on a quiet machine; a loaded one is given three.
  [ "$took" -le 3000 ] || e2e_fail "SIG$1 $3 took $took ms"
  [ "$GAME_RC" = "$2" ] || e2e_fail "SIG$1 $3 gave exit status $GAME_RC, not $2"
  files_whole
}

files_whole() {
  cmp -s "$E2E_WORK/tikko.bst" "$E2E_WORK/tikko_before.bst" || e2e_fail "tikko.bst changed"
  if [ -f "$E2E_WORK/tik_before.cfg" ]; then
    cmp -s "$E2E_WORK/tik.cfg" "$E2E_WORK/tik_before.cfg" || e2e_fail "tik.cfg changed"
  fi
  cmp -s "$E2E_WORK/endings.set" "$E2E_WORK/endings_before.set" || e2e_fail "the level set changed"
  if [ -f "$E2E_WORK/progress.txt" ]; then
    head -n 1 "$E2E_WORK/progress.txt" | grep -q '^Mr. Tikko progress' || e2e_fail "progress.txt is cut"
  fi
  return 0
}

# Play on the first level (the second with "slow"), at rest.
open_play() {
  start_at_menu
  if [ "${1:-}" = slow ]; then
    printf 'Mr. Tikko progress 1\nset endings.set\nreached 1 0 0\n' >"$E2E_WORK/progress.txt"
  fi
  board_open_play
}

e2e_start_xvfb

# At the main menu, each signal with its own status.
for piece in term:TERM:143 int:INT:130 hup:HUP:129 quit:QUIT:131; do
  IFS=: read -r name signal status <<<"$piece"
  if e2e_piece "$name"; then
    start_at_menu
    end_by "$signal" "$status" "at the main menu"
  fi
done

if e2e_piece dialog; then
  start_at_menu
  # Options, from the menu's button.
  e2e_click_until_change menu 310 327 88 72 465 60 || e2e_fail "Options did not open"
  end_by TERM 143 "in the Options dialog"
fi

if e2e_piece run; then
  open_play
  e2e_key p
  e2e_wait_region_change board_entry 16 16 512 448 10 || e2e_fail "the run did not start"
  end_by INT 130 "during a run"
  grep -Eq '^reached 0 [0-9]+ 0( |$)' "$E2E_WORK/progress.txt" || e2e_fail "progress.txt lost the level"
fi

# A hint given costs five minutes, and a signal keeps them as closing does.
if e2e_piece hint; then
  open_play
  e2e_key ctrl+h
  e2e_wait_region_change board_entry $STRIP 20 || e2e_fail "the hint said nothing"
  board_wait_steady hinted || e2e_fail "no rest after the hint"
  end_by TERM 143 "after a hint"
  grep -Eq '^reached 0 5 0( |$)' "$E2E_WORK/progress.txt" || {
    cat "$E2E_WORK/progress.txt"
    e2e_fail "the hint's minutes were not kept"
  }
fi

if e2e_piece thinking; then
  open_play slow
  e2e_key ctrl+h
  e2e_wait_region_change board_entry $STRIP 20 || e2e_fail "the hint showed no sign"
  end_by HUP 129 "during a hint"
  grep -Eq '^reached 1 [0-9]+ 0( |$)' "$E2E_WORK/progress.txt" || e2e_fail "progress.txt lost the level"
fi

if e2e_piece check; then
  start_at_menu
  board_open_editor
  board_wait_steady before_check || e2e_fail "no rest in the editor"
  e2e_key ctrl+k
  e2e_wait_region_change before_check 190 212 260 56 10 || e2e_fail "Check Level showed no sign"
  end_by QUIT 131 "during Check Level"
fi

# The display gone: status 1, the minutes played kept.
# lose_display WHAT: the X server ends; the game is gone soon with status 1.
lose_display() {
  local begun took
  begun=$(date +%s%N)
  e2e_stop_xvfb
  while kill -0 "$GAME_PID" 2>/dev/null && [ $(($(date +%s%N) - begun)) -lt 10000000000 ]; do
    sleep 0.02
  done
  took=$((($(date +%s%N) - begun) / 1000000))
  e2e_wait_exit 1
  echo "the lost display $1: ended in $took ms"
  [ "$took" -le 3000 ] || e2e_fail "the lost display $1 took $took ms to end the game"
  [ "$GAME_RC" = 1 ] || e2e_fail "the lost display $1 gave exit status $GAME_RC"
  files_whole
}

if e2e_piece display; then
  open_play
  lose_display "in play"
  grep -Eq '^reached 0 [0-9]+ 0( |$)' "$E2E_WORK/progress.txt" || e2e_fail "progress.txt lost the level"
fi

# Unsaved work in the editor is kept when the display goes, and offered back.
if e2e_piece display_editor; then
  start_at_menu
  board_open_editor
  editor_place 5 9
  lose_display "in the editor"
  [ -f "$E2E_WORK/endings.set.level-1.unsaved" ] || e2e_fail "no recovery file"
  e2e_start_xvfb
  start_at_menu
  board_open_editor
  e2e_key d
  e2e_wait_for 10 eval '[ ! -e "$E2E_WORK/endings.set.level-1.unsaved" ]' ||
    e2e_fail "Discard left the recovery file"
  cmp -s "$E2E_WORK/endings.set" "$E2E_WORK/endings_before.set" || e2e_fail "discarding wrote the set"
fi

# A curve placed in the editor, then SIGTERM: the set stays as saved, the
# curve is offered back at the next opening of the set, restored unsaved.
if e2e_piece editor; then
  start_at_menu
  board_open_editor
  editor_place 5 9
  board_wait_steady placed || e2e_fail "no rest after placing"
  end_by TERM 143 "in the editor"
  [ -f "$E2E_WORK/endings.set.level-1.unsaved" ] || e2e_fail "no recovery file"
  start_at_menu
  board_open_editor
  board_region_same placed board_entry $EDITOR_BOX_AREA && e2e_fail "the editor offered nothing back"
  e2e_key Return
  e2e_wait_region_equal placed 176 304 32 32 10 || e2e_fail "the curve was not restored"
  [ -f "$E2E_WORK/endings.set.level-1.unsaved" ] && e2e_fail "the restored recovery file is still there"
  e2e_wait_for 10 editor_title_is "*Two curves - endings.set - Mr. Tikko Level Editor" ||
    e2e_fail "the restored work is not marked unsaved: $(editor_title)"
  cmp -s "$E2E_WORK/endings.set" "$E2E_WORK/endings_before.set" || e2e_fail "restoring wrote the set"
fi
e2e_pass
