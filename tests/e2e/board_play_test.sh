#!/usr/bin/env bash
# Play mode: a tool chosen by the tool bar and by key, placed by a click, a
# locked part that stays, a run that fails at the board's edge and one that
# reaches the exit, the board unchanged after each run, the tool given back
# when the placed part is removed, and an idle screen that leaves the
# processor alone.
# pieces: idle play
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

# Start at (0, 5) moving right; the exit at (3, 1) takes runners moving up.
# A curve at (3, 5) turns the runner up into it; without one it leaves the
# board on the right. A bumper at (10, 10) belongs to the level.
board_set_begin "$E2E_WORK/play.set"
board_level_begin "Turn up"
board_cell 0 5 141
board_cell 3 1 160
board_cell 10 10 37
board_tool 1 1 0
board_tool 2 2 3
board_level_end "$E2E_WORK/play.set"
# A second level, so that solving the first asks whether to go on.
board_level_begin "Next"
board_level_end "$E2E_WORK/play.set"

EXIT_BAND=exit:96:32:16:64        # left part of the success animation only
EDGE_BAND=edge:497:161:31:15      # upper part of the failure animation only
SLOT0="576 16 32 32"; SLOT1="576 48 32 32"; FIGURES0="608 16 16 32"
CURVE_CELL="112 176 32 32"; BUMPER_CELL="336 336 32 32"; BOARD="16 16 512 448"

e2e_start_xvfb
e2e_start_game play.set
e2e_wait_window
e2e_wait_menu
board_open_play
cp "$E2E_WORK/board_entry.rgb" "$E2E_WORK/entry.rgb"

# The idle board screen yields the processor.
if e2e_piece idle; then
  ticks0=$(awk '{print $14 + $15}' "/proc/$GAME_PID/stat")
  sleep 5  # the interval measured, not a wait
  ticks1=$(awk '{print $14 + $15}' "/proc/$GAME_PID/stat")
  share=$(( (ticks1 - ticks0) * 100 / (5 * $(getconf CLK_TCK)) ))
  echo "idle processor share: $share % of one core"
  [ "$share" -lt 25 ] || e2e_fail "the idle board screen uses $share % of a core"
fi

# Without the curve the runner leaves the board: failed, board unchanged but
# for the mark of the cell where it ended.
if e2e_piece play; then
  board_run_and_watch entry 40 "$EXIT_BAND" "$EDGE_BAND" || e2e_fail "the failing run did not end"
  case "$BOARD_SEEN" in *edge*) ;; *) e2e_fail "no failure at the board's edge" ;; esac
  case "$BOARD_SEEN" in *exit*) e2e_fail "the failing run showed the success animation" ;; esac
  board_wait_steady after_marked || e2e_fail "no rest after the failed run"
  # The cell it left from is marked until the next key; then the board is as before.
  board_region_same entry after_marked 496 176 32 32 && e2e_fail "the cell where the run ended is not marked"
  e2e_key a
  board_wait_steady after_fail || e2e_fail "no rest after the key"
  board_region_same entry after_fail $BOARD || e2e_fail "the board changed after the failed run"

  # A tool-bar click selects slot 1, key 1 selects slot 0 again.
  e2e_click 592 64
  board_park_pointer
  board_wait_steady slot1 || e2e_fail "no rest after the tool-bar click"
  board_region_same entry slot1 $SLOT1 && e2e_fail "slot 1 shows no selection"
  board_region_same entry slot1 $SLOT0 && e2e_fail "slot 0 still shows the selection"
  e2e_key 1
  board_wait_steady key1 || e2e_fail "no rest after key 1"
  board_region_same entry key1 576 16 48 448 || e2e_fail "key 1 did not move the selection back"

  # A held click places the curve and spends the tool.
  e2e_click "$(board_cell_x 3)" "$(board_cell_y 5)"
  board_park_pointer
  board_wait_steady placed || e2e_fail "no rest after placing"
  board_region_same entry placed $CURVE_CELL && e2e_fail "the curve was not placed"
  board_region_same entry placed $FIGURES0 && e2e_fail "the count did not change"

  # Without a tool, the level's own bumper cannot be removed.
  e2e_key w
  e2e_click "$(board_cell_x 10)" "$(board_cell_y 10)"
  board_park_pointer
  board_wait_steady locked || e2e_fail "no rest after clicking the locked part"
  board_region_same placed locked $BUMPER_CELL || e2e_fail "the level's own part changed"

  # With the curve the runner reaches the exit and the level is solved; after
  # "Stay Here" the board comes back as it was.
  e2e_key p
  seen="" deadline=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$deadline" ]; do
    e2e_capture solving || continue
    board_region_same locked solving 96 32 16 64 || seen="$seen exit"
    board_region_same locked solving 497 161 31 15 || seen="$seen edge"
    board_region_same locked solving 250 200 140 80 || break  # the message box
  done
  # The solved-level box below is what proves the runner reached the exit: the
  # burst at the exit lasts a moment and is gone before the box, so a loaded
  # machine's slow captures may all fall beside it.
  case "$seen" in *edge*) e2e_fail "the solving run failed at the edge" ;; esac
  board_region_same locked solving 250 200 140 80 && e2e_fail "no message box after the solved run"
  e2e_key Escape
  e2e_wait_region_equal locked 544 16 80 448 60 || e2e_fail "the panel did not come back after Stay Here"
  board_wait_steady after_solve || e2e_fail "no rest after the solved run"
  board_region_same locked after_solve $BOARD || e2e_fail "the board changed after the solved run"

  # The player's own curve comes off again and its tool comes back.
  e2e_click "$(board_cell_x 3)" "$(board_cell_y 5)"
  board_park_pointer
  board_wait_steady removed || e2e_fail "no rest after removing"
  board_region_same entry removed $BOARD || e2e_fail "the curve is still on the board"
  board_region_same entry removed $FIGURES0 || e2e_fail "the tool did not come back"

  kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended"
fi
e2e_pass
