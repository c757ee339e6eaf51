#!/usr/bin/env bash
# Brings translations/gastrolux_en.ts up to date with the sources and forms of
# the game and the help program: new texts come in unfinished, texts that are
# gone leave the file. Translate the new ones (Qt Linguist or by hand), then
# build: lrelease makes the .qm from it.
#
# Usage: scripts/lupdate.sh [--ts FILE] [lupdate options...]
#   --ts FILE updates FILE instead (scripts/check-translations.sh compares a
#   copy with the committed file).
# "-I ." lets lupdate resolve the classes of tr() calls inside the game's
# namespaces; without it such texts are silently left out.
set -euo pipefail
cd "$(dirname "$0")/.."
ts=translations/gastrolux_en.ts
if [[ "${1:-}" == "--ts" ]]; then
    ts=$2
    shift 2
fi
lupdate=$(command -v lupdate6 || command -v /usr/lib/qt6/bin/lupdate || command -v lupdate)
"$lupdate" -silent -locations none -no-obsolete -target-language en \
    -I . -extensions cpp,h,ui gastrolux hilfe -ts "$ts" "$@"
