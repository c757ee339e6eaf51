#!/usr/bin/env bash
# Builds every fuzz target of tests/fuzz with clang and libFuzzer (in
# build/fuzz) and runs each for the given number of seconds (default 60),
# starting from its committed corpus and dictionary. New inputs collect in
# build/fuzz/work/<target>, the committed corpus is not touched; an input that
# breaks a target is kept in build/fuzz/artifacts/<target>/ and fails the run.
# Without clang and libFuzzer it says so and does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: clang++ not found, fuzz targets skipped"
    exit 0
fi
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
    clang++ -x c++ -fsanitize=fuzzer -o /dev/null - >/dev/null 2>&1; then
    echo "fuzz: clang++ has no libFuzzer, fuzz targets skipped"
    exit 0
fi

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DGASTROLUX_FUZZ=ON >/dev/null

targets=()
for corpus in tests/fuzz/corpus/*/; do
    targets+=("$(basename "$corpus")")
done
cmake --build build/fuzz --target "${targets[@]/#/fuzz_}"

# Seconds one input may take before it counts as a hang. The readers of the
# help documents lay out what they read: the slowest input of the largest
# size they are fuzzed at (a table of 2000 cells in 64 KB) takes some 2.5 s
# with the sanitizers, a reading or layout that grows faster than the file
# far more. The other readers need well under a second for their largest
# files. libFuzzer's own default would wait 20 minutes.
timeout_for() {
    case "$1" in
        rtf | rtflayout) echo 10 ;;
        *) echo 30 ;;
    esac
}

for t in "${targets[@]}"; do
    work="build/fuzz/work/$t"
    artifacts="build/fuzz/artifacts/$t"
    mkdir -p "$work" "$artifacts"
    # Inputs as long as the largest file of the committed corpus (links
    # followed: the corpus holds the game's own help and city files), so that
    # the fuzzer mutates the real files whole instead of cutting them short.
    max_len=$(find -L "tests/fuzz/corpus/$t" -type f -printf '%s\n' | sort -n | tail -n 1)
    timeout=$(timeout_for "$t")
    echo "fuzz: $t for $seconds s (inputs up to $max_len bytes, $timeout s each at most)"
    log="build/fuzz/$t.log"
    status=0
    nice -n 19 "build/fuzz/bin/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 \
        -max_len="$max_len" -timeout="$timeout" \
        -dict="tests/fuzz/$t.dict" -artifact_prefix="$artifacts/" \
        "$work" "tests/fuzz/corpus/$t" >"$log" 2>&1 || status=$?
    grep -E '^(stat::|#[0-9]+[[:space:]]+DONE)' "$log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$log"
        echo "fuzz: $t broke (log: $log, input in $artifacts/)"
        exit "$status"
    fi
done
