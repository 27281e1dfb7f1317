#!/usr/bin/env bash
# The Debian package pulls in the fonts, the document opener and Qt, and carries everything an install does.
#   package_check.sh <cpack> <build-dir> <app-id>
set -euo pipefail
cpack=$1 build=$2 app_id=$3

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

depends=$(dpkg-deb -f "$deb" Depends)
# The faces the windows name are looked up at run time, the help opens
# through xdg-open, and Qt comes from dpkg-shlibdeps.
for package in fonts-wine fonts-liberation fonts-kaushanscript fonts-terminus fonts-dejavu-core xdg-utils \
    libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "Section is $(dpkg-deb -f "$deb" Section)"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer"

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in ./usr/bin/Kraterfahrt \
    ./usr/share/applications/$app_id.desktop \
    ./usr/share/metainfo/$app_id.metainfo.xml \
    ./usr/share/icons/hicolor/256x256/apps/$app_id.png \
    ./usr/share/kraterfahrt/{Mond,Mars,Merkur,Venus,Europa,186f,452b}.png \
    ./usr/share/kraterfahrt/Programmhilfe.pdf; do
    grep -qxF "$path" <<<"$contents" || fail "package lacks $path"
done

# The entry is written for the package's own prefix, not the build's.
path_line=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/applications/$app_id.desktop" | grep '^Path=' || true)
[ "$path_line" = "Path=/usr/share/kraterfahrt" ] || fail "desktop entry has '$path_line'"

if [ "$failures" -gt 0 ]; then
    echo "Depends: $depends"
    dpkg-deb -c "$deb"
    exit 1
fi
echo "package $(basename "$deb"): complete"
