#!/usr/bin/env bash
# No picture of the pointer is left behind at scale 2: a run started with the
# pointer resting on the panel, and F11 pressed with it on the tool bar, leave
# the screen as the canvas is (the game's own screenshot, scaled up) above the
# strip below the board.
# pieces: run fullscreen
E2E_SCREEN=1920x1080
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

# Level 8 of the default set.
printf 'Mr. Tikko progress 1\nset default.set\nreached 7 0 0\n' >"$E2E_WORK/progress.txt"

SCALE=2 LEFT=0 TOP=0
at() { echo $((LEFT + SCALE * $1 + SCALE / 2)) $((TOP + SCALE * $2 + SCALE / 2)); }
# The canvas part of capture NAME, scaled down to 640 x 480.
canvas_of() {
  convert -size "$E2E_SCREEN" -depth 8 "rgb:$E2E_WORK/$1.rgb" \
    -crop "$((640 * SCALE))x$((480 * SCALE))+$LEFT+$TOP" +repage -sample "640x480!" \
    "$E2E_WORK/$1_canvas.png"
}
# The screen shows the canvas as the game's screenshot has it, pixel for pixel.
screen_is_canvas() {
  rm -f "$E2E_WORK/shot_ed.pcx"
  e2e_key ctrl+alt+s
  e2e_wait_shot shot_ed.pcx || e2e_fail "Ctrl+Alt+S wrote no shot_ed.pcx"
  # Steady above the strip, whose status line may tick.
  e2e_wait_steady shown 10 $LEFT $TOP $((640 * SCALE)) $((466 * SCALE))
  canvas_of shown
  local differ
  # The strip below the board shows the status line again after the key.
  convert "$E2E_WORK/shot_ed.pcx" -crop 640x466+0+0 +repage "$E2E_WORK/shot_top.png"
  convert "$E2E_WORK/shown_canvas.png" -crop 640x466+0+0 +repage "$E2E_WORK/shown_top.png"
  differ=$(compare -metric AE "$E2E_WORK/shot_top.png" "$E2E_WORK/shown_top.png" null: 2>&1)
  [ "$differ" = 0 ] || e2e_fail "$1: the screen differs from the canvas in $differ pixels"
}
full_screen_window() { DISPLAY=$E2E_DISPLAY xwininfo -root -children | grep -q ' 1920x1080+0+0 '; }
# The keyboard goes to the full-screen window, as a window manager gives it.
focus_full_screen() {
  local id
  id=$(DISPLAY=$E2E_DISPLAY xwininfo -root -children | awk '/ 1920x1080\+0\+0 / { print $1 }' | head -n 1)
  DISPLAY=$E2E_DISPLAY xdotool windowfocus "$id" 2>/dev/null
}

e2e_start_xvfb
e2e_start_game
e2e_wait_window 60
e2e_wait_menu 60
e2e_capture menu
e2e_click_until_change menu $(at 316 165) $(at 576 16) 96 896 || e2e_fail "Play! did not open the board"
board_wait_steady board || e2e_fail "the board did not come to rest"

if e2e_piece run; then
  # The pointer rests on the panel; P starts the run under it.
  e2e_rest_pointer $(at 600 300)
  e2e_key p
  e2e_wait_region_change board $(at 576 16) 96 896 10 || e2e_fail "the run did not start"
  board_wait_steady ended 60 || e2e_fail "the run did not end"
  screen_is_canvas "after the run"
fi

if e2e_piece fullscreen; then
  e2e_rest_pointer $(at 600 300)
  e2e_key F11
  e2e_wait_for 15 full_screen_window || e2e_fail "F11 did not fill the screen"
  LEFT=320 TOP=60
  focus_full_screen
  board_wait_steady full || e2e_fail "the full screen did not come to rest"
  screen_is_canvas "on the full screen"
  e2e_key F11
  e2e_wait_for 15 eval '! full_screen_window' || e2e_fail "F11 did not bring the window back"
  LEFT=0 TOP=0
  e2e_wait_window 10
  board_wait_steady window || e2e_fail "the window did not come to rest"
  screen_is_canvas "back in the window"
fi
e2e_pass
