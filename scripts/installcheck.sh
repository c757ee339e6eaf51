#!/usr/bin/env bash
# Installs a built game into a temporary prefix the player cannot write to,
# starts it there on a virtual display, clicks through "Neues Spiel", the
# welcome screen, "Optionen" and "Spiel speichern", and checks that the
# savegame landed in the player's data folder and nothing in the prefix.
#   bash scripts/installcheck.sh [build dir]      (default: build/test)
# Runs as a CTest test; needs xvfb-run and xdotool (scripts/deps.sh).
# As root the game runs as the user "nobody".
# GASTROLUX_GRAB=/some/prefix keeps what the screen showed every three seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
tmp=$(mktemp -d /tmp/gastrolux-install.XXXXXX)
# The prefix is made read-only below; give it back before removing it.
trap 'chmod -R u+w "$tmp" 2>/dev/null || true; rm -rf "$tmp"' EXIT

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
id=io.github.gastrolux.Gastrolux
test -x "$tmp/prefix/games/gastrolux"
test -f "$tmp/prefix/share/icons/hicolor/256x256/apps/$id.png"
grep -qx "Exec=$tmp/prefix/games/gastrolux" "$tmp/prefix/share/applications/$id.desktop"
grep -qx "$tmp/prefix/share/applications/$id.desktop" "$build/install_manifest.txt"

mkdir -p "$tmp/home"
als=()
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody "$tmp/home"
    chmod 755 "$tmp"
    als=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
    chmod -R a-w "$tmp/prefix"
fi

cat > "$tmp/spiel.sh" <<SKRIPT
#!/usr/bin/env bash
set -euo pipefail
# Waits until the game shows n windows of its own (the screen frame, plus one
# per open dialog); a slow machine only makes it wait longer.
fenster() {
    for _ in \$(seq 360); do
        [ "\$(xdotool search --onlyvisible --class '[Gg]astrolux' 2>/dev/null | wc -l)" -eq "\$1" ] && return 0
        sleep 0.5
    done
    echo "FAIL: the game never showed \$1 window(s)" >&2
    exit 1
}
# One click at (x, y) of the game window, then a short pause for the game to answer.
klick() { xdotool mousemove --sync "\$1" "\$2" click 1; sleep "\${3:-1}"; }
HOME=$tmp/home XDG_DATA_HOME=$tmp/home/.local/share GASTROLUX_STUMM=1 \
    ASAN_OPTIONS=detect_leaks=0 GASTROLUX_GRAB=${GASTROLUX_GRAB:-} $tmp/prefix/games/gastrolux --window &
spiel=\$!
trap 'kill \$spiel 2>/dev/null || true' EXIT
fenster 1
sleep 2
klick 399 261       # title screen: "Neues Spiel"
fenster 2           # the setup has finished when the welcome screen shows
sleep 1
klick 272 475       # welcome screen: "Schließen"
fenster 1
klick 30 562        # menu strip: "Optionen"
klick 340 153       # "Spiel speichern"
klick 321 202       # the name box
xdotool type --delay 50 "Installiert"
sleep 1
klick 206 523       # "Speichern"
for _ in \$(seq 60); do
    [ -f "$tmp/home/.local/share/Gastrolux/save/Installiert.sav" ] && break
    sleep 0.5
done
SKRIPT
chmod 755 "$tmp/spiel.sh"
# The game draws on the virtual display, whatever platform the caller chose.
env -u QT_QPA_PLATFORM "${als[@]}" xvfb-run -a -s "-screen 0 800x600x24" "$tmp/spiel.sh"

daten="$tmp/home/.local/share/Gastrolux/save/Installiert.sav"
if [ ! -f "$daten" ]; then
    echo "FAIL: no savegame at $daten" >&2
    find "$tmp" -name '*.sav' >&2
    exit 1
fi
if find "$tmp/prefix" -name '*.sav' | grep -q .; then
    echo "FAIL: a savegame inside the prefix" >&2
    exit 1
fi
tail -n 1 "$daten" | grep -q ENDOFFILE
echo "installed game started from $tmp/prefix and saved into the player's data folder"
