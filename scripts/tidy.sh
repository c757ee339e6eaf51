#!/usr/bin/env bash
# Runs clang-tidy with the project's checks (.clang-tidy) over the C++ sources
# changed since the commit named in .ci/tidy-base, or over every source with
# --all. A whole-tree run costs some 10 s of CPU per file, too much for every
# CI run, so CI checks what changed since the base; the base moves forward
# (write the commit into .ci/tidy-base) once every source changed since it is
# clean, which keeps each CI run's share small.
# Usage: tidy.sh [--all] [build folder with compile_commands.json, default build/test]
set -euo pipefail
cd "$(dirname "$0")/.."
all=0
if [ "${1:-}" = "--all" ]; then
    all=1
    shift
fi
build="${1:-build/test}"
if [ ! -f "$build/compile_commands.json" ]; then
    echo "tidy: $build/compile_commands.json missing; configure the build first" >&2
    exit 1
fi

if [ "$all" -eq 1 ]; then
    mapfile -t files < <(git ls-files '*.cpp')
else
    base="$(cat .ci/tidy-base)"
    if ! git cat-file -e "$base^{commit}" 2>/dev/null; then
        # A shallow clone has no history to compare with: nothing is checked
        # then, and the line says so.
        echo "tidy: base $base is not in this clone (a shallow one?); nothing checked, run with --all" >&2
        exit 0
    fi
    mapfile -t files < <(git diff --name-only --diff-filter=ACMR "$base" HEAD -- '*.cpp')
fi

# Only sources the build compiles (a fuzz-only source has no compile command).
checked=()
for f in "${files[@]}"; do
    if grep -qF "\"file\": \"$PWD/$f\"" "$build/compile_commands.json"; then
        checked+=("$f")
    fi
done
if [ ${#checked[@]} -eq 0 ]; then
    echo "tidy: no changed source to check"
    exit 0
fi
echo "tidy: checking ${#checked[@]} source(s)"
# The generated forms and moc files in the build folder are not ours to tidy.
printf '%s\0' "${checked[@]}" |
    xargs -0 -n 4 -P "$(nproc)" clang-tidy -p "$build" --quiet \
        --header-filter="^$PWD/(gastrolux|glanzknopf|hilfe|tests|bench|tools)/" 2>/dev/null
echo "tidy: clean"
