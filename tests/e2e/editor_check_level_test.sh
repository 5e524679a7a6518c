#!/usr/bin/env bash
# Check Level in the editor (Ctrl+K, or the menu's "Check Level"): a sign
# shows while the solver works; a solvable level gets an answer with a "Show"
# button that puts a solution on the board until the next key (either way
# in), after which S saves the level exactly as it was; an unsolvable level
# gets its answer at once without "Show"; a level too hard for 10 seconds
# gets its answer after them; Escape stops the check.
# pieces: solvable menu unsolvable slow escape
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
. "$(dirname "$0")/editor_common.sh"
e2e_init "$@"

# Level 0: one curve at 6 3 takes the runner from 2 3 into the exit at 6 8.
# Level 1: the same with an exit for the other colour, and nothing to change
# colour. Level 2: many tools and no way to change colour either: the search
# cannot finish in time.
board_source() {
  echo "level \"$1\""
  board_source_board "2,3=S>11" "6,8=$2"
  shift 2
  printf '%s\n' "$@"
}
{
  board_source "One Curve" Ev11 "tool C11 1" "tool B11 1"
  board_source "Wrong Colour" Ev12 "tool C11 2"
  board_source "Slow" Ev12 "tool C11 20" "tool B11 20" "tool M11 20" "tool O11 20" "tool C*2 5"
} >"$E2E_WORK/check.lvl"
"$TIKKO_BUILD_DIR/tools/levels/tikko-levels" compile "$E2E_WORK/check.lvl" "$E2E_WORK/check.set" ||
  e2e_fail "the test set did not compile"
cp "$E2E_WORK/check.set" "$E2E_WORK/check_before.set"

SIGN_AREA="190 212 260 56"
CURVE_CELL="208 112 32 32"

# The screen shows the same picture twice, 1.3 s apart (the sign's seconds
# change every second, so it never rests that long).
wait_answer() {
  local limit=$1 deadline=$((SECONDS + $1))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if e2e_capture answer && sleep 1.3 && e2e_capture answer_b &&
       cmp -s "$E2E_WORK/answer.rgb" "$E2E_WORK/answer_b.rgb"; then
      return 0
    fi
  done
  return 1
}
start_check() {
  board_wait_steady before_check || e2e_fail "no rest before the check"
  CHECK_BEGUN=$SECONDS
  "$@"
  board_park_pointer
  e2e_wait_region_change before_check $SIGN_AREA 10 || e2e_fail "nothing showed after $*"
}
select_level() {
  editor_menu_command $EDITOR_SELECT
  e2e_wait_steady select_level 10
  local i
  for i in $(seq 1 "$1"); do e2e_key Down; done
  e2e_key Return
  board_park_pointer
  e2e_wait_region_change editor_menu_shown 112 112 32 32 10 || true
  board_wait_steady level_$1 || e2e_fail "no rest on level $1"
}
board_back() {
  board_park_pointer
  e2e_wait_region_equal before_check $EDITOR_BOARD 10 || e2e_fail "the board did not come back $1"
}

e2e_start_xvfb
e2e_start_game check.set
e2e_wait_window
e2e_wait_menu
board_open_editor

# Started by START..., the answer shows a solution and the board comes back.
show_solution() {
  start_check "$@"
  wait_answer 20 || e2e_fail "no answer came to rest"
  board_region_same before_check answer $CURVE_CELL || e2e_fail "the answer changed the board"
  e2e_key s
  e2e_wait_region_change before_check $CURVE_CELL 10 || e2e_fail "Show put no solution on the board"
  board_wait_steady shown || e2e_fail "no rest while the solution shows"
  e2e_key space
  board_back "after the solution"
  e2e_key s
  e2e_wait_out 1  # S must not write the set
  cmp -s "$E2E_WORK/check.set" "$E2E_WORK/check_before.set" || e2e_fail "S after Show changed the set"
}

if e2e_piece solvable; then
  show_solution e2e_key ctrl+k
fi

# From the editor's menu the solution goes with the next key as well.
if e2e_piece menu; then
  show_solution editor_menu_command $EDITOR_CHECK
fi

if e2e_piece unsolvable; then
  select_level 1
  start_check editor_menu_command $EDITOR_CHECK
  wait_answer 20 || e2e_fail "no answer came to rest"
  # The proof needs a moment; on a starved machine the whole check, the
  # proofs of the tools after the answer included, may take far longer.
  [ $((SECONDS - CHECK_BEGUN)) -lt 90 ] || e2e_fail "the proof took $((SECONDS - CHECK_BEGUN)) s"
  # No "Show" button: S does nothing while the answer is up.
  e2e_key s
  e2e_wait_out 1
  e2e_capture after_s
  board_region_same answer after_s 16 16 512 448 || e2e_fail "S acted on the answer without a solution"
  e2e_key Return
  board_back "after the answer"
fi

if e2e_piece slow; then
  select_level 2
  start_check e2e_key ctrl+k
  e2e_wait_out 3  # the sign must stay while the solver works
  e2e_capture busy
  board_region_same before_check busy $SIGN_AREA && e2e_fail "no sign while the solver works"
  wait_answer 40 || e2e_fail "no answer came to rest"
  [ $((SECONDS - CHECK_BEGUN)) -ge 9 ] || e2e_fail "the answer came after $((SECONDS - CHECK_BEGUN)) s"
  e2e_key Return
  board_back "after the answer"
fi

if e2e_piece escape; then
  select_level 2
  start_check e2e_key ctrl+k
  e2e_key Escape
  board_back "after Escape"
  # A check left running would answer after its 10 seconds.
  left=$((CHECK_BEGUN + 13 - SECONDS))
  [ "$left" -le 0 ] || e2e_wait_out "$left"
  board_wait_steady stopped || e2e_fail "no rest after Escape"
  board_region_same before_check stopped 16 16 512 448 || e2e_fail "an answer showed after Escape"
fi
e2e_pass
