#!/bin/bash
# A message box opened in a real window closes with Enter on its first button.
# Usage: gallery_alert_e2e.sh PATH_TO_TIKKO_GALLERY
set -u
gallery="$1"
limit=60

out=$(mktemp)
displayfile=$(mktemp)
# Xvfb picks a free display number itself and writes it to the file.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
gallery_pid=""
cleanup() {
  [ -n "$gallery_pid" ] && kill "$gallery_pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -f "$out" "$displayfile"
}
trap cleanup EXIT

start=$SECONDS
until [ -s "$displayfile" ]; do
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start"; exit 1; }
  (( SECONDS - start < limit )) || { echo "Xvfb did not start"; exit 1; }
  sleep 0.2
done
export DISPLAY=":$(head -n1 "$displayfile")"
until xdpyinfo >/dev/null 2>&1; do
  (( SECONDS - start < limit )) || { echo "Xvfb did not answer"; exit 1; }
  sleep 0.2
done

# The pointer rests in a corner of the coming window before it opens: a pointer
# moving across the box would take the focus from its first button.
xdotool mousemove 630 470
"$gallery" alert2 >"$out" 2>&1 &
gallery_pid=$!
until xdotool search --name "Tikko Gallery" >/dev/null 2>&1; do
  kill -0 "$gallery_pid" 2>/dev/null || { echo "gallery ended early:"; cat "$out"; exit 1; }
  (( SECONDS - start < limit )) || { echo "no gallery window"; exit 1; }
  sleep 0.2
done

# The box clears the keyboard buffer when it opens, so Enter is pressed again
# until the program has answered.
while kill -0 "$gallery_pid" 2>/dev/null; do
  (( SECONDS - start < limit )) || { echo "the message box did not close"; cat "$out"; exit 1; }
  xdotool key Return
  sleep 0.5
done
wait "$gallery_pid"
status=$?
gallery_pid=""
cat "$out"
[ "$status" -eq 0 ] || { echo "gallery exit status $status"; exit 1; }
grep -qx "alert2: 1" "$out" || { echo "expected the first button's answer"; exit 1; }
echo "message box closed by Enter on its first button"
