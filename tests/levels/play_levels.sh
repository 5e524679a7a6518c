#!/usr/bin/env bash
# Plays levels of the default set through in the real game under Xvfb: each
# level's stored solution is placed with clicks on the tool pages, the tool
# bar and the board (right clicks turn the parts), the run is started with P
# and sped up, and the level counts as played when the message box after a
# solved run (or, after the last level, the completion screen) shows. Solved
# levels go on with "Next Level!"; a game is started afresh on a level by its
# password when the one before it was not played through.
#
#   play_levels.sh GAME_DIR BUILD_DIR [FIRST [LAST]]
#
# FIRST and LAST count levels from 1 (default: the whole set). Screenshots of
# each level with its solution placed and of each solved run are kept in
# $PLAY_SHOTS (default BUILD_DIR/playthrough). Exit code 0 when every level
# asked for was solved.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/lib.sh"
. "$here/../e2e/board_common.sh"
e2e_init "$1" "$2"
e2e_start_xvfb
SOURCE=$here/../../levels/default.lvl
CLICKS=$TIKKO_BUILD_DIR/tests/levels/level_clicks
PASSWORDS=$TIKKO_BUILD_DIR/tests/e2e/e2e_make_password
SHOTS=${PLAY_SHOTS:-$TIKKO_BUILD_DIR/playthrough}
mkdir -p "$SHOTS"
"$CLICKS" "$SOURCE" >"$E2E_WORK/clicks.txt" || e2e_fail "no clicks for the default set"
COUNT=$(grep -c '^level ' "$E2E_WORK/clicks.txt")
FIRST=${3:-1}
LAST=${4:-$COUNT}
PANEL="544 16 80 448"
CLICK_GAP=0.35  # further apart than a double click

# A game showing level INDEX (from 0) on the board screen, started afresh.
start_on_level() {
  local index=$1
  if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then
    kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null
  fi
  e2e_start_at_menu default.set
  if [ "$index" = 0 ]; then
    board_open_play
    return 0
  fi
  local password
  password=$("$PASSWORDS" "$index" 0 0 default.set) || e2e_fail "no password for level $index"
  e2e_click_until_change menu 316 217 204 250 233 40 || e2e_fail "the password dialog did not open"
  e2e_rest_pointer 300 229
  DISPLAY=$E2E_DISPLAY xdotool type --delay 80 "$password"
  e2e_key Return
  board_park_pointer
  e2e_wait_region_change menu 576 16 48 448 15 || e2e_fail "the password of level $index did not start play"
  board_wait_steady board_entry || e2e_fail "level $index did not come to rest"
}

click_gap() { e2e_click "$@"; sleep "$CLICK_GAP"; }

# Places the parts of level INDEX as its "part" lines in the click list say.
place_solution() {
  local index=$1 shown=-1 kind page slot x y turns t
  while read -r kind page slot x y turns; do
    if [ "$page" != "$shown" ]; then
      click_gap 560 $((32 * page + 32))
      board_park_pointer
      board_wait_steady page_shown || e2e_fail "no rest after showing tool page $page"
      shown=$page
    fi
    click_gap 600 $((32 * slot + 32))
    click_gap "$(board_cell_x "$x")" "$(board_cell_y "$y")"
    for ((t = 0; t < turns; t++)); do click_gap "$(board_cell_x "$x")" "$(board_cell_y "$y")" 3; done
  done < <(awk -v n="$index" '$1 == "level" { on = $2 == n } on && $1 == "part"' "$E2E_WORK/clicks.txt")
  board_park_pointer
}

# After P: the run is over when the screen stands still. Solved: the message
# box (or the completion screen) shows while the side panel still has the
# run's look; failed: the side panel is back as before the run.
watch_run() {
  local base=$1 deadline=$((SECONDS + $2))
  e2e_wait_region_change "$base" $PANEL 15 || return 1
  while [ "$SECONDS" -lt "$deadline" ]; do
    board_wait_steady run_end 5 || continue
    if board_region_same "$base" run_end $PANEL; then return 1; fi
    return 0
  done
  return 1
}

failed=""
running_on=-1  # the level the game shows, -1 when it must start afresh
for ((level = FIRST; level <= LAST; level++)); do
  index=$((level - 1))
  tag=$(printf '%02d' "$level")
  [ "$running_on" = "$index" ] || start_on_level "$index"
  place_solution "$index"
  board_wait_steady placed || e2e_fail "no rest after placing level $level"
  e2e_png placed && cp "$E2E_WORK/placed.png" "$SHOTS/${tag}_placed.png"
  e2e_key p KP_Add KP_Add KP_Add
  if watch_run placed 180; then
    e2e_png run_end && cp "$E2E_WORK/run_end.png" "$SHOTS/${tag}_solved.png"
    echo "level $level solved"
    if [ "$level" = "$COUNT" ]; then
      running_on=-1
    else
      e2e_key Return
      board_wait_steady next 60 || e2e_fail "no rest after Next Level! on level $level"
      running_on=$((index + 1))
    fi
  else
    e2e_png run_end && cp "$E2E_WORK/run_end.png" "$SHOTS/${tag}_failed.png" 2>/dev/null
    echo "level $level NOT solved"
    failed="$failed $level"
    running_on=-1
  fi
done
[ -z "$failed" ] || e2e_fail "levels not solved in the game:$failed"
e2e_pass
