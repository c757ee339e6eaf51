#!/usr/bin/env bash
# Checks the English translation and the texts that feed it; fails when
#  (a) translations/gastrolux_en.ts is not what scripts/lupdate.sh makes of the
#      sources today (a text was added, changed or removed without lupdate),
#  (b) the .ts holds an unfinished, obsolete or vanished entry (of the texts
#      of the whole file, or of the texts in the named folders),
#  (c) a source holds a German text the player might read outside the
#      translation system: a string literal with an umlaut, an ß or a German
#      word, not inside tr(), translate(), QT_TR_NOOP() or QT_TRANSLATE_NOOP().
#      A literal that is no text for the player (a stored German name, a file
#      name, a key) carries a comment "// notr: <reason>" on its line; a file
#      of such literals (a table of people's names) says "// notr-datei:
#      <reason>" once; a single text may also stand with its file in
#      scripts/translations-allow.txt ("path: text", one a line).
#
# Usage: scripts/check-translations.sh [folder...]
#   (b) and (c) look at every source of gastrolux/ and hilfe/ (tests and tools
#   never) and at every entry of the .ts; named folders look at just those
#   folders and at the entries whose texts come from them.
set -euo pipefail
cd "$(dirname "$0")/.."

ordner=(gastrolux hilfe)
alle=1
if [[ $# -gt 0 ]]; then
    ordner=("$@")
    alle=0
fi

fehler=0
ts=translations/gastrolux_en.ts

# (a) lupdate into a copy; the committed file must come out unchanged.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$ts" "$tmp/gastrolux_en.ts"
lupdate=$(command -v lupdate6 || command -v /usr/lib/qt6/bin/lupdate || command -v lupdate)
bash scripts/lupdate.sh --ts "$tmp/gastrolux_en.ts"
if ! cmp -s "$ts" "$tmp/gastrolux_en.ts"; then
    echo "$ts is out of date: run scripts/lupdate.sh and translate what it adds." >&2
    diff -u "$ts" "$tmp/gastrolux_en.ts" | head -40 >&2 || true
    fehler=1
fi

# (b) every entry translated, none left over: the whole file, or with named
# folders the contexts whose texts come from them.
"$lupdate" -silent -locations none -no-obsolete -target-language en \
    -I . -extensions cpp,h,ui "${ordner[@]}" -ts "$tmp/gescannt.ts"
python3 - "$ts" "$tmp/gescannt.ts" "$alle" <<'PRUEFE_TS' || fehler=1
import sys
import xml.etree.ElementTree as ET

ts, gescannt, alle = sys.argv[1], sys.argv[2], sys.argv[3] == "1"
kontexte = {c.findtext("name") for c in ET.parse(gescannt).getroot().iter("context")}
schlecht = []
for c in ET.parse(ts).getroot().iter("context"):
    name = c.findtext("name")
    if not alle and name not in kontexte:
        continue
    for m in c.iter("message"):
        art = m.find("translation").get("type")
        if art in ("unfinished", "obsolete", "vanished"):
            schlecht.append(f"  {name}: {art}: {m.findtext('source')!r}")
if schlecht:
    print(f"{ts} has entries that are unfinished, obsolete or vanished:", file=sys.stderr)
    print("\n".join(schlecht), file=sys.stderr)
    sys.exit(1)
PRUEFE_TS

# (c) German literals outside the translation calls.
python3 - "${ordner[@]}" <<'PRUEFE_QUELLEN' || fehler=1
import os
import re
import sys

ERLAUBT_DATEI = "scripts/translations-allow.txt"
AUFRUFE = {"tr", "translate", "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "QT_TR_N_NOOP",
           "QT_TRANSLATE_N_NOOP", "qsTr", "qsTranslate"}
# Words that mark a text as German even without an umlaut; the game's
# literals that are keys or formats hold none of them.
WOERTER = set("""
der die das den dem des ein eine einen einem einer und oder nicht kein keine ist sind
wird wurde wurden haben hat sie ihr ihre ihren ihnen mit von für bei auf aus zu zum zur
im in noch nur schon mehr als wie bitte alle wählen kann können müssen sollten
""".split())

def erlaubt():
    liste = set()
    if os.path.exists(ERLAUBT_DATEI):
        for zeile in open(ERLAUBT_DATEI, encoding="utf-8"):
            zeile = zeile.rstrip("\n")
            if zeile.strip() and not zeile.lstrip().startswith("#"):
                datei, _, text = zeile.partition(": ")
                liste.add((datei.strip(), text))
    return liste

# A file's name is no text, whatever words it holds ("werbung_aus.png").
DATEINAME = re.compile(r"^[\w./%-]+\.(png|bmp|wav|rtf|txt|cty|sav|qm|ts|conf|ui)$")

def deutsch(text):
    if DATEINAME.match(text):
        return False
    if re.search(r"[äöüÄÖÜß]", text):
        return True
    woerter = re.findall(r"[A-Za-z]+", text)
    return len(woerter) >= 2 and any(w.lower() in WOERTER for w in woerter)

# Literals with their positions, comments blanked out (so that a quote in a
# comment starts nothing), raw strings skipped.
LITERAL = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"')

def ohne_kommentare(code):
    raus = []
    i, n = 0, len(code)
    while i < n:
        if code.startswith("//", i):
            j = code.find("\n", i)
            j = n if j < 0 else j
            raus.append(" " * (j - i))
            i = j
        elif code.startswith("/*", i):
            j = code.find("*/", i + 2)
            j = n if j < 0 else j + 2
            raus.append(re.sub(r"[^\n]", " ", code[i:j]))
            i = j
        elif code[i] == '"' or code[i] == "'":
            q = code[i]
            j = i + 1
            while j < n and code[j] != q and code[j] != "\n":
                j += 2 if code[j] == "\\" else 1
            raus.append(code[i:j + 1])
            i = j + 1
        else:
            raus.append(code[i])
            i += 1
    return "".join(raus)

def umschliessender_aufruf(code, pos):
    """The name of the innermost call whose parentheses hold `pos`."""
    tiefe = 0
    i = pos - 1
    while i >= 0:
        c = code[i]
        if c == '"':
            # skip back over a literal
            i -= 1
            while i >= 0 and not (code[i] == '"' and code[i - 1] != "\\"):
                i -= 1
        elif c == ")":
            tiefe += 1
        elif c == "(":
            if tiefe == 0:
                m = re.search(r"([A-Za-z_][A-Za-z_0-9]*)\s*$", code[:i])
                name = m.group(1) if m else ""
                if name in AUFRUFE:
                    return name
                if name in ("QStringLiteral", "QLatin1String", "QString", "QByteArrayLiteral",
                            "QStringView", "fromUtf8", "fromLatin1"):
                    tiefe = 0  # a wrapper: look further out
                else:
                    return name
            else:
                tiefe -= 1
        elif c in ";{}":
            return ""
        i -= 1
    return ""

liste = erlaubt()
funde = []
for wurzel in sys.argv[1:]:
    for verzeichnis, _, dateien in os.walk(wurzel):
        for d in sorted(dateien):
            if not d.endswith((".cpp", ".h")):
                continue
            pfad = os.path.join(verzeichnis, d)
            roh = open(pfad, encoding="utf-8").read()
            if re.search(r"^// notr-datei: \S", roh, re.M):
                continue
            code = ohne_kommentare(roh)
            zeilen = roh.split("\n")
            for m in LITERAL.finditer(code):
                text = m.group(1)
                if not deutsch(text):
                    continue
                nr = code.count("\n", 0, m.start()) + 1
                if "// notr:" in zeilen[nr - 1] or (pfad, text) in liste:
                    continue
                if code[:m.start()].rstrip().endswith("#include"):
                    continue
                if umschliessender_aufruf(code, m.start()) in AUFRUFE:
                    continue
                funde.append(f"{pfad}:{nr}: \"{text}\"")
if funde:
    print("German text outside the translation system (translate it, or mark the line "
          "\"// notr: <reason>\"):", file=sys.stderr)
    for f in funde:
        print("  " + f, file=sys.stderr)
    sys.exit(1)
PRUEFE_QUELLEN

if [[ $fehler -ne 0 ]]; then
    exit 1
fi
echo "Translations complete and up to date; no German text outside tr() in ${ordner[*]}."
