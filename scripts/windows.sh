#!/usr/bin/env bash
# Builds Kraterfahrt for 64-bit Windows on a Debian 12 machine: installs the
# cross tools, builds a MinGW Qt from Debian's qt6-base source once (cached),
# runs the generators natively, cross-builds the game and its tests, runs the
# tests under Wine and makes the NSIS installer and a zip.
#   scripts/windows.sh [--no-tests]
# Settings: KRATERFAHRT_WINDOWS_CACHE (where the MinGW Qt is kept, default
# ~/.cache/kraterfahrt-windows).
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
run_tests=1
[ "${1:-}" = --no-tests ] && run_tests=0

cache=${KRATERFAHRT_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kraterfahrt-windows}
toolchain=$top/cmake/windows/mingw-w64-x86_64.cmake
qt_patch=$top/scripts/windows/qt6-base-directwrite-needs-direct2d.patch
jobs=$(nproc)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

step() { echo "== $* ($(date -u +%T))"; }

install_packages() {
    # The sound test plays through Wine's PulseAudio driver into a null sink.
    local packages=(g++-mingw-w64-x86-64-posix nsis wine wine64 dpkg-dev patch xz-utils pulseaudio pulseaudio-utils)
    local missing=() package
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    step "installing ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -qq -o DPkg::Lock::Timeout=600
    # Set after sudo, whose env_reset would drop it when set before.
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}"
}

# The MinGW Qt is built from the same source version as the native Qt whose
# tools (moc, rcc, uic) it borrows.  The cache key covers everything that
# shapes the result, so a changed patch or option builds afresh.
qt_configure=(
    -release -shared -xplatform win32-g++
    -device-option CROSS_COMPILE=x86_64-w64-mingw32-
    -qt-host-path /usr
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-pkg-config -no-vulkan -no-direct2d
    -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
    -no-libjpeg -gif -ico
    -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-zstd
    # Debian's source leaves out src/3rdparty/wintab.
    -no-feature-tabletevent
)
find_qt() {
    qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    local key
    key=$( { echo "$qt_version"; echo "${qt_configure[*]}"; cat "$qt_patch" "$toolchain"; } \
           | sha256sum | cut -c1-12)
    qt_key=$key
    qt_prefix=$cache/qt-$key
}

build_qt() {
    find_qt
    if [ -f "$qt_prefix/.complete" ]; then
        echo "MinGW Qt $qt_version: reusing $qt_prefix"
        return
    fi
    step "building MinGW Qt $qt_version into $qt_prefix (about half an hour on 2 cores)"
    local work=$cache/work-$qt_key
    rm -rf "$work" "$qt_prefix"
    mkdir -p "$work/lists/partial"
    # A private source list: the machine's apt sources stay as they are.
    cat > "$work/sources.list" <<LIST
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
LIST
    local apt_private=(-o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts=/dev/null
                       -o Dir::State::Lists="$work/lists" -o APT::Sandbox::User=root)
    (cd "$work" && apt-get "${apt_private[@]}" update -qq \
                && apt-get "${apt_private[@]}" source -qq "qt6-base=$qt_version")
    local src
    src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
    patch -d "$src" -p1 --forward < "$qt_patch"
    # The toolchain file is copied beside the Qt it builds: Qt's own
    # toolchain file refers to it, and the cache may outlive this tree.
    mkdir -p "$qt_prefix"
    cp "$toolchain" "$qt_prefix/mingw-w64-x86_64.cmake"
    mkdir -p "$work/build"
    (cd "$work/build" && "$src/configure" -prefix "$qt_prefix" "${qt_configure[@]}" -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/mingw-w64-x86_64.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
    cmake --build "$work/build" --parallel "$jobs"
    cmake --install "$work/build"
    touch "$qt_prefix/.complete"
    rm -rf "$work"
}

native_build() {
    step "native build (the generators)"
    scripts/setup.sh build
}

cross_build() {
    step "Windows build"
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Qt's toolchain file loads ours (copied beside the Qt) and adds the Qt.
    # CTest runs each test through wine.sh, which hands it the test's QT_*
    # settings (the offscreen platform among them).
    cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$top/scripts/windows/wine.sh" \
        -DKRATERFAHRT_NATIVE_BUILD="$top/build" -DKRATERFAHRT_BENCH=OFF "${launcher[@]}"
    cmake --build build-windows --parallel "$jobs"
}

# Wine gets a prefix of its own in the build tree and no display of the
# machine's: the tests and the installer run in a private X server.
export WINEPREFIX=$top/build-windows/wine WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko: Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="

wine_tests() {
    step "tests under Wine"
    scripts/windows/in-wine.sh ctest --test-dir build-windows --output-on-failure --timeout 300
}

package() {
    step "installer and zip"
    (cd build-windows && cpack)
    ls -l build-windows/Kraterfahrt-*-win64.exe build-windows/Kraterfahrt-*-win64.zip
}

install_packages
native_build
build_qt
[ "${1:-}" = --qt-only ] && exit 0
cross_build
package
if [ "$run_tests" = 1 ]; then
    wine_tests
    step "the installer played through under Wine"
    scripts/windows/in-wine.sh scripts/windows/e2e.sh
fi
step "done"
