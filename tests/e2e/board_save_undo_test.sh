#!/usr/bin/env bash
# Saves that never fail silently, and undo in the editor. Three parts placed
# and Ctrl+Z three times save the level as it was; Ctrl+Y brings a part back;
# plain Z does nothing. A save onto a full disk (a small tmpfs, or where that
# cannot be mounted, the set's folder replaced by a file) shows "Unable to
# save the level set.", leaves the set byte for byte as it was and keeps the
# level as edited, so that a later save writes it.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

DISK=$E2E_WORK/disk
mkdir -p "$DISK"
MOUNTED=0
if mount -t tmpfs -o size=64k tmpfs "$DISK" 2>/dev/null; then MOUNTED=1; fi
trap '[ "$MOUNTED" = 1 ] && umount "$DISK"; e2e_cleanup' EXIT

SET=$DISK/edit.set
board_set_begin "$SET"
board_level_begin "Undo"
board_cell 0 0 142
board_cell 15 13 158
board_level_end "$SET"
cp "$SET" "$E2E_WORK/original.set"
MESSAGE_AREA="220 200 200 80"

e2e_start_xvfb
e2e_start_game disk/edit.set
e2e_wait_window
e2e_wait_menu
board_open_editor

place() {
  e2e_click "$(board_cell_x "$1")" "$(board_cell_y "$2")"
}
saved_as() { cmp -s "$SET" "$1"; }
code_is() { [ "$(board_cell_code "$SET" 0 "$1" "$2")" = "$3" ]; }

# Three curves, then three undos: the saved level is the original.
place 4 4; place 5 4; place 6 4
board_park_pointer
board_wait_steady placed || e2e_fail "no rest after placing"
board_region_same board_entry placed 144 144 96 32 && e2e_fail "no part was placed"
e2e_key ctrl+z ctrl+z ctrl+z
e2e_wait_region_equal board_entry 16 16 512 448 10 || e2e_fail "three undos did not take the parts away"
e2e_key s
e2e_wait_for 10 saved_as "$E2E_WORK/original.set" || e2e_fail "the level saved after the undos is not the original"

# Ctrl+Y brings the first curve back; plain Z and Y do nothing.
e2e_key ctrl+y z y
e2e_key s
e2e_wait_for 10 code_is 4 4 1 || e2e_fail "Ctrl+Y did not bring the curve back"
code_is 5 4 0 || e2e_fail "plain Y redid a change"
cp "$SET" "$E2E_WORK/one_curve.set"

# A save that cannot be written: the message, and the set as it was.
if [ "$MOUNTED" = 1 ]; then
  dd if=/dev/zero of="$DISK/filler" bs=1k count=200 2>/dev/null  # fills the disk, then fails
else
  echo "no tmpfs here: the set's folder is replaced by a file instead"
  mv "$DISK" "$DISK.away"
  touch "$DISK"
fi
place 9 9
board_park_pointer
board_wait_steady edited || e2e_fail "no rest after placing"
e2e_key s
e2e_wait_region_change edited $MESSAGE_AREA 10 || e2e_fail "a failed save showed no message"
board_wait_steady message || e2e_fail "the message did not come to rest"
if [ "$MOUNTED" = 1 ]; then
  saved_as "$E2E_WORK/one_curve.set" || e2e_fail "the failed save changed the set"
  ls "$DISK" | grep -v -x -e edit.set -e filler && e2e_fail "the failed save left a file behind"
else
  cmp -s "$DISK.away/edit.set" "$E2E_WORK/one_curve.set" || e2e_fail "the failed save changed the set"
fi
e2e_key Return
e2e_wait_region_equal edited 16 16 512 448 10 || e2e_fail "the message did not close, or the level changed"

# With room again the level as edited is saved.
if [ "$MOUNTED" = 1 ]; then
  rm -f "$DISK/filler"
else
  rm "$DISK"
  mv "$DISK.away" "$DISK"
fi
e2e_key s
e2e_wait_for 10 code_is 9 9 1 || e2e_fail "the edited level was not kept for a later save"
code_is 4 4 1 || e2e_fail "the later save lost the earlier curve"
e2e_pass
