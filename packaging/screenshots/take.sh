#!/usr/bin/env bash
# Takes the screenshots for the software centre metadata again from a built
# game on a virtual 800 x 600 display: titel.png (the title screen) and
# haus.png (a new game, the house offered after "Suchen").
#   bash packaging/screenshots/take.sh [build dir]      (default: build/release)
# Needs xvfb-run and xdotool (scripts/deps.sh) and ImageMagick's import.
set -euo pipefail
cd "$(dirname "$0")"
spiel=$(realpath "../../${1:-build/release}/bin/Gastrolux")
home=$(mktemp -d /tmp/gastrolux-screenshots.XXXXXX)
trap 'rm -rf "$home"' EXIT
cat >"$home/aufnehmen.sh" <<SKRIPT
#!/usr/bin/env bash
set -euo pipefail
fenster() {
    for _ in \$(seq 120); do
        [ "\$(xdotool search --onlyvisible --class '[Gg]astrolux' 2>/dev/null | wc -l)" -eq "\$1" ] && return 0
        sleep 0.5
    done
    echo "the game never showed \$1 window(s)" >&2
    exit 1
}
klick() { xdotool mousemove --sync "\$1" "\$2" click 1; }
HOME=$home GASTROLUX_STUMM=1 "$spiel" --window &
trap 'kill \$! 2>/dev/null || true' EXIT
fenster 1
sleep 3
import -window root titel.png
klick 399 261       # "Neues Spiel"
fenster 2
sleep 2
klick 272 475       # welcome screen: "Schließen"
fenster 1
sleep 2
klick 710 330       # "Suchen"
sleep 3
xdotool mousemove --sync 400 300
sleep 1
import -window root haus.png
SKRIPT
chmod 755 "$home/aufnehmen.sh"
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 800x600x24" "$home/aufnehmen.sh"
echo "screenshots written to $PWD"
