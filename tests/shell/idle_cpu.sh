#!/usr/bin/env bash
# Processor time of the resting game, per thread, in the main menu, on the
# idle board and in a paused run: the share of one core each thread used
# over the measured seconds and how often it woke. Not a CTest test.
# Usage: tests/shell/idle_cpu.sh [BUILD_DIR] [SECONDS] [GAME_DIR]
# (GAME_DIR defaults to BUILD_DIR/game; another build's game folder can be
# given to compare two versions on the same machine.) E2E_SCREEN=1920x1080
# measures the window at scale 2: IDLE_CPU_SCALE=2 then places the clicks.
. "$(dirname "$0")/../e2e/lib.sh"
build=$(cd "${1:-build}" && pwd)
seconds=${2:-10}
scale=${IDLE_CPU_SCALE:-1}
e2e_init "$(cd "${3:-$build/game}" && pwd)" "$build"
e2e_start_xvfb

# One line per thread: id, nanoseconds on a processor, voluntary switches.
sample() {
  local t
  for t in /proc/"$GAME_PID"/task/*; do
    echo "$(basename "$t") $(cut -d' ' -f1 "$t/schedstat") $(awk '/^voluntary_ctxt_switches/ {print $2}' "$t/status")"
  done
}

measure() {
  local name=$1 before after
  e2e_wait_steady settled 20 || e2e_fail "no rest before measuring $name"
  before=$(sample)
  sleep "$seconds"  # the interval measured, not a wait
  after=$(sample)
  join <(echo "$before" | sort) <(echo "$after" | sort) |
    awk -v s="$seconds" -v name="$name" -v main="$GAME_PID" '
    { cpu = ($4 - $2) / (s * 1e7); wakes = ($5 - $3) / s; total += cpu
      printf "%-11s thread %-8s %s %5.2f %% of a core, %5.0f wakes/s\n", name, $1,
             ($1 == main ? "main " : "other"), cpu, wakes }
    END { printf "%-11s all threads %5.2f %% of a core\n", name, total }'
}

e2e_start_game
e2e_wait_window 60
e2e_wait_menu 60
measure menu
e2e_click $((316 * scale)) $((165 * scale))
e2e_move $((300 * scale)) $((470 * scale))
measure board
e2e_key p p
measure paused-run
