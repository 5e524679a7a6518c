#!/usr/bin/env bash
# Builds everything and runs all tests: unit and whole-program tests, then the
# unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer, and
# the level-set and resource-file fuzzers for a bounded time.
set -eu
cd "$(dirname "$0")"
tools/install-deps.sh
jobs=$(nproc)
# CI turns compiler warnings into errors (.ci/run sets TIKKO_WERROR=ON).
werror=-DTIKKO_WERROR=${TIKKO_WERROR:-OFF}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$werror" >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs" --timeout 600)

cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DTIKKO_SANITIZE=ON "$werror" >/dev/null
cmake --build build-san -j"$jobs"
# Leaks are reported; only the graphics library's own allocations, which it
# keeps until the process ends, are suppressed.
suppressions=$PWD/tests/lsan.supp
(cd build-san && ASAN_OPTIONS=detect_leaks=1 \
   LSAN_OPTIONS=suppressions="$suppressions":print_suppressions=0 \
   UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j"$jobs" -L unit --timeout 600)

if [ -f tests/fuzz/CMakeLists.txt ]; then
  cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DTIKKO_FUZZ=ON \
        -DCMAKE_CXX_COMPILER=clang++ "$werror" >/dev/null
  cmake --build build-fuzz -j"$jobs" --target fuzz_levelset
  # Crash inputs go to the build folder, never into the sources.
  mkdir -p build-fuzz/corpus build-fuzz/artifacts
  cp build/game/default.set build-fuzz/corpus/ 2>/dev/null || true
  build-fuzz/tests/fuzz/fuzz_levelset -max_total_time="${TIKKO_FUZZ_SECONDS:-60}" \
     -rss_limit_mb=2048 -artifact_prefix=build-fuzz/artifacts/ build-fuzz/corpus
  # The resource-file reader, seeded with the head of the game's own file.
  cmake --build build-fuzz -j"$jobs" --target fuzz_datafile
  mkdir -p build-fuzz/corpus-datafile
  head -c 16384 build/game/tikko.dat >build-fuzz/corpus-datafile/head.dat
  build-fuzz/tests/fuzz/fuzz_datafile -max_total_time="${TIKKO_FUZZ_SECONDS:-60}" \
     -max_len=16384 -rss_limit_mb=2048 -artifact_prefix=build-fuzz/artifacts/ \
     build-fuzz/corpus-datafile
fi
echo "all tests passed"
