#!/usr/bin/env bash
# The window's names as a task bar reads them: a level named in UTF-8 shows
# in _NET_WM_NAME as it is (control characters dropped) and in WM_NAME with
# one "?" a character outside ASCII; the full-screen window F11 makes carries
# the same title, the class tikko / Tikko and the icon of the window.
E2E_SCREEN=800x600
export LC_ALL=C
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

# "Grüße" in UTF-8, with a control character inside.
board_set_begin "$E2E_WORK/names.set"
board_level_begin $'Gr\xc3\xbc\x01\xc3\x9fe'
board_cell 0 0 142
board_cell 15 13 158
board_level_end "$E2E_WORK/names.set"
TITLE=$'Gr\xc3\xbc\xc3\x9fe - names.set - Mr. Tikko Level Editor'
ASCII_TITLE="Gr??e - names.set - Mr. Tikko Level Editor"

x() { DISPLAY=$E2E_DISPLAY "$@"; }
# The bytes of a window's text property, as hex.
prop_bytes() { x xprop -id "$1" -f "$2" 8x ' $0+' "$2" | sed 's/^[^ ]* //; s/0x//g; s/,//g'; }
hex_of() { printf '%s' "$1" | od -An -tx1 | tr -s ' \n' ' ' | sed 's/^ //; s/ $//; s/\b0\([0-9a-f]\)/\1/g'; }
utf8_title_of() { [ "$(prop_bytes "$1" _NET_WM_NAME)" = "$(hex_of "$TITLE")" ]; }
ascii_title_of() { [ "$(x xprop -id "$1" WM_NAME)" = "WM_NAME(STRING) = \"$ASCII_TITLE\"" ]; }
class_of() { x xprop -id "$1" WM_CLASS; }
icon_of() { x xprop -id "$1" WM_HINTS | grep 'bitmap id # to use for icon' | sed 's/.*: //'; }
full_screen_window() { x xwininfo -root -children | awk '/ 800x600\+0\+0 / { print $1 }' | head -n 1; }
has_full_screen() { [ -n "$(full_screen_window)" ]; }

e2e_start_xvfb
e2e_start_at_menu names.set
board_open_editor
window=$(e2e_game_window)
e2e_wait_for 10 utf8_title_of "$window" ||
  e2e_fail "the window's _NET_WM_NAME holds $(prop_bytes "$window" _NET_WM_NAME)"
ascii_title_of "$window" || e2e_fail "the window's $(x xprop -id "$window" WM_NAME)"
icon=$(icon_of "$window")
[ -n "$icon" ] || e2e_fail "the window has no icon"

e2e_key F11
e2e_wait_for 15 has_full_screen || e2e_fail "F11 did not fill the screen"
full=$(full_screen_window)
e2e_wait_for 10 utf8_title_of "$full" ||
  e2e_fail "the full screen's _NET_WM_NAME holds $(prop_bytes "$full" _NET_WM_NAME)"
ascii_title_of "$full" || e2e_fail "the full screen's $(x xprop -id "$full" WM_NAME)"
[ "$(class_of "$full")" = 'WM_CLASS(STRING) = "tikko", "Tikko"' ] ||
  e2e_fail "the full screen's class reads $(class_of "$full")"
# The library makes the icon's picture afresh for each mode.
icon=$(icon_of "$window")
[ -n "$icon" ] && [ "$(icon_of "$full")" = "$icon" ] ||
  e2e_fail "the full screen's icon is '$(icon_of "$full")', the window's '$icon'"
e2e_pass
