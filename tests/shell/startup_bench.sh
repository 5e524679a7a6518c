#!/usr/bin/env bash
# Start-up time to the menu fully drawn, on an Xvfb of its own; not a CTest
# test. Usage: tests/shell/startup_bench.sh [BUILD_DIR] [RUNS]
set -eu
build=${1:-build}
runs=${2:-15}
work=$(mktemp -d)
display=""
trap '[ -n "${xvfb:-}" ] && kill "$xvfb"; rm -rf "$work"' EXIT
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
DISPLAY=$display "$build/tests/shell/startup_bench" "$build/game" "$work" "$runs"
