#!/usr/bin/env bash
# The Options dialog from the main menu: a check box, sliders by mouse and by
# key, OK; Escape keeps changes too; every close saves all thirteen keys.
# "Use Color Backdrop" opens the palette picker, whose colour becomes the
# board's backdrop. F2 on the board screen opens Options with the level-set
# chooser disabled, and the board comes back afterwards.
# pieces: dialog backdrop
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

OPTIONS_BUTTON="310 327"
EXIT_BUTTON="305 436"
DIALOG_AREA="88 72 465 337"       # the centred Options dialog
DIALOG_TOP="88 72 465 60"         # its top, where no menu highlight reaches
SOUND_IN_GAME="120 110"
VOLUME_RIGHT_END="310 176"
GAME_SPEED="260 208"
MOUSE_X_LEFT_END="457 144"
EXTRA_TOOLS="120 238"
COLOUR_BACKDROP="200 305"
OK_BUTTON="324 376"
PICKER_AREA="96 163 133 133"
COLOUR_200="166 265"              # palette cell column 8, row 12
LEVEL_SET_BUTTON="432 112"
SELECTOR_AREA="168 160 305 161"

open_options() {
  e2e_click_until_change menu $OPTIONS_BUTTON $DIALOG_TOP || e2e_fail "Options did not open"
  e2e_wait_steady options_open 10 || e2e_fail "Options did not come to rest"
}

# The parts of the dialog's place that no menu button's highlight reaches.
menu_uncovered() {
  e2e_capture now && [ "$(e2e_region_diff menu now 88 72 465 60)" = 0 ] &&
    [ "$(e2e_region_diff menu now 463 72 90 337)" = 0 ]
}

back_at_menu() {
  e2e_move 40 40
  e2e_wait_for 10 menu_uncovered || e2e_fail "the menu did not come back after Options"
}

# Two clicks close together are one double click to the library, which a
# button does not take as a press: clicks on different items wait it out.
click_apart() {
  sleep 0.6
  e2e_click "$@"
}

# A click on an item that must change the rectangle X Y W H. On a starved
# machine the library's double-click timer runs late, so even clicks well
# apart can merge into one double click that the item ignores: the click is
# made again only when nothing changed for a long while.
click_item() {
  local x=$1 y=$2 try
  shift 2
  sleep 0.6
  e2e_rest_pointer "$x" "$y"
  e2e_capture before_click
  for try in 1 2 3; do
    e2e_press_at "$x" "$y" "$try"
    e2e_wait_region_change before_click "$@" 10 && return 0
  done
  e2e_fail "the click at $x $y changed nothing"
}

cfg_value() { sed -n "s/^$1 *= *//p" "$E2E_WORK/tik.cfg" | tr -d '\r'; }

# The pointer leaves the board (moved afresh each try, so that the game sees
# a move after the dialog has gone) and the board is as it was on entry.
board_back() {
  e2e_move 600 470
  e2e_rest_pointer 634 474
  e2e_capture now && [ "$(e2e_region_diff board_entry now 16 16 512 448)" = 0 ]
}

e2e_start_xvfb

if e2e_piece dialog; then
  rm -f "$E2E_WORK/tik.cfg"
  e2e_start_at_menu

  open_options
  e2e_capture options_menu
  click_item $SOUND_IN_GAME 100 100 120 20
  click_item $VOLUME_RIGHT_END 210 165 110 20
  e2e_rest_pointer $GAME_SPEED
  e2e_key Right
  click_item $MOUSE_X_LEFT_END 450 135 95 20
  click_item $OK_BUTTON $DIALOG_TOP
  back_at_menu

  open_options
  click_item $EXTRA_TOOLS 100 230 140 20
  e2e_key Escape
  back_at_menu

  click_apart $EXIT_BUTTON
  e2e_wait_exit 30
  [ "$GAME_RC" = 0 ] || e2e_fail "Exit ended with $GAME_RC"
  [ -f "$E2E_WORK/tik.cfg" ] || e2e_fail "no tik.cfg written"
  grep -q '^\[MrTikko\]' "$E2E_WORK/tik.cfg" || e2e_fail "no MrTikko section"
  expected="SoundInGame=0 SoundInEditor=1 SoundVolume=63 GameSpeed=1 AllowExtraTools=1
  AllowAllTools=0 UseColorBackground=1 BackgroundColor=8 BackgroundImage=back1.pcx
  LevelSet=default.set MouseSpeedX=20 MouseSpeedY=1 SkinImage=tile1.pcx"
  for pair in $expected; do
    key=${pair%%=*}
    [ "$(cfg_value "$key")" = "${pair#*=}" ] ||
      e2e_fail "tik.cfg holds $key = '$(cfg_value "$key")', not '${pair#*=}'"
  done
fi

# A fresh start: the palette picker's colour becomes the board's backdrop.
if e2e_piece backdrop; then
  rm -f "$E2E_WORK/tik.cfg"
  e2e_start_at_menu
  open_options
  e2e_capture options_again
  e2e_click_until_change options_again $COLOUR_BACKDROP $PICKER_AREA ||
    e2e_fail "the palette picker did not open"
  e2e_wait_steady picker 10 || e2e_fail "the palette picker did not come to rest"
  picked=$(e2e_pixel picker ${COLOUR_200% *} ${COLOUR_200#* })
  click_item $COLOUR_200 $PICKER_AREA
  click_item $OK_BUTTON $DIALOG_TOP
  back_at_menu

  board_open_play
  backdrop=$(e2e_pixel board_entry 40 440)
  [ "$backdrop" = "$picked" ] || e2e_fail "the backdrop shows $backdrop, not the picked colour $picked"

  # F2 on the board screen: Options, with "Select Level Set" disabled.
  e2e_key F2
  e2e_wait_region_change board_entry $DIALOG_AREA 10 || e2e_fail "F2 did not open Options"
  e2e_wait_steady options_board 10 || e2e_fail "Options did not come to rest"
  click_apart $LEVEL_SET_BUTTON
  e2e_wait_out 1  # the disabled button must open nothing
  e2e_capture options_board_clicked
  [ "$(e2e_region_diff options_board options_board_clicked $SELECTOR_AREA)" = 0 ] ||
    e2e_fail "the disabled level-set chooser opened from the board screen"
  e2e_key Escape
  e2e_wait_for 10 board_back || e2e_fail "the board did not come back after F2"
fi
e2e_pass
