#!/usr/bin/env bash
# Each dialog of the gallery in a real window: a screenshot of it is kept for
# people to look at (SHOTS_DIR/NAME.png), and the window on it is checked to
# be a skinned panel one pixel larger each way than its size, centred on the
# screen, with the screen around it untouched. Escape closes each one with the
# answer the library's dialogs give.
# Usage: gallery_shots_e2e.sh PATH_TO_TIKKO_GALLERY GAME_DIR SHOTS_DIR
gallery=$(realpath "$1")
shots=$3
E2E_WINDOW_NAME="Tikko Gallery"
. "$(dirname "$0")/../e2e/lib.sh"
e2e_init "$2"
mkdir -p "$shots"
e2e_start_xvfb

# Pixels that differ from the gallery's backdrop (the colour of pixel 0, 0).
busy_pixels() {
  local backdrop
  backdrop=$(e2e_pixel "$1" 0 0 | awk '{printf "rgb(%d,%d,%d)", $1, $2, $3}')
  compare -metric AE -size 640x480 -depth 8 "rgb:$E2E_WORK/$1.rgb" xc:"$backdrop" null: 2>&1 |
    awk '{print int($1)}'
}

# Waits for a steady picture with a dialog on it; keeps it as capture NAME.
wait_dialog() {
  local name=$1 deadline=$((SECONDS + 30))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if e2e_capture "${name}_a" && sleep 0.3 && e2e_capture "$name" &&
       cmp -s "$E2E_WORK/${name}_a.rgb" "$E2E_WORK/$name.rgb" &&
       [ "$(busy_pixels "$name")" -gt 2000 ]; then
      e2e_png "$name" && cp "$E2E_WORK/$name.png" "$shots/$name.png"
      return 0
    fi
    sleep 0.2
  done
  e2e_fail "no steady $name dialog on the screen"
}

# The panel of capture NAME at x y w h: outline colour at three corners of
# x..x+w by y..y+h, the highlight pixel inside, backdrop just outside.
check_window() {
  local name=$1 x=$2 y=$3 w=$4 h=$5
  local outline highlight backdrop
  outline=$(e2e_pixel "$name" "$x" "$y")
  highlight=$(e2e_pixel "$name" $((x + 1)) $((y + 1)))
  backdrop=$(e2e_pixel "$name" 0 0)
  [ "$(e2e_pixel "$name" $((x + w)) "$y")" = "$outline" ] &&
    [ "$(e2e_pixel "$name" "$x" $((y + h)))" = "$outline" ] &&
    [ "$(e2e_pixel "$name" $((x + w)) $((y + h)))" = "$outline" ] ||
    e2e_fail "$name: no outline round $x,$y ${w}x$h (+1)"
  [ "$highlight" != "$outline" ] && [ "$outline" != "$backdrop" ] ||
    e2e_fail "$name: no raised panel at $x,$y"
  [ "$(e2e_pixel "$name" $((x - 1)) $((y - 1)))" = "$backdrop" ] &&
    [ "$(e2e_pixel "$name" $((x + w + 1)) $((y + h + 1)))" = "$backdrop" ] &&
    [ "$(e2e_pixel "$name" $((x + w + 1)) "$y")" = "$backdrop" ] ||
    e2e_fail "$name: the window paints beyond $x,$y ${w}x$h (+1)"
}

answered() { grep -qx "$1" "$GAME_OUT"; }

# The pointer rests in a corner, away from every dialog.
e2e_move 630 470
e2e_start_program "$gallery"
e2e_wait_window 60

# name, answer to Escape, window (or "printed" when the gallery tells it).
steps=("house -1 160 124 320 232" "alert3 3 printed" "alert2 2 printed" "help 0 196 40 248 400")
for step in "${steps[@]}"; do
  read -r name answer x y w h <<<"$step"
  wait_dialog "$name"
  e2e_key Escape
  e2e_wait_for 15 answered "$name: $answer" || e2e_fail "$name did not answer $answer to Escape"
  if [ "$x" = printed ]; then
    read -r x y w h < <(sed -n "s/^$name window: //p" "$GAME_OUT")
    [ -n "$h" ] || e2e_fail "no window line for $name"
    # Centred as the library centres: the box of w x h in the middle.
    [ "$x" = $(((640 - w) / 2)) ] && [ "$y" = $(((480 - h) / 2)) ] ||
      e2e_fail "$name is not centred: $x,$y ${w}x$h"
  fi
  check_window "$name" "$x" "$y" "$w" "$h"
done
e2e_wait_exit 15
[ "$GAME_RC" = 0 ] || e2e_fail "the gallery ended with $GAME_RC"
e2e_pass
