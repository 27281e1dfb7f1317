#!/usr/bin/env bash
# Installs the Windows game silently under Wine, plays it from another
# directory through its Start-menu entry, opens its help where no PDF viewer
# is, and uninstalls it. Runs inside scripts/windows/in-wine.sh, after
# scripts/windows.sh has built the installer and the native tests.
set -euo pipefail
cd "$(dirname "$0")/../.."
top=$PWD
shots=$top/build-windows/screenshots
mkdir -p "$shots"

fail() { echo "e2e: $*" >&2; import -window root "$shots/failure.png" 2>/dev/null || true; exit 1; }

# Waits up to 60 s for a condition (a command) to hold; the installer and
# the uninstaller do their work in an order of their own, the uninstaller in
# a copy of itself after it has returned.
eventually() {
    for _ in $(seq 300); do "$@" && return 0; sleep 0.2; done
    return 1
}
installed_files=(Kraterfahrt.exe Qt6Widgets.dll platforms/qwindows.dll Mars.png Programmhilfe.pdf ProgramHelp.pdf
                 fonts/KaushanScript-Regular.otf translations/qtbase_de.qm Uninstall.exe)
start_menu_entry() { find "$WINEPREFIX/drive_c" -path '*/Start Menu/Programs/Kraterfahrt/Kraterfahrt.lnk' | head -n1; }
all_installed() {
    local file
    for file in "${installed_files[@]}"; do [ -f "$program_dir/$file" ] || return 1; done
    [ -n "$(start_menu_entry)" ]
}
# What is left of the program, its folder aside.
left_over() { find "$program_dir" -type f 2>/dev/null; }
all_gone() { [ -z "$(left_over)" ] && [ ! -e "$shortcut" ]; }

# A first install: no choices kept from the tests (the game's store is the
# registry), so that the game plays with its defaults, sound on among them.
wine reg delete 'HKCU\Software\Kraterfahrt' /f >/dev/null 2>&1 || true

installer=$(ls "$top"/build-windows/Kraterfahrt-*-win64.exe | head -n1)
program_dir="$WINEPREFIX/drive_c/Program Files/Kraterfahrt"
wine "$installer" /S || fail "the installer ended with exit code $?"
if ! eventually all_installed; then
    for file in "${installed_files[@]}"; do
        [ -f "$program_dir/$file" ] || fail "the installer did not install $file"
    done
    fail "no Start-menu entry"
fi
shortcut=$(start_menu_entry)
echo "installed: $program_dir; Start-menu entry: ${shortcut#"$WINEPREFIX"/}"

# The native end-to-end test plays the game in this X server; the game is the
# installed one, started through its Start-menu entry from another directory.
elsewhere=$(mktemp -d)
trap 'rm -rf "$elsewhere"' EXIT
launcher=$elsewhere/kraterfahrt
# Whoever starts it, the game starts here, away from its data: the entry
# must give it its folder. Wine's "start /wait" waits for a shortcut's
# program but ends with 0 whatever the program's exit code; run-shortcut.exe
# starts it as the Start menu does and ends with its code, so that a game
# that crashes or aborts fails whoever runs it.
run_shortcut=$top/build-windows/run-shortcut.exe
x86_64-w64-mingw32-gcc-posix -O2 -Wall -municode -o "$run_shortcut" "$top/scripts/windows/run-shortcut.c" \
    -lole32 -luuid
cat > "$launcher" <<LAUNCHER
#!/bin/sh
unset QT_QPA_PLATFORM
cd "$elsewhere" && exec "$top/scripts/windows/wine.sh" "$run_shortcut" '$(winepath -w "$shortcut")'
LAUNCHER
chmod +x "$launcher"
# The flights are heard, too: the installed game plays through Wine's
# PulseAudio driver into a null sink, whose recording must hold the engine
# and the verdicts' sounds (a full-scale sample is 32767).
flights() {
    local lang level
    # Windows has no C locale: Wine gives a program started under it
    # English. The game speaks the language of the desktop it runs on.
    for lang in de_DE.UTF-8 en_US.UTF-8; do
        (cd "$elsewhere" && LANG=$lang LC_ALL=$lang QT_QPA_PLATFORM=xcb \
            KRATERFAHRT_PROGRAM="$launcher" KRATERFAHRT_RUN_DIR="$program_dir" \
            "$top/build/tests/tst_e2e" touchdownVerdictIsShown) || { echo "e2e: the flight under $lang"; return 1; }
    done
    level=$(od -An -v -t d2 -w2 "$KRATERFAHRT_SINK_RECORDING" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v }
                                                                    END { print m + 0 }')
    echo "e2e: the flights' loudest sample: $level"
    [ "$level" -gt 3000 ] || { echo "e2e: the flights were not heard"; return 1; }
}
export elsewhere launcher program_dir top
export -f flights
"$top/tests/desktop/null_sink.sh" bash -c flights || fail "the flights"

# Positions in the main menu's layout (src/Unit3.form), in logical pixels.
planet_list="659 165"; starten="659 111"; hilfe="600 212"; beenden="719 213"

window_of() {  # title: waits for a visible window with that title, prints its id
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) || true
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.2
    done
    fail "no window titled $1"
}

click() {  # window scale x y
    xdotool windowraise "$1" mousemove --window "$1" $(($3 * $2)) $(($4 * $2)) click 1
    sleep 0.5
}

# Screenshots of the menu and a flight, at scale 1 and 2; then Hilfe, which
# finds no PDF viewer here: the game must neither hang nor crash, and Beenden
# still ends it.
for scale in 1 2; do
    QT_SCALE_FACTOR=$scale LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 "$launcher" &
    game=$!
    menu=$(window_of '^Hauptmenü$')
    sleep 1
    import -window "$menu" "$shots/menu-scale$scale.png"
    click "$menu" $scale $planet_list
    xdotool type --delay 60 Mars; sleep 0.3; xdotool key Return; sleep 0.3
    click "$menu" $scale $starten
    simulation=$(window_of '^Mars-landungssimulation$')
    sleep 2
    import -window "$simulation" "$shots/flight-scale$scale.png"
    xdotool windowunmap "$simulation" 2>/dev/null || true
    click "$menu" $scale $hilfe
    sleep 5
    kill -0 $game 2>/dev/null || fail "the game ended after Hilfe"
    # The whole screen, trimmed to what is on it: a message Wine or the game
    # shows about the help would be beside the menu.
    import -window root -trim +repage "$shots/hilfe-scale$scale.png"
    menu=$(window_of '^Hauptmenü$')
    click "$menu" $scale $beenden
    for _ in $(seq 50); do kill -0 $game 2>/dev/null || break; sleep 0.2; done
    kill -0 $game 2>/dev/null && fail "the game still runs 10 s after Beenden (Hilfe hung it)"
    wait $game || fail "the game ended with exit code $? after Hilfe"
done
echo "screenshots: $shots"

wine "$program_dir/Uninstall.exe" /S || fail "the uninstaller ended with exit code $?"
if ! eventually all_gone; then
    [ -z "$(left_over)" ] || fail "the uninstaller left $(left_over | sed "s|^$program_dir/||" | tr '\n' ' ')"
    fail "the uninstaller left the Start-menu entry"
fi
echo "e2e: installed, flown, Hilfe survived, uninstalled"
