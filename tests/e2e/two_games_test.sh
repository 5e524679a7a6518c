#!/usr/bin/env bash
# Two games on one folder, each on a display of its own, finish the same
# one-level set, and both offer a best time before either is saved. Game A
# saves "ALPHA", then game B "BRAVO": B's save reads the table again and
# puts its time into it, so the set's table keeps both (BRAVO first, as the
# newer of two equal times), and both games' progress stays in progress.txt.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
. "$(dirname "$0")/results_common.sh"
e2e_init "$@"

results_compile one "set \"One\"
$(results_straight_on)"

# The second game's server, display and process, kept here while lib.sh
# holds the first's; both go when the test ends.
OTHER_XVFB="" OTHER_LOCK="" OTHER_GAME=""
two_games_cleanup() {
  [ -n "$OTHER_GAME" ] && kill "$OTHER_GAME" 2>/dev/null
  [ -n "$OTHER_XVFB" ] && kill "$OTHER_XVFB" 2>/dev/null
  [ -n "$OTHER_LOCK" ] && exec {OTHER_LOCK}>&-
  e2e_cleanup
}
trap two_games_cleanup EXIT

declare -A DISPLAY_OF PID_OF
use_game() {  # NAME: the following lib.sh calls act on that game
  E2E_DISPLAY=${DISPLAY_OF[$1]}
  GAME_PID=${PID_OF[$1]}
  GAME_OUT=$E2E_WORK/$1.out
  GAME_ERR=$E2E_WORK/$1.err
}

start_game_on_display() {  # NAME
  e2e_start_xvfb
  DISPLAY_OF[$1]=$E2E_DISPLAY
  GAME_OUT=$E2E_WORK/$1.out
  GAME_ERR=$E2E_WORK/$1.err
  e2e_start_game one.set
  PID_OF[$1]=$GAME_PID
  e2e_wait_window 60
  e2e_wait_menu 60
}

# Plays the one level and answers the completion screen: the best-time
# dialog is then open, with the table as the file held it.
play_to_best_time() {  # NAME
  use_game "$1"
  board_open_play
  e2e_key p
  results_wait_screen "$1_done" 60 || e2e_fail "no completion screen in game $1"
  e2e_key Return
  results_wait_best_dialog "$1_best" || e2e_fail "no best-time dialog in game $1"
}

start_game_on_display A
OTHER_XVFB=$E2E_XVFB_PID OTHER_LOCK=$E2E_LOCK_FD
E2E_XVFB_PID="" E2E_LOCK_FD=""
start_game_on_display B
[ "${DISPLAY_OF[A]}" != "${DISPLAY_OF[B]}" ] || e2e_fail "both games on one display"
OTHER_GAME=${PID_OF[A]}

play_to_best_time A
play_to_best_time B

# The set's own table (tikko.bst is the default set's).
entry_at() { results_entry "$(ls "$E2E_WORK"/one-*.bst 2>/dev/null | head -n 1)" "$1" | cut -d'|' -f1; }
use_game A
results_type_field $BEST_NAME_X $BEST_NAME_Y "ALPHA"
e2e_key Return
alpha_saved() { [ "$(entry_at 0)" = ALPHA ]; }
e2e_wait_for 60 alpha_saved || e2e_fail "game A's time was not saved: $(entry_at 0)"

use_game B
results_type_field $BEST_NAME_X $BEST_NAME_Y "BRAVO"
e2e_key Return
bravo_saved() { [ "$(entry_at 0)" = BRAVO ]; }
e2e_wait_for 60 bravo_saved || e2e_fail "game B's time was not saved: $(entry_at 0)"
[ "$(entry_at 1)" = ALPHA ] || e2e_fail "game B's save lost game A's time: $(entry_at 1)"
[ "$(entry_at 2)" = "Pell Varrow" ] || e2e_fail "the old first entry is not third: $(entry_at 2)"
[ "$(wc -c <"$E2E_WORK/tikko.bst")" = 420 ] || e2e_fail "tikko.bst is not 420 bytes"

# Both back in the main menu; the Best Times list of game A, which saved
# first, shows game B's time too.
use_game A
board_park_pointer
e2e_wait_menu 60
results_open_list list_a
e2e_capture list_a
use_game B
board_park_pointer
e2e_wait_menu 60
results_open_list list_b
board_region_same list_a list_b 0 0 640 480 || e2e_fail "the two games show different best times"
grep -qx 'set one.set' "$E2E_WORK/progress.txt" || e2e_fail "progress.txt lost the set: $(cat "$E2E_WORK/progress.txt")"
[ "$(grep -c '^solved ' "$E2E_WORK/progress.txt")" = 1 ] || e2e_fail "progress.txt: $(cat "$E2E_WORK/progress.txt")"
e2e_pass
