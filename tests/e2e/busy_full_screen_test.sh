#!/usr/bin/env bash
# F11 while a hint or Check Level is thinking switches to the full screen
# (and back, for the check) and leaves the search going: the hint's line and
# the check's sign go on changing after each switch, and Escape then stops
# them.
# pieces: hint check
E2E_SCREEN=800x600
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

# Many tools and an exit of a colour the runner cannot take: no search ends soon.
{
  printf 'set "Busy"\nauthor "Tests"\nlevel "Slow"\n'
  board_source_board "2,3=S>11" "6,8=Ev12"
  printf '%s\n' "tool C11 20" "tool B11 20" "tool M11 20" "tool O11 20" "tool C*2 5"
} >"$E2E_WORK/busy.lvl"
"$TIKKO_BUILD_DIR/tools/levels/tikko-levels" compile "$E2E_WORK/busy.lvl" "$E2E_WORK/busy.set" \
  >/dev/null || e2e_fail "cannot compile busy.lvl"

# The window (scale 1) sits at (0, 0); the full screen centres the canvas.
LEFT=0 TOP=0
area() { echo $((LEFT + $1)) $((TOP + $2)) "$3" "$4"; }
full_screen_window() {
  DISPLAY=$E2E_DISPLAY xwininfo -root -children | grep -q ' 800x600+0+0 '
}
no_full_screen_window() { ! full_screen_window; }

# still_busy WHAT X Y W H: the canvas rectangle changes twice more (a search
# stopped would change it once, when its sign goes).
still_busy() {
  local what=$1 i
  shift
  for i in 1 2; do
    e2e_capture busy_now || e2e_fail "no capture"
    cp "$E2E_WORK/busy_now.rgb" "$E2E_WORK/busy_base.rgb"
    e2e_wait_region_change busy_base $(area "$@") 10 || e2e_fail "the $what stopped"
  done
}

# switch_and_watch WHAT X Y W H: F11 there and back, the rectangle changing
# after each switch.
switch_and_watch() {
  e2e_key F11
  e2e_wait_for 15 full_screen_window || e2e_fail "F11 did not fill the screen"
  LEFT=80 TOP=60
  still_busy "$@"
  e2e_key F11
  e2e_wait_for 15 no_full_screen_window || e2e_fail "F11 did not bring the window back"
  LEFT=0 TOP=0
  still_busy "$@"
}

e2e_start_xvfb
e2e_start_at_menu busy.set

# A hint thinks for 3 s at most: one switch, made at once.
if e2e_piece hint; then
  board_open_play
  e2e_key ctrl+h F11
  e2e_wait_for 15 full_screen_window || e2e_fail "F11 did not fill the screen"
  LEFT=80 TOP=60
  still_busy hint 16 469 512 10
  e2e_key Escape
  board_wait_steady stopped || e2e_fail "Escape did not stop the hint"
fi

if e2e_piece check; then
  board_open_editor
  e2e_key ctrl+k
  still_busy check 190 212 260 56
  switch_and_watch check 190 212 260 56
  e2e_key Escape
  board_wait_steady stopped || e2e_fail "Escape did not stop the check"
fi
e2e_pass
