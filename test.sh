#!/usr/bin/env bash
# Builds everything and runs all tests: unit and whole-program tests, then the
# unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer, the
# threaded whole-program tests under ThreadSanitizer, and the fuzzers for a
# bounded time each.
#
# After the main build, four lanes run side by side, each with a log of its
# own that is shown when the lane ends: the main build's tests, the sanitizer
# build and its unit tests, the ThreadSanitizer build and its tests, and the
# fuzz build with its fuzzers (all fuzzers at once). On a machine of fewer
# than 8 cores the lanes run one after the other, so the whole-program tests
# never share two cores with a fuzzer;
# otherwise the fuzz build, being small, is made while the main build runs.
set -eu
cd "$(dirname "$0")"
tools/install-deps.sh
jobs=$(nproc)
# CI turns compiler warnings into errors (.ci/run sets TIKKO_WERROR=ON).
werror=-DTIKKO_WERROR=${TIKKO_WERROR:-OFF}
fuzz_seconds=${TIKKO_FUZZ_SECONDS:-60}
logs=build-logs
mkdir -p "$logs"
rm -f "$logs/fuzz_build.log"

fuzz_build() {
  cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DTIKKO_FUZZ=ON \
        -DCMAKE_CXX_COMPILER=clang++ "$werror" >/dev/null &&
    cmake --build build-fuzz -j"$jobs" --target fuzz_levelset fuzz_datafile fuzz_levelsource
}

side_by_side=0
[ "$jobs" -ge 8 ] && side_by_side=1
have_fuzzers=0
[ -f tests/fuzz/CMakeLists.txt ] && have_fuzzers=1
# Its log is shown by the fuzz lane, whose own build then finds it made.
early_fuzz_build=""
if [ $side_by_side = 1 ] && [ $have_fuzzers = 1 ]; then
  fuzz_build >"$logs/fuzz_build.log" 2>&1 & early_fuzz_build=$!
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON "$werror" >/dev/null
cmake --build build -j"$jobs"
[ -z "$early_fuzz_build" ] || wait "$early_fuzz_build" || true

# Each lane's steps are chained: a lane runs where errexit does not reach.
# The proofs labelled "long" (the expert set's levels of seven parts and
# more) run on machines of eight cores or more.
main_tests() {
  local long=(-LE long)
  [ "$jobs" -lt 8 ] || long=()
  cd build && ctest --output-on-failure -j"$jobs" --timeout 600 "${long[@]}"
}

sanitizer_tests() {
  cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DTIKKO_SANITIZE=ON "$werror" >/dev/null &&
    cmake --build build-san -j"$jobs" || return 1
  # Leaks are reported; only the graphics library's own allocations, which it
  # keeps until the process ends, are suppressed.
  local suppressions=$PWD/tests/lsan.supp
  cd build-san && ASAN_OPTIONS=detect_leaks=1 \
    LSAN_OPTIONS=suppressions="$suppressions":print_suppressions=0 \
    UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j"$jobs" -L unit --timeout 600
}

# The game under ThreadSanitizer, through the whole-program tests that run
# the library's threads, the hint's and Check Level's workers, full-screen
# switches and the close button. A report anywhere fails the lane.
# F11 there and back during Check Level is watched only on 8 cores or more:
# on two, the instrumented game's switches outlast the check's 10 seconds
# (the main lane watches it on every machine, window_scale_test switches here).
tsan_busy=""
[ "$jobs" -ge 8 ] && tsan_busy="|busy_full_screen_test_check"
tsan_e2e="e2e_(hint_test|editor_check_level_test_(solvable|escape)|close_button_test|window_scale_test$tsan_busy)"
tsan_tests() {
  cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIKKO_TSAN=ON "$werror" >/dev/null &&
    cmake --build build-tsan -j"$jobs" --target tikko tikko-data default_levels tikko-levels \
      e2e_dat_entry e2e_make_password e2e_close_window e2e_grab_pointer e2e_capture_screen \
      e2e_region_diff e2e_pointer_size || return 1
  local reports=$PWD/build-tsan/tsan-reports
  rm -rf "$reports" && mkdir -p "$reports" || return 1
  (cd build-tsan && TSAN_OPTIONS="log_path=$reports/report" \
    ctest --output-on-failure -j"$jobs" --timeout 600 -R "$tsan_e2e") || return 1
  if ls "$reports"/report.* >/dev/null 2>&1; then
    cat "$reports"/report.*
    return 1
  fi
  echo "no ThreadSanitizer reports"
}

# fuzz_run TARGET CORPUS [LIBFUZZER OPTIONS...]: one fuzzer for the bounded
# time; crash inputs go to the build folder, never into the sources.
fuzz_run() {
  local target=$1 corpus=$2
  shift 2
  build-fuzz/tests/fuzz/"$target" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 \
    -artifact_prefix=build-fuzz/artifacts/ "$@" "$corpus" >"$logs/$target.log" 2>&1
  local status=$?
  tail -n 3 "$logs/$target.log"
  [ $status = 0 ] || { echo "$target failed:"; cat "$logs/$target.log"; }
  return $status
}

fuzzers() {
  [ ! -f "$logs/fuzz_build.log" ] || cat "$logs/fuzz_build.log"
  fuzz_build &&
    mkdir -p build-fuzz/artifacts build-fuzz/corpus build-fuzz/corpus-datafile \
             build-fuzz/corpus-levelsource || return 1
  # The level-set reader, seeded with the default set; the resource-file
  # reader, seeded with the head of the game's own file; the level source
  # parser, seeded with the shipped source in pieces of a few levels.
  cp build/game/default.set build-fuzz/corpus/ &&
    head -c 16384 build/game/tikko.dat >build-fuzz/corpus-datafile/head.dat &&
    awk '/^level /{n++} {print > ("build-fuzz/corpus-levelsource/part" int(n / 4) ".lvl")}' \
        levels/default.lvl || return 1
  local pids=() status=0 pid
  fuzz_run fuzz_levelset build-fuzz/corpus & pids+=($!)
  fuzz_run fuzz_datafile build-fuzz/corpus-datafile -max_len=16384 & pids+=($!)
  fuzz_run fuzz_levelsource build-fuzz/corpus-levelsource -max_len=8192 & pids+=($!)
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
  return $status
}

# lane NAME FUNCTION: runs FUNCTION with its output in the lane's log.
lane() {
  ( "$2" ) >"$logs/$1.log" 2>&1
}

lanes=(main_tests sanitizer_tests tsan_tests fuzzers)
[ $have_fuzzers = 1 ] || lanes=(main_tests sanitizer_tests tsan_tests)
failed=()
if [ $side_by_side = 1 ]; then
  pids=()
  for name in "${lanes[@]}"; do lane "$name" "$name" & pids+=($!); done
  for i in "${!lanes[@]}"; do
    status=0; wait "${pids[$i]}" || status=$?
    echo "===== ${lanes[$i]} (exit $status)"; cat "$logs/${lanes[$i]}.log"
    [ $status = 0 ] || failed+=("${lanes[$i]}")
  done
else
  for name in "${lanes[@]}"; do
    status=0; lane "$name" "$name" || status=$?
    echo "===== $name (exit $status)"; cat "$logs/$name.log"
    [ $status = 0 ] || failed+=("$name")
  done
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed: ${failed[*]}"
  exit 1
fi
echo "all tests passed"
