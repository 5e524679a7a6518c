#!/usr/bin/env bash
# A message box opened in a real window closes with Enter on its first button.
# Usage: gallery_alert_e2e.sh PATH_TO_TIKKO_GALLERY GAME_DIR
gallery=$(realpath "$1")
E2E_WINDOW_NAME="Tikko Gallery"
. "$(dirname "$0")/../e2e/lib.sh"
e2e_init "$2"
e2e_start_xvfb

# The pointer rests in a corner of the coming window before it opens: a pointer
# moving across the box would take the focus from its first button.
e2e_move 630 470
e2e_start_program "$gallery" alert2
e2e_wait_window 60

# The box clears the keyboard buffer when it opens, so Enter is pressed again
# until the program has answered; a starved program may take many tries.
gallery_ended() { ! kill -0 "$GAME_PID" 2>/dev/null; }
deadline=$((SECONDS + 60))
until gallery_ended; do
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the message box did not close"
  e2e_key Return
  e2e_wait_for 1 gallery_ended
done
e2e_wait_exit 10
cat "$GAME_OUT"
[ "$GAME_RC" -eq 0 ] || e2e_fail "gallery exit status $GAME_RC"
grep -qx "alert2: 1" "$GAME_OUT" || e2e_fail "expected the first button's answer"
e2e_pass
