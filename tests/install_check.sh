#!/usr/bin/env bash
# An install into any prefix holds the program, its data and a desktop entry that starts the program in that data.
#   install_check.sh <cmake> <build-dir> <app-id> <bindir> <datadir>
set -euo pipefail
cmake=$1 build=$2 app_id=$3 bindir=$4 datadir=$5

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_file() { [ -f "$1" ] || fail "missing $1"; }

data_dir=$prefix/$datadir/kraterfahrt
program=$prefix/$bindir/Kraterfahrt
entry=$prefix/$datadir/applications/$app_id.desktop
icon=$prefix/$datadir/icons/hicolor/256x256/apps/$app_id.png
metainfo=$prefix/$datadir/metainfo/$app_id.metainfo.xml

[ -x "$program" ] || fail "program $program missing or not executable"
for name in Mond.png Mars.png Merkur.png Venus.png Europa.png 186f.png 452b.png Programmhilfe.pdf; do
    expect_file "$data_dir/$name"
done
expect_file "$entry"
expect_file "$metainfo"
expect_file "$icon"

if [ -f "$icon" ]; then
    file -b "$icon" | grep -q '^PNG image data, 256 x 256' || fail "icon is not a 256x256 PNG: $(file -b "$icon")"
fi

if [ -f "$entry" ]; then
    value() { sed -n "s/^$1=//p" "$entry"; }
    # The game finds its pictures only in its current directory.
    [ "$(value Path)" = "$data_dir" ] || fail "Path=$(value Path), expected $data_dir"
    [ "$(value Exec)" = "$program" ] || fail "Exec=$(value Exec), expected $program"
    [ "$(value Icon)" = "$app_id" ] || fail "Icon=$(value Icon), expected $app_id"
    desktop-file-validate "$entry" || fail "installed desktop entry does not validate"
fi

if [ -f "$metainfo" ]; then
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
        || fail "metainfo does not launch $app_id.desktop"
fi

if [ "$failures" -gt 0 ]; then
    echo "Installed files:"
    (cd "$prefix" && find . -type f | sort)
    exit 1
fi
echo "install into $prefix: complete"
