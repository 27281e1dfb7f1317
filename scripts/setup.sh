#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, then configures and builds
# everything, or only the targets named.
#   scripts/setup.sh [--target NAME]... [build-dir] [extra cmake arguments...]
# Safe to run again: installed packages and an existing build are reused.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=()
while [ "${1:-}" = --target ]; do
    targets+=(--target "$2")
    shift 2
done

# Qt's translation tools (the CMake functions, and lupdate and lrelease,
# which the first does not pull in) build the catalogues; Qt's own catalogues
# give its dialogs the game's language. Qt's private headers reach the Wayland connection under Qt's platform
# plugin (src/vcl/os/ActivationWayland.cpp) and switch on accessibility in the
# tests; wayland-scanner makes the code of the activation protocol. Qt's own
# texts (file dialogs, message boxes) come in German from Qt's catalogues.
packages=(
    build-essential cmake ninja-build pkg-config dpkg-dev
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libgif-dev libfontconfig-dev qt6-multimedia-dev
    qt6-base-private-dev libwayland-dev libwayland-bin wayland-protocols
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    locales xdg-utils
)
# The faces the layouts name, from the font table's package column.
mapfile -t font_packages < <(grep -v '^#' src/fonts.txt | cut -f3 | sort -u)
packages+=("${font_packages[@]}")
# What only the tests use: X servers and Wayland compositors (weston, GNOME's
# Mutter with Python's D-Bus binding to drive its input) to play in, a
# window manager, the package's checkers, GLib's launcher of desktop
# entries, a sound server to listen to the game through, and the screen
# reader Orca with its speech server, the accessibility bus and a session
# bus of its own.
if [ ${#targets[@]} -eq 0 ]; then
    packages+=(xvfb xauth xdotool x11-utils imagemagick desktop-file-utils appstream file lintian
               weston qt6-wayland openbox wmctrl libglib2.0-bin procps
               mutter dbus-daemon python3-dbus
               pulseaudio pulseaudio-utils
               orca speech-dispatcher at-spi2-core)
    # The desktops' own compositors, headless: KWin with the protocol and
    # library its test's pointer is built from, and sway with a keyboard
    # tool and a reader of its window tree.
    packages+=(kwin-wayland plasma-wayland-protocols sway wtype jq)
fi
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq -o DPkg::Lock::Timeout=600
    # sudo's env_reset would drop a variable set before it; and another
    # install running beside this one is waited for, not failed on.
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 \
        --no-install-recommends "${missing[@]}"
fi

# The tests also run under a German and an American locale.
for wanted in de_DE en_US; do
    locale -a 2>/dev/null | grep -qi "^$wanted\.utf-\?8\$" && continue
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" sed -i "s/^# *\($wanted.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    grep -q "^$wanted.UTF-8 UTF-8" /etc/locale.gen || echo "$wanted.UTF-8 UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo_cmd[@]}" locale-gen >/dev/null
done

build_dir=${1:-build}
shift || true
cmake -S . -B "$build_dir" -G Ninja "$@"
cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"
