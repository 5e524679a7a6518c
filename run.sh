#!/usr/bin/env bash
# Builds everything and starts the game from its ready game folder (build/game).
set -eu
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
cd build/game
exec ./tikko "$@"
