#!/usr/bin/env bash
# Start to title screen: starts the built game several times on one virtual
# display (Xvfb, 1920 x 1080; the offscreen platform where Xvfb is missing), at
# scale 1 and 1.8 (QT_SCALE_FACTOR) and with the factor the game picks for the
# screen itself ("auto", 1.8 here), and reports the median of the warm starts
# (the first, cold one is left out). A start lasts from the launch of the
# program until its first paint of the title screen, after which it ends
# itself (GASTROLUX_FIRST_PAINT=exit); beside it stands the game's own count,
# from the moment its code first runs.
#   scripts/startbench.sh [path/to/Gastrolux]    (STARTBENCH_RUNDEN=7 starts per scale)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--auf-anzeige" ]; then
    shift
    programm=$1
    runden=${STARTBENCH_RUNDEN:-7}
    median() {
        sort -n | awk '{ w[NR] = $1 } END { if (NR == 0) { print "-" } else { print w[int((NR + 1) / 2)] } }'
    }
    for faktor in 1 1.8 auto; do
        aussen=()
        innen=()
        for ((i = 0; i <= runden; i++)); do
            t0=$(date +%s%N)
            if [ "$faktor" = auto ]; then
                ausgabe=$(env -u QT_SCALE_FACTOR GASTROLUX_FIRST_PAINT=exit "$programm" 2>&1 >/dev/null) || true
            else
                ausgabe=$(GASTROLUX_FIRST_PAINT=exit QT_SCALE_FACTOR=$faktor "$programm" 2>&1 >/dev/null) || true
            fi
            t1=$(date +%s%N)
            zeile=$(printf '%s\n' "$ausgabe" | grep -m1 '^first paint:' || true)
            if [ -z "$zeile" ]; then
                echo "startbench: $programm printed no first paint; it said:" >&2
                printf '%s\n' "$ausgabe" | tail -n 5 >&2
                exit 1
            fi
            if [ "$i" -gt 0 ]; then # the first start is the cold one
                aussen+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')")
                innen+=("$(echo "$zeile" | awk '{ print $3 }')")
            fi
        done
        printf 'Start bis Titelbild, Faktor %-4s: Median %6s ms ab dem Aufruf (im Spiel gezählt %6s ms), %d warme Starts\n' \
            "$faktor" "$(printf '%s\n' "${aussen[@]}" | median)" \
            "$(printf '%s\n' "${innen[@]}" | median)" "$runden"
    done
    exit 0
fi

programm=$(realpath "${1:-build/bench/bin/Gastrolux}")
if [ ! -x "$programm" ]; then
    echo "startbench: no game at $programm (build it first)" >&2
    exit 1
fi
if command -v xvfb-run >/dev/null && command -v Xvfb >/dev/null; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" --auf-anzeige "$programm"
fi
echo "startbench: no Xvfb, measured on the offscreen platform"
QT_QPA_PLATFORM=offscreen exec bash "$0" --auf-anzeige "$programm"
