#!/usr/bin/env bash
# Builds the game, its data and the default levels (no tests), then starts it
# from its ready game folder (build/game).
set -eu
cd "$(dirname "$0")"
tools/install-deps.sh build
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j"$(nproc)" --target tikko tikko-data default_levels
cd build/game
exec ./tikko "$@"
