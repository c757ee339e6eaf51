#!/usr/bin/env bash
# Builds everything (the game, the tests, the benchmarks and the generators)
# with AddressSanitizer and UndefinedBehaviorSanitizer,
# warnings counting as errors, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGASTROLUX_SANITIZE=ON -DGASTROLUX_WERROR=ON \
    -DGASTROLUX_BENCH=ON -DGASTROLUX_TOOLS=ON >/dev/null
cmake --build build/test
cd build/test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -j2
