# Shared by the whole-program tests of level completion and best times: the
# screen places of the results screens and ways to look at their texts.
#
#   results_colour_rgb INDEX             "R G B" of a palette colour as the screen shows it
#   results_line_has CAPTURE LINE INDEX  text line LINE (1..15) of the results
#                                        screen shows palette colour INDEX
#   results_title_has CAPTURE INDEX      the same for the title row
#   results_wait_screen NAME [T]         capture NAME once the results screen is up
#   results_wait_best_dialog NAME [T]    capture NAME once the best-time dialog is up
#   results_open_list NAME               click Best Times in the menu, capture NAME
#   results_entry FILE INDEX             "name|quote|minutes" of a best-times entry
#   results_board ROW=CELLS...           the 14 board rows of a level's text: the
#                                        cells given for a row, then "." to 16
#   results_compile NAME TEXT            compile level text into E2E_WORK/NAME.set
#   results_type_field X Y TEXT          click an edit field, replace its text

RESULTS_LINE_Y0=97
RESULTS_LINE_H=17
# The best-time dialog, centred: 232 x 136 at (204, 172).
BEST_NAME_X=400; BEST_NAME_Y=212
BEST_QUOTE_X=400; BEST_QUOTE_Y=244

results_colour_rgb() {
  "$TIKKO_E2E_TOOLS/e2e_dat_entry" "$E2E_WORK/tikko.dat" 21 "$E2E_WORK/palette.bin" ||
    e2e_fail "cannot read the palette"
  # The screen widens the palette's 6-bit values to 8 bits.
  od -An -tu1 -j $(($1 * 4)) -N3 "$E2E_WORK/palette.bin" |
    awk '{ printf "%d %d %d\n", $1*4 + int($1/16), $2*4 + int($2/16), $3*4 + int($3/16) }'
}

# Colours present in a rectangle of a capture, one "R G B" a line.
results_colours_in() {
  convert -size 640x480 -depth 8 "rgb:$E2E_WORK/$1.rgb" -crop "${4}x${5}+${2}+${3}" +repage \
    -depth 8 -format %c histogram:info:- 2>/dev/null |
    sed -n 's/.*: (\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1 \2 \3/p'
}

results_line_has() {
  local rgb
  rgb=$(results_colour_rgb "$3")
  results_colours_in "$1" 0 $((RESULTS_LINE_Y0 + RESULTS_LINE_H * ($2 - 1))) 640 "$RESULTS_LINE_H" |
    grep -qx "$rgb"
}

results_title_has() {
  local rgb
  rgb=$(results_colour_rgb "$2")
  results_colours_in "$1" 0 72 640 17 | grep -qx "$rgb"
}

# The results screen is up when its first line shows the text colour and two
# captures agree.
results_wait_screen() {
  local name=$1 limit=${2:-30}
  local deadline=$((SECONDS + limit))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if e2e_capture "$name" && results_line_has "$name" 1 235 && results_title_has "$name" 235 &&
       sleep 0.3 && e2e_capture results_b && cmp -s "$E2E_WORK/$name.rgb" "$E2E_WORK/results_b.rgb"; then
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# The dialog's face (colour 233) fills its middle, where the results screen
# shows its picture.
results_wait_best_dialog() {
  local name=$1 limit=${2:-40} face
  face=$(results_colour_rgb 233)
  local deadline=$((SECONDS + limit))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if e2e_capture "$name" && [ "$(results_colours_in "$name" 206 296 228 8)" = "$face" ]; then
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# The pointer rests on the button before the click, so that the menu has
# seen it arrive; a click lost on a busy machine is tried again.
results_open_list() {
  local try
  for try in 1 2 3; do
    e2e_press_at 312 274 "$try"
    e2e_move 634 474
    results_wait_screen "$1" 20 && return 0
  done
  e2e_fail "the Best Times list did not show"
}

results_entry() {
  local base=$((84 * $2))
  local name quote minutes
  name=$(dd if="$1" bs=1 skip=$base count=40 2>/dev/null | tr '\000' '\n' | head -n 1)
  quote=$(dd if="$1" bs=1 skip=$((base + 40)) count=40 2>/dev/null | tr '\000' '\n' | head -n 1)
  minutes=$(od -An -td4 -j $((base + 80)) -N4 "$1" | tr -d ' ')
  echo "$name|$quote|$minutes"
}

results_board() {
  local row given cells
  for row in $(seq 0 13); do
    cells=""
    for given in "$@"; do
      [ "${given%%=*}" = "$row" ] && cells=${given#*=}
    done
    echo "$cells" | awk '{ line = $0; for (i = NF; i < 16; i++) line = line (line == "" ? "" : " ") "."; print line }'
  done
}

# Focus follows the pointer onto the field; End and nine Backspaces take the
# offered text ("Your Name" or "A Quote" in quotation marks) away.
results_type_field() {
  e2e_click "$1" "$2"
  e2e_rest_pointer "$1" "$2"
  e2e_key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
  DISPLAY=$E2E_DISPLAY xdotool type --delay 80 "$3"
}

# A level solved at once: the runner starts on the exit's row, moving the
# exit's way.
results_straight_on() {
  printf 'level "Straight On"\n%s\ntool CJ11 1 none\n' "$(results_board "5=S>11 . . E>11")"
}

results_compile() {
  printf '%s\n' "$2" >"$E2E_WORK/$1.lvl"
  "$TIKKO_BUILD_DIR/tools/levels/tikko-levels" compile "$E2E_WORK/$1.lvl" "$E2E_WORK/$1.set" \
    >/dev/null || e2e_fail "cannot compile $1.lvl"
}
