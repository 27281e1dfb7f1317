#!/usr/bin/env bash
# Runs a Windows program under Wine as CTest and the scripts expect a program
# to run: with the caller's Qt settings, its output on our stdout, and done
# when the program is done.
#   scripts/windows/wine.sh program.exe [arguments...]
set -euo pipefail

# Wine gives a console program no console window, so Qt would send its log
# and the test output to the debugger instead of stderr and stdout.
export QT_ASSUME_STDERR_HAS_CONSOLE=${QT_ASSUME_STDERR_HAS_CONSOLE:-1}
# Wine hands a Windows program none of the caller's QT_* variables, which are
# meant for the machine's own Qt; it passes WINEQT_* ones on without the
# prefix. Without this the tests would run on the Windows platform instead of
# the offscreen one, and QT_SCALE_FACTOR would never reach the game.
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)

# A program that needs Wine's desktop process starts it, and the desktop
# inherits the program's output; it lives on while any program uses the
# desktop, so a caller reading a pipe (CTest running tests side by side)
# would wait for all of them. The output goes through a file instead, which
# the desktop may keep open as long as it likes.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
wine "$@" >"$out" 2>&1 &
program=$!
tail -n +1 -f --pid=$program "$out"
wait $program
