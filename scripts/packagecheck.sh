#!/usr/bin/env bash
# Builds the Debian packages from a build folder (cpack -G DEB), looks into the
# game's package, validates its desktop entry, software centre metadata and
# manual page, unpacks it and starts the game from the unpacked tree on a
# virtual display: the title screen must show, "Hilfe" must open the help
# program, and "Beenden" must end the game.
#   bash scripts/packagecheck.sh [build dir]      (default: build/test)
# Runs as a CTest test. A sanitizer build makes a package that needs the
# sanitizer libraries: fine for looking at it and for starting it here.
# Needs dpkg-dev, appstreamcli, desktop-file-validate, man, xvfb-run and
# xdotool (scripts/deps.sh). As root the game runs as the user "nobody".
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/test}")
tmp=$(mktemp -d /tmp/gastrolux-package.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

id=io.github.gastrolux.Gastrolux
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "$version" ] || fail "no package version in $build/CPackConfig.cmake"
paket="$tmp/pakete/gastrolux_${version}_$(dpkg --print-architecture).deb"

# gzip instead of xz: the package is only looked at, and xz costs a minute.
(cd "$build" && cpack -G DEB -B "$tmp/pakete" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >/dev/null)
[ -f "$paket" ] || fail "cpack made no $(basename "$paket"): $(ls "$tmp/pakete")"

# The control fields.
# dpkg-deb unpacks the control archive into a temporary folder of its own.
feld() { TMPDIR="$tmp" dpkg-deb -f "$paket" "$1"; }
[ "$(feld Package)" = gastrolux ] || fail "package name $(feld Package)"
[ "$(feld Version)" = "$version" ] || fail "package version $(feld Version)"
[ "$(feld Section)" = games ] || fail "section $(feld Section)"
[ "$(feld Maintainer)" = "Gastrolux-Team <gastrolux@users.noreply.github.com>" ] ||
    fail "maintainer $(feld Maintainer)"
grep -q "^ Deutsch: " <<<"$(feld Description)" || fail "no German description"
depends=$(feld Depends)
for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 fonts-comic-neue libc6; do
    grep -Eq "(^|, )$p( |,|$)" <<<"$depends" || fail "Depends lacks $p: $depends"
