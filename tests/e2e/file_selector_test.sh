#!/usr/bin/env bash
# The file selector, opened by the Level Editor button: Escape cancels and
# changes nothing; a double click on a folder enters it and one on a file
# confirms it; a bare name typed into the path field gets ".set" and becomes a
# new level set named "No Name" by "Anonymous", open in the editor. A folder
# that cannot be read shows "Disk error"; closed with a click that leaves the
# pointer over the list, the path field still takes the typing, and the
# places list lights "/", which the typed path is under.
. "$(dirname "$0")/lib.sh"
e2e_init "$@"
mkdir "$E2E_WORK/levels" "$E2E_WORK/levels/deeper"
cp "$E2E_WORK/default.set" "$E2E_WORK/levels/one.set"
touch "$E2E_WORK/levels/notes.txt"

EDITOR_BUTTON="307 386"
SELECTOR="168 160 305 161"   # the centred dialog
LIST_X=220                   # inside the file list, left of its scroll bar
row_y() { echo $((208 + 8 * $1 + 4)); }   # centre of list row N
PATH_FIELD_END="440 190"

double_click() {
  e2e_move "$1" "$2"
  sleep 0.2
  local i
  for i in 1 2; do
    DISPLAY=$E2E_DISPLAY xdotool mousedown 1
    sleep 0.08
    DISPLAY=$E2E_DISPLAY xdotool mouseup 1
    sleep 0.05
  done
}

open_selector() {
  e2e_click_until_change menu $EDITOR_BUTTON $SELECTOR || e2e_fail "the file selector did not open"
  e2e_wait_steady "$1" 10 || e2e_fail "the file selector did not come to rest"
}

listing() { (cd "$E2E_WORK" && find . -name '*.rgb' -prune -o -name '*.png' -prune -o -print | sort); }

e2e_start_xvfb
e2e_start_at_menu
before=$(listing)

# Escape cancels: the menu comes back and no file is made or changed.
open_selector selector_start
# With the pointer off the buttons when the menu comes back, none is lit.
e2e_rest_pointer 40 40
e2e_key Escape
e2e_wait_region_equal menu 0 0 640 480 10 || e2e_fail "Escape did not go back to the menu"
[ "$(listing)" = "$before" ] || e2e_fail "cancelling changed the folder"
cmp -s "$E2E_WORK/default.set" "$TIKKO_GAME_DIR/default.set" || e2e_fail "cancelling changed default.set"

# Row 1 is "levels/" (after "../"); entering it lists "../", "deeper/", "one.set".
open_selector selector_again
double_click $LIST_X "$(row_y 1)"
e2e_wait_region_change selector_again 184 206 176 99 10 || e2e_fail "the folder was not entered"
e2e_wait_steady selector_levels 10 || e2e_fail "the folder's list did not come to rest"
# A game starved on a busy machine may take the pair as two single clicks,
# which leave the file chosen but not confirmed: the pair is made again.
confirmed=0
for try in 1 2 3; do
  double_click $LIST_X "$(row_y 2)"
  e2e_move 634 474
  if e2e_wait_region_change menu 576 16 48 448 10; then confirmed=1; break; fi
done
[ $confirmed = 1 ] || e2e_fail "a double click on a file did not confirm it"
cmp -s "$E2E_WORK/levels/one.set" "$E2E_WORK/default.set" || e2e_fail "the chosen set was changed"
[ "$(listing)" = "$before" ] || e2e_fail "choosing an existing set made a file"
kill "$GAME_PID"
e2e_wait_exit 15

# A bare name typed in place of "default.set" becomes "mine.set".
e2e_start_at_menu
open_selector selector_typed
e2e_click $PATH_FIELD_END
e2e_key End
for i in $(seq 1 11); do e2e_key BackSpace; done
DISPLAY=$E2E_DISPLAY xdotool type --delay 80 "mine"
e2e_key Return
e2e_move 634 474
e2e_wait_file mine.set 15 || e2e_fail "no mine.set made from the bare name"
e2e_wait_region_change menu 576 16 48 448 15 || e2e_fail "the editor did not show the new set"
head -c 80 "$E2E_WORK/mine.set" | tr -d '\0' | grep -qx 'No Name' || e2e_fail "the new set is not named No Name"
tail -c +81 "$E2E_WORK/mine.set" | head -c 80 | tr -d '\0' | grep -qx 'Anonymous' ||
  e2e_fail "the new set's author is not Anonymous"
# The header and the one new, empty level a new set starts with.
[ "$(stat -c %s "$E2E_WORK/mine.set")" = $((160 + 1328)) ] || e2e_fail "the new set has the wrong size"
e2e_capture editor_new
kill "$GAME_PID"
e2e_wait_exit 15

# A folder even root may not read (where the system has one).
UNREADABLE=/proc/1/map_files/
if [ -d "$UNREADABLE" ] && ! ls "$UNREADABLE" >/dev/null 2>&1; then
  e2e_start_at_menu
  open_selector selector_disk
  e2e_click $PATH_FIELD_END
  e2e_key End
  for i in $(seq 1 $((${#E2E_WORK} + 12))); do e2e_key BackSpace; done
  DISPLAY=$E2E_DISPLAY xdotool type --delay 80 "$UNREADABLE"
  e2e_move 634 474
  e2e_capture typed_disk
  e2e_key Return
  e2e_wait_region_change typed_disk 264 208 112 62 10 || e2e_fail "no Disk error for $UNREADABLE"
  e2e_wait_steady disk_error 10
  e2e_click 318 255   # OK, over the file list
  closed() { e2e_capture now && [ "$(e2e_region_diff typed_disk now 264 208 112 62)" -lt 2000 ]; }
  e2e_wait_for 10 closed || e2e_fail "the Disk error box did not close"
  e2e_wait_steady before_xyz 10 || e2e_fail "the selector did not come to rest after the Disk error"
  DISPLAY=$E2E_DISPLAY xdotool type --delay 80 "xyz"
  e2e_wait_region_change before_xyz 184 186 272 12 10 || e2e_fail "typing after Disk error went nowhere"
  e2e_capture after_xyz
  # The places list (208, 206 on the screen): "/" lit, as it was not before.
  [ "$(e2e_region_diff selector_disk after_xyz 376 206 80 30)" -gt 0 ] || e2e_fail "the places list still lights Game"
  e2e_rest_pointer 40 40
  e2e_key Escape
  e2e_wait_region_equal menu 0 0 640 480 10 || e2e_fail "Escape did not go back to the menu"
fi
e2e_pass
