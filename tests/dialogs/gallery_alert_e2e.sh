#!/bin/bash
# A message box opened in a real window closes with Enter on its first button.
# Usage: gallery_alert_e2e.sh PATH_TO_TIKKO_GALLERY
set -u
gallery="$1"
limit=60

display=""
for n in $(seq 91 190); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display number"; exit 1; }

out=$(mktemp)
Xvfb "$display" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
gallery_pid=""
cleanup() {
  [ -n "$gallery_pid" ] && kill "$gallery_pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -f "$out"
}
trap cleanup EXIT

export DISPLAY="$display"
start=$SECONDS
until xdpyinfo >/dev/null 2>&1; do
  (( SECONDS - start < limit )) || { echo "Xvfb did not start"; exit 1; }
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