done
# Everything is a file of the package: no maintainer script makes anything.
steuer=$(dpkg-deb --ctrl-tarfile "$paket" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[ "$steuer" = "control md5sums " ] || fail "control archive holds: $steuer"

# The files: all below /usr, no Designer plugin, no file of the sources' own.
dpkg-deb -c "$paket" >"$tmp/inhalt"
awk '{print $6}' "$tmp/inhalt" | grep -v '^\./usr/' | grep -vx '\./' &&
    fail "files outside /usr"
grep -Eq 'designer|\.h$|README|\.gitattributes' "$tmp/inhalt" &&
    fail "a file that does not belong into the game's package: $(grep -E 'designer|\.h$|README|\.gitattributes' "$tmp/inhalt")"

wurzel="$tmp/wurzel"
dpkg-deb -x "$paket" "$wurzel"
usr="$wurzel/usr"
programm="$usr/lib/games/gastrolux"
[ "$(readlink "$usr/games/gastrolux")" = ../lib/games/gastrolux/Gastrolux ] ||
    fail "the starter is not a relative link to the program"
test -x "$programm/Gastrolux" -a -x "$programm/hilfe/hilfe"
test -f "$programm/libGlanzknopf.so.1"
# Every data folder and help document of the sources is reached from the
# program folder through its link.
for ordner in data/*/; do
    name=$(basename "$ordner")
    if [ "$name" = hilfe ]; then
        for dokument in data/hilfe/*.rtf; do
            ziel="$programm/hilfe/$(basename "$dokument")"
            [ -L "$ziel" ] && cmp -s "$ziel" "$dokument" || fail "$ziel does not lead to $dokument"
        done
    else
        [ -L "$programm/$name" ] && diff -rq -x README.md "$programm/$name/" "$ordner" >/dev/null ||
            fail "$programm/$name does not lead to the data folder $name"
    fi
done
for groesse in 16 24 32 48 64 128 256 512; do
    art=$(file "$usr/share/icons/hicolor/${groesse}x${groesse}/apps/$id.png")
    grep -q "PNG image data, $groesse x $groesse," <<<"$art" || fail "no $groesse px icon: $art"
done

# The desktop entry and the metadata, by the validators of the desktop.
eintrag="$usr/share/applications/$id.desktop"
desktop-file-validate "$eintrag" || fail "desktop-file-validate"
grep -qx "Exec=/usr/games/gastrolux" "$eintrag" || fail "Exec line: $(grep ^Exec "$eintrag")"
grep -qx "Icon=$id" "$eintrag" || fail "Icon line: $(grep ^Icon "$eintrag")"
# --no-net: the screenshots lie at the project's web address, not reachable here.
appstreamcli validate-tree --pedantic --no-net "$wurzel" || fail "appstreamcli validate-tree"
release=$(grep -o '<release version="[^"]*"' "$usr/share/metainfo/$id.metainfo.xml" | head -n 1)
[ "$release" = "<release version=\"$version\"" ] || fail "newest release in the metainfo: $release"
zcat "$usr/share/doc/gastrolux/changelog.gz" >"$tmp/changelog"
[ "$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)" = "$version" ] ||
    fail "newest entry of the change log is not $version"

# The manual page: found by its name, and formatted without a warning.
handbuch="$usr/share/man/man6/gastrolux.6.gz"
grep -q 'gastrolux - ' <<<"$(lexgrog "$handbuch")" || fail "manual page without a NAME line"
warnungen=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$handbuch" 2>&1 >/dev/null)
[ -z "$warnungen" ] || fail "manual page: $warnungen"
text=$(zcat "$handbuch")
for schalter in --window --sharp-pixels; do
    grep -q -- "${schalter//-/\\\\-}" <<<"$text" || fail "manual page lacks $schalter"
done

# Start the unpacked game: the title screen (the one window of the class the
# desktop entry names), the help program from the program folder, then "Beenden".
mkdir -p "$tmp/home"
als=()
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody "$tmp/home"
    chmod 755 "$tmp"
    als=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
klasse=$(sed -n 's/^StartupWMClass=//p' "$eintrag")
cat >"$tmp/spiel.sh" <<SKRIPT
#!/usr/bin/env bash
set -euo pipefail
warte() {
    for _ in \$(seq 360); do
        [ "\$(xdotool search --onlyvisible "\$@" 2>/dev/null | wc -l)" -ge 1 ] && return 0
        sleep 0.5
    done
    echo "FAIL: no window \$*" >&2
    exit 1
}
HOME=$tmp/home GASTROLUX_STUMM=1 ASAN_OPTIONS=detect_leaks=0 $usr/games/gastrolux --window &
spiel=\$!
warte --class '^$klasse\$'
sleep 2
xdotool mousemove --sync 399 395 click 1      # "Hilfe"
warte --name '^Hilfe zu Gastrolux\$'
kill "\$(xdotool search --onlyvisible --name '^Hilfe zu Gastrolux\$' getwindowpid)"
sleep 1
xdotool mousemove --sync 399 487 click 1      # "Beenden"
for _ in \$(seq 60); do
    kill -0 \$spiel 2>/dev/null || break
    sleep 0.5
done
if kill -0 \$spiel 2>/dev/null; then
    kill \$spiel
    echo "FAIL: the game did not end on Beenden" >&2
    exit 1
fi
wait \$spiel
SKRIPT
chmod 755 "$tmp/spiel.sh"
env -u QT_QPA_PLATFORM "${als[@]}" xvfb-run -a -s "-screen 0 800x600x24" "$tmp/spiel.sh" ||
    fail "the unpacked game"
echo "$(basename "$paket"): $(du -k "$paket" | cut -f1) KiB, Depends: $depends"
