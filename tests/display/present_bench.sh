#!/usr/bin/env bash
# Runs present_bench on an Xvfb screen of 3840 x 2160, on which windows of
# scales 1 to 4 fit. Not a CTest test.
# Usage: tests/display/present_bench.sh [BUILD_DIR] [benchmark options...]
build=$(cd "${1:-build}" && pwd)
shift
E2E_SCREEN=3840x2160
. "$(dirname "$0")/../e2e/lib.sh"
e2e_init "$build/game" "$build"
e2e_start_xvfb
DISPLAY=$E2E_DISPLAY "$build/tests/display/present_bench" "$@"
