#!/usr/bin/env bash
# Start-up time to the menu fully drawn, on an Xvfb of its own; not a CTest
# test. Usage: tests/shell/startup_bench.sh [BUILD_DIR] [RUNS] [GAME_DIR]
# (GAME_DIR defaults to BUILD_DIR/game; another build's game folder can be
# given to compare two versions on the same machine.)
. "$(dirname "$0")/../e2e/lib.sh"
build=$(cd "${1:-build}" && pwd)
e2e_init "$(cd "${3:-$build/game}" && pwd)" "$build"
e2e_start_xvfb
DISPLAY=$E2E_DISPLAY "$build/tests/shell/startup_bench" "$TIKKO_GAME_DIR" "$E2E_WORK" "${2:-15}"
