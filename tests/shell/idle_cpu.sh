#!/usr/bin/env bash
# Processor time of the resting game, per thread, in the main menu, on the
# idle board and in a paused run: the share of one core each thread used
# over the measured seconds and how often it woke. Not a CTest test.
# Usage: tests/shell/idle_cpu.sh [BUILD_DIR] [SECONDS] [GAME]
#   GAME defaults to BUILD_DIR/game/tikko (another build's game can be given
#   to compare two versions in one run).
set -eu
build=$(cd "${1:-build}" && pwd)
seconds=${2:-10}
game=${3:-$build/game/tikko}
work=$(mktemp -d)
display="" xvfb="" pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
for f in "$build"/game/*; do [ -f "$f" ] && [ "$(basename "$f")" != tikko ] && cp "$f" "$work/"; done
for n in $(seq 170 199); do
  [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do xdpyinfo -display ":$n" >/dev/null 2>&1 && display=":$n" && break; sleep 0.1; done
  [ -n "$display" ] && break
  kill "$xvfb"; xvfb=""
done
[ -n "$display" ] || { echo "no Xvfb" >&2; exit 1; }
export DISPLAY=$display

# One line per thread: id, nanoseconds on a processor, voluntary switches.
sample() {
  local t
  for t in /proc/"$pid"/task/*; do
    echo "$(basename "$t") $(cut -d' ' -f1 "$t/schedstat") $(awk '/^voluntary_ctxt_switches/ {print $2}' "$t/status")"
  done
}

measure() {
  local name=$1 before after
  sleep 1  # let the screen settle
  before=$(sample)
  sleep "$seconds"
  after=$(sample)
  join <(echo "$before" | sort) <(echo "$after" | sort) | awk -v s="$seconds" -v name="$name" -v main="$pid" '
    { cpu = ($4 - $2) / (s * 1e7); wakes = ($5 - $3) / s; total += cpu
      printf "%-12s thread %-8s %s %5.2f %% of a core, %6.0f wakes/s\n", name, $1, ($1 == main ? "main " : "other"), cpu, wakes }
    END { printf "%-12s total %5.2f %% of a core\n", name, total }'
}

(cd "$work" && exec "$game" >/dev/null 2>&1) &
pid=$!
xdotool search --sync --name "Mr. Tikko" >/dev/null
sleep 2
measure menu
xdotool mousemove 316 165 mousedown 1 sleep 0.1 mouseup 1 mousemove 300 470
sleep 1
measure board
xdotool key --delay 100 p p
measure paused-run
