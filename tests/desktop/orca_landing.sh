#!/bin/bash
# Flights flown by keys alone with the real screen reader: Orca on a private
# session bus with the accessibility bus, speaking through speech-dispatcher
# into a voice that makes no sound, and what it says read back from its debug
# log. Run it under dbus-run-session:
#   orca_landing.sh <game> <run directory> <work directory> [en | flight...]
# A flight is body:mode[:check...] (tests/desktop/orca_flight.py); without any, the
# four of the test command: a soft landing on the Moon by ear, Mars on the
# parachute with the read-outs, a crash at speed, a landing asked every 2 s.
# In English (en, on an American desktop) the descent is not flown by ear:
# the console's "win" ends it once the first call-out is heard, which is
# all that English adds and a tenth of the time.
set -u
game=$1 rundir=$2 work=$3
shift 3
language=de
[ "${1:-}" = en ] && language=en && shift
flights=("$@")
ci_flights=(Mond:ohr:leer:hilfe:zurueck Mars:anzeigen:konsole Mond:absturz:f1 Mars:fragen)
rm -rf "$work" && mkdir -p "$work/home"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/run
# Where the report offers to save its record.
mkdir -p "$HOME/Documents"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
# What the game says, in the words and numbers of the desktop's language.
declare -A say
if [ "$language" = en ]; then
    export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 LANGUAGE=en
    say=([menu]="Main menu" [quit]="Quit" [start]="Start simulation" [help]="Help" [bodies]="Celestial body"
         [moon]="Moon" [window]="Mars landing simulation" [throttle]="Throttle 0.%s" [full]="Throttle 1.0"
         [command]="Command" [enter]="Enter" [accepted]="Command accepted!" [verdict]="The lander "
         [safe]="The lander landed safely." [mark]="Altitude: 40,000 m")
else
    export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LANGUAGE=de
    say=([menu]="Hauptmenü" [quit]="Beenden")
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
log=$work/orca.log
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done; }
trap cleanup EXIT
fail() {
    exec >&2
    echo "FAIL: $*"
    echo "--- spoken:"
    grep -a "SPEECH OUTPUT:" "$log" | sed 's/.*SPEECH OUTPUT: //' | tail -40
    echo "--- the game:"
    tail -5 "$work/game.out"
    exit 1
}

# An X server of its own, on a display number that the server itself finds
# free (xvfb-run's search for one races with other X servers starting).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3> "$work/display" 2> "$work/xvfb.out" & pids+=($!)
for i in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.out" >&2; echo "FAIL: no X server" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")

/usr/libexec/at-spi-bus-launcher --launch-immediately & pids+=($!)
# What a desktop does when its user turns the screen reader on, before Orca
# starts (Orca takes a change of it while running as its cue to quit); the
# game asks once when it starts.
# The launcher may take a while to come up on a busy machine; the setting is
# read back, as the game reads it.
status() {
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties."$@" 2>/dev/null
}
for i in $(seq 600); do
    status Set org.a11y.Status ScreenReaderEnabled '<true>' > /dev/null &&
        status Get org.a11y.Status ScreenReaderEnabled | grep -q true && break
    sleep 0.1
done
status Get org.a11y.Status ScreenReaderEnabled | grep -q true ||
    { echo "FAIL: the accessibility bus does not say that a screen reader runs" >&2; exit 1; }
# No sound card here: speech-dispatcher's generic module with a voice that
# runs no synthesizer, and whatever sound there is goes to libao's null
# driver.
echo "default_driver=null" > "$HOME/.libao"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
printf 'GenericExecuteSynth "true"\nAddVoice "de" "MALE1" "de"\nAddVoice "en" "MALE1" "en"\n' \
    > "$XDG_CONFIG_HOME/speech-dispatcher/modules/stumm.conf"
printf 'AddModule "stumm" "sd_generic" "stumm.conf"\nDefaultModule stumm\nDefaultLanguage "de"\nAudioOutputMethod "libao"\n' \
    > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
# Orca will not start while any other Orca of the same user runs, in any
# session: it asks pgrep, and other tests on the machine may run theirs.
# This one has a session of its own, so here the answer is none.
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 1\n' > "$work/bin/pgrep"
chmod +x "$work/bin/pgrep"
# Orca opens its debug log with a block's buffer, so that a line it has
# spoken may reach the file only many lines later; opened with a buffer of
# one line, each line is there as soon as it is said.
PATH=$work/bin:$PATH /usr/bin/python3 -c '
import builtins, runpy, sys
log = sys.argv[1]
plain_open = builtins.open
def open_line_by_line(file, mode="r", *args, **kwargs):
    if file == log:
        return plain_open(file, mode, buffering=1)
    return plain_open(file, mode, *args, **kwargs)
