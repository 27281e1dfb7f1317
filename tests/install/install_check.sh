#!/usr/bin/env bash
# An install into any prefix holds the program, its data, its launcher, its manual and icons, and a desktop entry
# that starts it through the launcher; the launcher starts the program in its data from any directory. The
# prefix has a space in it, as a user's own folder may.
#   install_check.sh <cmake> <build-dir> <app-id> <datadir> <mandir>
# The pictures to find are the build's own list, <build-dir>/pictures.txt.
set -euo pipefail
cmake=$1 build=$2 app_id=$3 datadir=$4 mandir=$5
pictures() { sed -n "s/^$1 //p" "$build/pictures.txt"; }
[ -n "$(pictures body)" ] && [ -n "$(pictures icon)" ] || { echo "FAIL: no picture list in $build"; exit 1; }

prefix=$(mktemp -d "${TMPDIR:-/tmp}/kraterfahrt prefix.XXXXXX")
elsewhere=$(mktemp -d)
game=
cleanup() {
    [ -z "$game" ] || kill "$game" 2>/dev/null || true
    rm -rf "$prefix" "$elsewhere"
}
trap cleanup EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_file() { [ -f "$1" ] || fail "missing $1"; }

launcher=$prefix/games/kraterfahrt
program=$prefix/lib/games/kraterfahrt/Kraterfahrt
data_dir=$prefix/$datadir/games/kraterfahrt
entry=$prefix/$datadir/applications/$app_id.desktop
metainfo=$prefix/$datadir/metainfo/$app_id.metainfo.xml

[ -x "$launcher" ] || fail "launcher $launcher missing or not executable"
[ -x "$program" ] || fail "program $program missing or not executable"
for name in $(pictures body) Programmhilfe.pdf ProgramHelp.pdf; do
    expect_file "$data_dir/$name"
done
for page in "$prefix/$mandir/man6/kraterfahrt.6.gz" "$prefix/$mandir/de/man6/kraterfahrt.6.gz"; do
    expect_file "$page"
    [ ! -f "$page" ] || gzip -t "$page" || fail "$page is not gzip"
done
expect_file "$prefix/$datadir/doc/kraterfahrt/copyright"
expect_file "$prefix/$datadir/doc/kraterfahrt/changelog.gz"
expect_file "$entry"
expect_file "$metainfo"

# icon-N.png in the theme's NxN, icon-N@2x.png in its NxN@2 at twice the pixels.
for name in $(pictures icon); do
    size=${name#icon-} size=${size%%[@.]*}
    dir=${size}x$size pixels=$size
    [[ $name != *@2x.* ]] || dir=${size}x$size@2 pixels=$((size * 2))
    icon=$prefix/$datadir/icons/hicolor/$dir/apps/$app_id.png
    expect_file "$icon"
    [ ! -f "$icon" ] || file -b "$icon" | grep -q "^PNG image data, $pixels x $pixels," \
        || fail "icon is not a ${pixels}x$pixels PNG: $(file -b "$icon")"
done

if [ -f "$entry" ]; then
    value() { sed -n "s/^$1=//p" "$entry"; }
    [ "$(value Exec)" = "\"$launcher\"" ] || fail "Exec=$(value Exec), expected \"$launcher\""
    [ "$(value Icon)" = "$app_id" ] || fail "Icon=$(value Icon), expected $app_id"
    [ "$(value StartupWMClass)" = Kraterfahrt ] || fail "StartupWMClass=$(value StartupWMClass), expected Kraterfahrt"
    desktop-file-validate "$entry" || fail "installed desktop entry does not validate"
fi

if [ -f "$metainfo" ]; then
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
        || fail "metainfo does not launch $app_id.desktop"
fi

# The game finds its pictures only in its current directory: wherever the
# launcher is called from, and whether a shell or the desktop (through its
# entry, as GLib reads it) calls it, the program must run in its data.
started() {  # prints the id of the installed program once it runs
    local id
    for _ in $(seq 100); do
        for id in $(pgrep -x Kraterfahrt); do
            [ "$(readlink "/proc/$id/exe" 2>/dev/null)" != "$(readlink -f "$program")" ] || { echo "$id"; return; }
        done
        sleep 0.1
    done
}
if [ -x "$launcher" ] && [ -x "$program" ]; then
    for how in launcher entry; do
        case $how in
        launcher) (cd "$elsewhere" && QT_QPA_PLATFORM=offscreen exec "$launcher") & ;;
        entry)
            if ! (cd "$elsewhere" && QT_QPA_PLATFORM=offscreen gio launch "$entry"); then
                fail "GLib cannot launch the desktop entry"
                continue
            fi
            ;;
        esac
        game=$(started)
        if [ -z "$game" ]; then
            fail "the $how did not start $program"
        else
            cwd=$(readlink "/proc/$game/cwd")
            [ "$cwd" = "$(readlink -f "$data_dir")" ] || fail "started by the $how, the program runs in $cwd, not in $data_dir"
            # The launcher's game is this script's child; the entry's is not.
            kill "$game" 2>/dev/null || true
            wait "$game" 2>/dev/null || true
            for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
        fi
        game=
    done
fi

if [ "$failures" -gt 0 ]; then
    echo "Installed files:"
    (cd "$prefix" && find . \( -type f -o -type l \) | sort)
    exit 1
fi
echo "install into $prefix: complete"
