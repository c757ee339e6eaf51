#!/usr/bin/env bash
# Brings translations/gastrolux_en.ts up to date with the sources and forms of
# the game and the help program: new texts come in unfinished, texts that are
# gone leave the file. Translate the new ones (Qt Linguist or by hand), then
# build: lrelease makes the .qm from it.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate6 || command -v /usr/lib/qt6/bin/lupdate || command -v lupdate)
"$lupdate" -silent -locations none -no-obsolete -target-language en \
    -I . -extensions cpp,h,ui gastrolux hilfe -ts translations/gastrolux_en.ts "$@"
