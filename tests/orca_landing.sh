#!/bin/bash
# A landing on Mars flown by keys alone with the real screen reader: Orca
# on a private session bus with the accessibility bus, speaking into
# speech-dispatcher with no sound, and what it says read from its debug
# log. Runs under xvfb-run inside dbus-run-session.
#   orca_landing.sh <game> <run directory> <work directory>
set -uo pipefail
game=$1 rundir=$2 work=$3
rm -rf "$work" && mkdir -p "$work/home"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
log=$work/orca.log
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done; }
trap cleanup EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately & pids+=($!)
# No sound card: speech-dispatcher's dummy output takes the speech.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
printf 'AddModule "dummy" "sd_dummy" "dummy.conf"\nDefaultModule dummy\nAudioOutputMethod "libao"\n' \
    > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
orca --debug-file="$log" --replace > "$work/orca.out" 2>&1 & pids+=($!)

# Orca's log, read line by line from where the last look ended.
mark=1
spoken() { tail -n +"$mark" "$log" 2>/dev/null | grep -a "SPEECH OUTPUT:"; }
since_now() { mark=$(( $(wc -l < "$log" 2>/dev/null || echo 0) + 1 )); }
hear() {  # pattern, seconds
    local end=$((SECONDS + $2))
    while ((SECONDS < end)); do
        if spoken | grep -aq -- "$1"; then
            echo "heard: $(spoken | grep -a -m1 -- "$1" | sed 's/.*SPEECH OUTPUT: //')"
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: did not hear \"$1\" within $2 s"; exit 1
}
# One key at a time: Qt hands each to Orca and waits for its word on it.
key() { for k; do xdotool key --clearmodifiers "$k"; sleep 0.3; done; }
# The number in the last thing said that matches "Label: 1.234,56".
said_number() {  # label
    spoken | grep -ao "$1: -\?[0-9.]*,[0-9]*" | tail -1 | sed "s/$1: //; s/\.//g; s/,.*//"
}

hear "Screen reader on\|Bildschirmleser an" 30
cd "$rundir" && "$game" > "$work/game.out" 2>&1 & pids+=($!)
hear "Hauptmenü" 90

# The body list is the fourth stop; Down twice: Mond, then Mars.
since_now; key Tab Tab Tab; hear "Himmelskörper" 10
since_now; key Down; hear "Mond" 10
since_now; key Down; hear "Mars" 10
# Back to "Starten" and press it: the flight window opens.
sleep 1
since_now; key shift+Tab; sleep 0.5; key shift+Tab; hear "Starten" 20
since_now; key space; hear "Mars-landungssimulation" 15

# Full throttle, then Start.
for i in $(seq 19); do xdotool key plus; sleep 0.15; done
since_now; key s; hear "Start" 10
start=$SECONDS

# The free fall at 1000 m/s and more; the full burn stops it in about
# 2100 m, so it begins near 2600 m.
sleep 40
while :; do
    since_now; key h; hear "Höhe: " 5 > /dev/null
    h=$(said_number "Höhe")
    ((h < 2700)) && break
    ((SECONDS - start > 70)) && { echo "FAIL: still at $h m"; exit 1; }
    sleep 0.15
done
since_now; key d; hear "Düsenschub an" 5
while :; do
    since_now; key g; hear "Geschw.: " 5 > /dev/null
    v=$(said_number "Geschw.")
    ((v < 95)) && break
    sleep 0.1
done
since_now; key d f; hear "Fallschirm ausgefahren" 10
echo "burn ended at $v m/s"
hear "Höhe: [0-9]00 m" 30
hear "Die Raumfähre ist sicher gelandet." 60

# The console, by keyboard: the body picture is the last tab stop.
since_now; key shift+Tab; hear "Mars" 10
since_now; key space; hear "Kommando" 10
xdotool type --delay 50 fuel
since_now; key Tab space; hear "Kommando akzeptiert!" 10
echo "landed safely; $(grep -ac 'SPEECH OUTPUT' "$log") lines spoken"
