#!/usr/bin/env bash
# Builds the benchmarks optimised and runs each of them once.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGASTROLUX_BENCH=ON -DGASTROLUX_TESTS=OFF >/dev/null
cmake --build build/bench
for b in build/bench/bin/bench_*; do
    QT_QPA_PLATFORM=offscreen "$b"
done
# Start to title screen, on a virtual display.
bash scripts/startbench.sh build/bench/bin/Gastrolux
