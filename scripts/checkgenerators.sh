#!/usr/bin/env bash
# Runs every generator of tools/ into a temporary folder and compares what it
# writes, byte for byte, with the files committed under data/ and packaging/.
# A difference means the committed data no longer comes from the generators.
# The pictures and help documents in English (<name>_en.<ext>) are checked the
# same way, and each must stand beside the German file it translates, which the
# game falls back to; no English file may be left over once its generator
# stops making it.
# Usage: checkgenerators.sh <folder holding the built generators>
set -euo pipefail
bin="$(cd "$1" && pwd)"
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

# compare <generated folder> <committed folder>
compare() {
    local made="$1" committed="$2" f name
    for f in "$made"/*; do
        name="$(basename "$f")"
        if [ ! -f "$committed/$name" ]; then
            echo "generators: $committed/$name is made by a generator but not committed"
            failed=1
        elif ! cmp -s "$f" "$committed/$name"; then
            echo "generators: $committed/$name differs from what its generator writes"
            failed=1
        fi
    done
}

mkdir -p "$work/city" "$work/res" "$work/sound" "$work/icons" "$work/hilfe"
"$bin/gastrolux_citygen" "$work/city/city01.cty" >/dev/null
"$bin/gastrolux_artgen" "$work/res" >/dev/null
"$bin/gastrolux_soundgen" "$work/sound" >/dev/null
"$bin/gastrolux_icongen" "$work/icons" >/dev/null
"$bin/gastrolux_helpdocgen" hilfe/texte "$work/hilfe" >/dev/null

compare "$work/city" data/city
compare "$work/res" data/res
compare "$work/sound" data/sound
compare "$work/icons" packaging/icons
compare "$work/hilfe" data/hilfe

# english <generated folder> <committed folder>
english() {
    local made="$1" committed="$2" f name
    for f in "$committed"/*_en.*; do
        [ -e "$f" ] || continue
        name="$(basename "$f")"
        if [ ! -f "$made/$name" ]; then
            echo "generators: $committed/$name is committed but no generator makes it"
            failed=1
        fi
        if [ ! -f "$committed/${name/_en./.}" ]; then
            echo "generators: $committed/$name has no German ${name/_en./.} beside it"
            failed=1
        fi
    done
}
english "$work/res" data/res
english "$work/hilfe" data/hilfe
for f in hilfe.rtf tutorial.rtf; do
    [ -f "$work/hilfe/${f/./_en.}" ] || { echo "generators: no English ${f/./_en.}"; failed=1; }
done

if [ "$failed" -ne 0 ]; then
    exit 1
fi
echo "generators: every generated file matches the committed one"
