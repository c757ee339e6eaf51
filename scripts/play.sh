#!/usr/bin/env bash
# Builds the game (release) and starts it. Extra arguments go to the game,
# e.g. --window for an unscaled 800 x 600 window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DGASTROLUX_TESTS=OFF >/dev/null
cmake --build build/release
exec build/release/bin/Gastrolux "$@"