builtins.open = open_line_by_line
sys.argv = ["orca", "--debug-file=" + log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
' "$log" > "$work/orca.out" 2>&1 & pids+=($!)

# Lines spoken since the last mark, without Orca's decoration.
# A mark is a byte offset: Orca may be amid a line when the mark is taken.
mark=0
spoken() { tail -c +$((mark + 1)) "$log" 2>/dev/null | grep -a "SPEECH OUTPUT:" | sed "s/.*SPEECH OUTPUT: '//; s/'[ ]*{.*//"; }
since_now() { mark=$(stat -c %s "$log" 2>/dev/null || echo 0); }
listen() {  # pattern, seconds
    local end=$((SECONDS + $2))
    while ((SECONDS < end)); do
        if spoken | grep -aq -- "$1"; then
            echo "heard: $(spoken | grep -a -m1 -- "$1")"
            return 0
        fi
        sleep 0.1
    done
    return 1
}
hear() { listen "$@" || fail "did not hear \"$1\" within $2 s"; }
# A key, and what it makes the game say: Qt hands each key to Orca and waits
# for its verdict, so the next key waits for this one's answer.
press() {  # key, pattern, seconds
    since_now; xdotool key "$1"; hear "$2" "${3:-30}"
}

hear "Bildschirmleser an\|Screen reader on" 60
# Orca says so before it starts to read the desktop's events.
for i in $(seq 300); do grep -aq "ORCA: Starting registry" "$log" && break; sleep 0.1; done
grep -aq "ORCA: Starting registry" "$log" || fail "Orca spoke its start but did not start to read events"
start_game() { (cd "$rundir" && exec "$game") >> "$work/game.out" 2>&1 & game_pid=$!; pids+=($game_pid); }
# Starts the game and waits until Orca has its main menu and the menu's
# first focus.
game_ready() {
    since_now
    start_game
    if ! listen "${say[menu]}" 30; then
        # Seen once on a busy machine: the game ran, and the screen reader
        # never learnt of it. What the accessibility bus knew, then once more.
        echo "the game was not heard within 30 s; the accessibility bus knew:"
        a11y=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress |
            sed "s/^('//; s/',)\$//")
        gdbus call --address "$a11y" --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
            --method org.freedesktop.DBus.ListNames
        kill "$game_pid"
        wait "$game_pid" 2>/dev/null
        since_now
        start_game
        hear "${say[menu]}" 60
    fi
    # The first key waits until Orca has followed the window's first focus.
    focused() { tail -c +$((mark + 1)) "$log" | grep -aq "locusOfFocus from .* to \[push button | ${say[quit]}\]"; }
    for i in $(seq 200); do
        focused && break
        sleep 0.1
    done
    focused || fail "Orca did not follow the main menu's first focus to ${say[quit]}"
    # And until a key reaches Orca through the game, as each key later must:
    # a harmless one (Shift), whose name Orca echoes once it has it.
    local echoed=
    for i in 1 2 3 4 5; do
        since_now; xdotool key Shift_L
        listen "Umschalt\|[Ss]hift" 5 && echoed=1 && break
        echo "Orca did not echo Shift, try $i"
    done
    [ -n "$echoed" ] || fail "no key reached Orca through the game: Shift was never echoed"
}

# In English: Mars by keys from the menu to the first call-out, the A key's
# answer, and the console's "win".
english_flight() {
    game_ready
    press Tab "${say[start]}"
    press Tab "${say[help]}"
    press Tab "${say[bodies]}"
    press Down "${say[moon]}"
    press Down "Mars"
    press shift+Tab "${say[help]}"
    press shift+Tab "${say[start]}"
    press space "${say[window]}"
    # shellcheck disable=SC2059
    for s in 2 3 4 5 6 7 8 9; do press plus "$(printf "${say[throttle]}" $s)"; done
    press plus "${say[full]}"
    press s "Start"
    hear "${say[mark]}" 60
    press a "Altitude: [0-9,]*\.[0-9][0-9] m, Speed: [0-9,]*\.[0-9][0-9] m/s, Fuel: [0-9,]* l, Time: [0-9,]*\.[0-9] s"
    since_now; xdotool key shift+Tab; hear "Mars" 30
    press space "${say[command]}"
    focused=
    for i in $(seq 300); do
        tail -c +$((mark + 1)) "$log" | grep -aq "locusOfFocus from .* to \[text | ${say[command]}\]" && focused=1 && break
        sleep 0.1
    done
    [ -n "$focused" ] || fail "the console's input did not get the focus"
    xdotool type --delay 100 win
    press Tab "${say[enter]}"
    press space "${say[accepted]}"
    hear "${say[verdict]}" 150
    spoken | grep -a "${say[safe]}" > /dev/null || fail "the landing was not safe"
    echo "landed safely in English; $(grep -ac 'SPEECH OUTPUT' "$log") lines spoken in $SECONDS s"
}
if [ "$language" = en ]; then
    english_flight
    exit 0
fi

# Each flight in a game of its own, from its main menu to its saved record:
# tests/desktop/orca_flight.py, which prints what it measured.
[ ${#flights[@]} -gt 0 ] || flights=("${ci_flights[@]}")
for flight in "${flights[@]}"; do
    game_ready
    start=$SECONDS
    /usr/bin/python3 -u "$(dirname "$0")/orca_flight.py" "$log" "$work" "$flight" | tee -a "$work/flights.jsonl"
    [ "${PIPESTATUS[0]}" -eq 0 ] || fail "the flight $flight"
    echo "flight $flight took $((SECONDS - start)) s"
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null
done
echo "all flown; $(grep -ac 'SPEECH OUTPUT' "$log") lines spoken in $SECONDS s"
