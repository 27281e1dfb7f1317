#!/usr/bin/env bash
# The Debian package passes lintian, pulls in the fonts, the document opener, Qt and its catalogues, carries
# everything an install does, and, unpacked, plays from any directory: its launcher finds the body pictures without
# an error box, and it plays in English too.
#   package_check.sh <cpack> <build-dir> <app-id>
# The pictures to find are the build's own list, <build-dir>/pictures.txt.
set -euo pipefail
cpack=$1 build=$2 app_id=$3
pictures() { sed -n "s/^$1 //p" "$build/pictures.txt"; }
[ -n "$(pictures body)" ] && [ -n "$(pictures icon)" ] || { echo "FAIL: no picture list in $build"; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    exit 1
}
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: expected one .deb in $out"; ls -l "$out"; exit 1; }
deb=${debs[0]}

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# No error and no warning; an override must give its reason beside it.
lintian --fail-on error,warning --display-level '>=warning' "$deb" || fail "lintian reports errors or warnings"

depends=$(dpkg-deb -f "$deb" Depends)
# The faces the windows name (the font table's packages) are looked up at
# run time, the help opens through xdg-open, Qt's German texts come from its
# catalogues, and Qt comes from dpkg-shlibdeps.
font_packages=$(grep -v '^#' "$(dirname "$0")/../../src/fonts.txt" | cut -f3 | sort -u)
[ -n "$font_packages" ] || fail "no font packages in the font table"
for package in $font_packages xdg-utils qt6-translations-l10n libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "Section is $(dpkg-deb -f "$deb" Section)"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/games/kraterfahrt ./usr/lib/games/kraterfahrt/Kraterfahrt \
    ./usr/share/applications/$app_id.desktop \
    ./usr/share/metainfo/$app_id.metainfo.xml \
    ./usr/share/man/man6/kraterfahrt.6.gz ./usr/share/man/de/man6/kraterfahrt.6.gz \
    ./usr/share/doc/kraterfahrt/copyright ./usr/share/doc/kraterfahrt/changelog.gz \
    ./usr/share/games/kraterfahrt/Programmhilfe.pdf ./usr/share/games/kraterfahrt/ProgramHelp.pdf; do
    grep -qxF "$path" <<<"$contents" || fail "package lacks $path"
done
for name in $(pictures body); do
    grep -qxF "./usr/share/games/kraterfahrt/$name" <<<"$contents" || fail "package lacks body picture $name"
done
for name in $(pictures icon); do
    size=${name#icon-} size=${size%%[@.]*}
    dir=${size}x$size
    [[ $name != *@2x.* ]] || dir=${size}x$size@2
    path=./usr/share/icons/hicolor/$dir/apps/$app_id.png
    grep -qxF "$path" <<<"$contents" || fail "package lacks $path"
done

root=$out/root
dpkg-deb -x "$deb" "$root"
# The entry is written for the package's own prefix, not the build's.
entry=$root/usr/share/applications/$app_id.desktop
exec_line=$(grep '^Exec=' "$entry" || true)
[ "$exec_line" = "Exec=/usr/games/kraterfahrt" ] || fail "desktop entry has '$exec_line'"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")

# Played from an empty directory in a real X server. Choosing a body loads its
# picture from the current directory; only when that succeeds does the body
# choice go on to name the simulation window after the body.
cat >"$out/play.sh" <<'PLAY'
set -u
launcher=$1 elsewhere=$2 wm_class=$3
wait_for() {  # title pattern; prints the first visible window
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -z "$id" ] || { echo "$id"; return 0; }
        kill -0 "$game" 2>/dev/null || return 1
        sleep 0.2
    done
    return 1
}
click() {  # window x y
    xdotool windowraise "$1" mousemove --window "$1" --sync "$2" "$3" click 1
    sleep 0.4
}
cd "$elsewhere"
"$launcher" &
game=$!
status=0
if ! menu=$(wait_for '^Hauptmenü$'); then
    echo "FAIL: no main menu"
    kill "$game" 2>/dev/null
    exit 1
fi
class=$(xprop -id "$menu" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
[ "$class" = "$wm_class" ] || { echo "FAIL: the window's class is '$class', the desktop entry says '$wm_class'"; status=1; }
click "$menu" 659 165                  # the body list
xdotool type --delay 60 Mars; sleep 0.4
xdotool key Return; sleep 0.4
click "$menu" 659 111                  # Starten
if ! wait_for '^Mars-landungssimulation$' >/dev/null; then
    echo "FAIL: choosing Mars did not reach the simulation window"
    status=1
fi
if xdotool search --onlyvisible --name '^Kraterfahrt$' >/dev/null 2>&1; then
    echo "FAIL: an error box is shown"
    status=1
fi
click "$menu" 719 213                  # Beenden
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$game" 2>/dev/null; then
    echo "FAIL: the game still runs after Beenden"
    kill "$game"
    status=1
fi
exit "$status"
PLAY
# In English, the catalogue built into the program names the main menu.
cat >"$out/english.sh" <<'ENGLISH'
set -u
cd "$2"
LANGUAGE=en "$1" &
game=$!
for _ in $(seq 100); do
    menu=$(xdotool search --onlyvisible --name '^Main menu$' 2>/dev/null | head -n 1)
    [ -z "$menu" ] || break
    sleep 0.2
done
kill "$game" 2>/dev/null
[ -n "$menu" ] || { echo "FAIL: no English main menu"; exit 1; }
ENGLISH
mkdir "$out/elsewhere"
# A settings store of its own: no language chosen by whoever runs this.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/session-bus QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$out/config
LANGUAGE=de xvfb-run -a -s "-screen 0 1280x1024x24" bash "$out/play.sh" "$root/usr/games/kraterfahrt" "$out/elsewhere" "$wm_class" \
    || fail "the unpacked package does not play from another directory"
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$out/english.sh" "$root/usr/games/kraterfahrt" "$out/elsewhere" \
    || fail "the unpacked package does not play in English"

if [ "$failures" -gt 0 ]; then
    echo "Depends: $depends"
    dpkg-deb -c "$deb"
    exit 1
fi
echo "package $(basename "$deb"): lintian-clean, complete, plays from anywhere"
