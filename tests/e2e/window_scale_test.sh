#!/usr/bin/env bash
# The window on a 1920 x 1080 desktop: twice the canvas (1280 x 960), named
# "Mr. Tikko" of class "tikko" / "Tikko", the level in its title on the board
# screen (and the set in the editor); clicks at scaled positions choose menu
# buttons and place parts; the window's picture scaled down is the game's own
# screenshot, and the pointer is twice its size. F11 fills the
# screen with the canvas centred on black and Alt+Enter brings the window
# back, clicks landing right in both and the choice kept in tik.cfg;
# WindowScale = 1 gives a 640 x 480 window and FullScreen = 1 starts on the
# full screen.
E2E_SCREEN=1920x1080
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

board_set_begin "$E2E_WORK/edit.set"
board_level_begin "Mirror, Mirror"
board_cell 0 0 142
board_cell 15 13 158
board_level_end "$E2E_WORK/edit.set"
SET=$E2E_WORK/edit.set
code_is() { [ "$(board_cell_code "$SET" 0 "$1" "$2")" = "$3" ]; }

# Where the canvas is: scale and top-left corner on the screen.
SCALE=2 LEFT=0 TOP=0
at() { echo $((LEFT + SCALE * $1 + SCALE / 2)) $((TOP + SCALE * $2 + SCALE / 2)); }
# Clicks one after another stay apart, each a click of its own to the game.
click_canvas() { e2e_click $(at "$1" "$2") ${3:-1}; sleep 0.3; }
# S until the level file holds CODE at cell (X, Y): a key pressed before the
# game has taken the click that placed the part saves the level without it.
save_until_code() {
  local try
  for try in 1 2 3 4 5; do
    e2e_key s
    e2e_wait_for 3 code_is "$@" && return 0
  done
  return 1
}
park() { e2e_move $(at 634 474); }
# The canvas part of capture NAME, scaled down to 640 x 480, as NAME_canvas.png.
canvas_of() {
  convert -size "$E2E_SCREEN" -depth 8 "rgb:$E2E_WORK/$1.rgb" \
    -crop "$((640 * SCALE))x$((480 * SCALE))+$LEFT+$TOP" +repage -sample "640x480!" \
    "$E2E_WORK/$1_canvas.png"
}
differing_pixels() {
  compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1
}
window_id() { e2e_game_window; }
geometry() { DISPLAY=$E2E_DISPLAY xdotool getwindowgeometry "$(window_id)" | awk '/Geometry/ {print $2}'; }
title() { DISPLAY=$E2E_DISPLAY xprop -id "$(window_id)" WM_NAME | sed 's/^[^"]*"//; s/"$//'; }
title_is() { [ "$(title)" = "$1" ]; }
# A window may be mapped a moment before the game gives it its scaled size.
geometry_is() { [ "$(geometry)" = "$1" ]; }
full_screen_window() {
  DISPLAY=$E2E_DISPLAY xwininfo -root -children | grep -q ' 1920x1080+0+0 '
}
no_full_screen_window() { ! full_screen_window; }
cfg_value() { sed -n "s/^$1 *= *//p" "$E2E_WORK/tik.cfg" | tail -n 1; }
cfg_is() { [ "$(cfg_value "$1")" = "$2" ]; }
pointer_size() { DISPLAY=$E2E_DISPLAY "$TIKKO_E2E_TOOLS/e2e_pointer_size"; }

e2e_start_xvfb
e2e_start_game edit.set
e2e_wait_window 60
e2e_wait_for 10 geometry_is 1280x960 || e2e_fail "the window is $(geometry), not 1280x960"
class=$(DISPLAY=$E2E_DISPLAY xprop -id "$(window_id)" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "tikko", "Tikko"' ] || e2e_fail "the window's class reads $class"
title_is "Mr. Tikko" || e2e_fail "the menu's title reads '$(title)'"
e2e_wait_menu 60
e2e_rest_pointer $(at 40 40)
POINTER_2=$(pointer_size) || e2e_fail "no pointer to measure"

# Level Editor at its scaled place; the chooser takes the set given.
e2e_capture menu
canvas_of menu
e2e_rest_pointer $(at 307 386)
click_canvas 307 386
park
e2e_wait_region_change menu $(at 168 160) 600 300 10 || e2e_fail "no level-set chooser"
e2e_wait_steady chooser 10
e2e_key Return
e2e_wait_for 15 title_is "Mirror, Mirror - edit.set - Mr. Tikko Level Editor" ||
  e2e_fail "the editor's title reads '$(title)'"
board_wait_steady editor || e2e_fail "the editor did not come to rest"

# A token from the side panel onto cell (5, 5), saved with S.
click_canvas 560 224
click_canvas $((32 * 5 + 32)) $((32 * 5 + 32))
park
save_until_code 5 5 139 || e2e_fail "the token placed in the window did not reach the file"

# The window's picture, scaled down, is the game's own screenshot.
board_wait_steady before_shot || e2e_fail "no rest before the screenshot"
e2e_key ctrl+alt+s
e2e_wait_file shot_ed.pcx 10 || e2e_fail "Ctrl+Alt+S wrote no shot_ed.pcx"
size=$(identify -format '%wx%h' "$E2E_WORK/shot_ed.pcx" 2>/dev/null)
[ "$size" = 640x480 ] || e2e_fail "shot_ed.pcx is $size, not 640x480"
canvas_of before_shot
differ=$(differing_pixels "$E2E_WORK/shot_ed.pcx" "$E2E_WORK/before_shot_canvas.png")
[ "$differ" = 0 ] || e2e_fail "the window scaled down differs from shot_ed.pcx in $differ pixels"

# F11: the canvas at twice its size in the middle of the screen, on black.
e2e_key F11
e2e_wait_for 15 full_screen_window || e2e_fail "F11 did not fill the screen"
e2e_wait_for 10 cfg_is FullScreen 1 || e2e_fail "tik.cfg does not remember the full screen"
LEFT=320 TOP=60
park
board_wait_steady full || e2e_fail "the full screen did not come to rest"
canvas_of full
differ=$(differing_pixels "$E2E_WORK/shot_ed.pcx" "$E2E_WORK/full_canvas.png")
[ "$differ" = 0 ] || e2e_fail "the full screen's canvas differs from shot_ed.pcx in $differ pixels"
# The border is the palette's colour nearest to black.
border=$(e2e_pixel full 0 0)
for channel in $border; do
  [ "$channel" -le 16 ] || e2e_fail "the border is $border, not black"
done
for corner in "1919 0" "0 1079" "1919 1079" "319 500" "1600 500" "900 59" "900 1020"; do
  [ "$(e2e_pixel full $corner)" = "$border" ] || e2e_fail "the border at $corner is $(e2e_pixel full $corner), not $border"
done
click_canvas $((32 * 6 + 32)) $((32 * 6 + 32))
park
save_until_code 6 6 139 || e2e_fail "the token placed on the full screen did not reach the file"

# Alt+Enter: the window as it was.
e2e_key alt+Return
e2e_wait_for 15 no_full_screen_window || e2e_fail "Alt+Enter did not leave the full screen"
e2e_wait_window 10
LEFT=0 TOP=0
e2e_wait_for 10 geometry_is 1280x960 || e2e_fail "back from the full screen the window is $(geometry)"
e2e_wait_for 10 cfg_is FullScreen 0 || e2e_fail "tik.cfg still holds the full screen"
click_canvas $((32 * 7 + 32)) $((32 * 7 + 32))
park
save_until_code 7 7 139 || e2e_fail "the token placed after the full screen did not reach the file"
e2e_close_window
e2e_wait_exit 30
[ "$GAME_RC" = 0 ] || e2e_fail "closing the window ended with $GAME_RC"

# WindowScale = 1: the canvas as it is.
printf '[MrTikko]\nWindowScale = 1\n' >"$E2E_WORK/tik.cfg"
e2e_start_game edit.set
e2e_wait_window 60
e2e_wait_for 10 geometry_is 640x480 || e2e_fail "WindowScale = 1 gives a window of $(geometry)"
e2e_wait_menu 60
SCALE=1
e2e_rest_pointer $(at 40 40)
read -r w h hx hy <<<"$(pointer_size)"
[ "$POINTER_2" = "$((2 * w)) $((2 * h)) $((2 * hx)) $((2 * hy))" ] ||
  e2e_fail "the pointer at scale 2 is '$POINTER_2', not twice '$w $h $hx $hy'"
e2e_rest_pointer $(at 316 165)
click_canvas 316 165
e2e_wait_for 15 title_is "Mr. Tikko - Level 1: Mirror, Mirror" ||
  e2e_fail "the play screen's title reads '$(title)'"
e2e_close_window
e2e_wait_exit 30

# FullScreen = 1: the game starts on the full screen.
printf '[MrTikko]\nFullScreen = 1\n' >"$E2E_WORK/tik.cfg"
e2e_start_game edit.set
e2e_wait_for 60 full_screen_window || e2e_fail "FullScreen = 1 did not start on the full screen"
e2e_close_window
e2e_wait_exit 30
[ "$GAME_RC" = 0 ] || e2e_fail "closing the full screen ended with $GAME_RC"
e2e_pass
