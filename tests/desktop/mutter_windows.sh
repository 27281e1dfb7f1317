#!/usr/bin/env bash
# On GNOME's compositor (Mutter, native Wayland), the game starts and draws, maximize and full-screen requests leave its windows alive at their size, Starten brings the simulation window over the console, and a click on the body picture brings the console back over it: as Mutter itself sees its stack and its focus.
#   mutter_windows.sh <program> <run-dir> [rounds]
# Runs in a D-Bus session of its own (dbus-run-session): Mutter's
# RemoteDesktop interface there gives the pointer and the keys. Each round is
# one Starten and one click on the body picture.
set -euo pipefail
program=$1 run_dir=$2 rounds=${3:-3}

source "$(dirname "$0")/layout.sh"
source "$(dirname "$0")/wayland_log.sh"
# Outer sizes (Qt's own frame on Wayland: 3 px at the sides and the bottom,
# a 30 px title bar) by which Mutter's log tells the windows apart.
frame_left=3 frame_top=30
outer() { local w=${1%x*} h=${1#*x}; echo "$((w + 2 * frame_left))x$((h + frame_top + frame_left))"; }
menu_client=$(client_size Unit3) simulation_client=$(client_size Unit1) console_client=$(client_size Unit2)
menu_size=$(outer "$menu_client") simulation_size=$(outer "$simulation_client") console_size=$(outer "$console_client")

source "$(dirname "$0")/session.sh"
mutter_pid= input_pid=
stopped_at_exit game_pid input_pid mutter_pid
failure_report() {
    echo "--- Mutter's stack and focus (last lines)"
    grep -E 'STACK:   [0-9]|Focus -->|due to' "$work/mutter.log" | tail -n 12 || true
    echo "--- game log (last lines)"
    tail -n 10 "$work/game.log" || true
    mkdir -p "$PWD/mutter_windows_failure"
    cp "$work/mutter.log" "$work/game.log" "$PWD/mutter_windows_failure/" &&
        echo "logs saved in $PWD/mutter_windows_failure"
}

# Mutter, the game and the settings they keep stay inside the work directory.
private_desktop
export WAYLAND_DISPLAY=kraterfahrt-test
# GNOME binds no key to full screen; this desktop binds one.
export GSETTINGS_BACKEND=keyfile
mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
printf '[org/gnome/desktop/wm/keybindings]\ntoggle-fullscreen=[%s]\n' "'<Super>f'" \
    >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"

MUTTER_DEBUG=focus,stack,placement,geometry,window-state,keybindings \
    mutter --headless --wayland --no-x11 --virtual-monitor 1600x1100 --wayland-display="$WAYLAND_DISPLAY" \
    >"$work/mutter.log" 2>&1 &
mutter_pid=$!

# Polls a condition every 0.1 s for at most $1 seconds, or until the game
# has ended.
within() {
    local tenths=$(($1 * 10))
    shift
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        [ -z "$game_pid" ] || kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    "$@"
}
socket_there() { [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; }
within 10 socket_there || fail "Mutter did not start: $(tail -n 5 "$work/mutter.log")"

# One RemoteDesktop session for the whole test: Mutter ends a session when
# the D-Bus client that made it goes.
coproc input {
    exec /usr/bin/python3 -u -c '
import sys, dbus
bus = dbus.SessionBus()
name = "org.gnome.Mutter.RemoteDesktop"
path = bus.get_object(name, "/org/gnome/Mutter/RemoteDesktop").CreateSession(dbus_interface=name)
session = dbus.Interface(bus.get_object(name, path), name + ".Session")
session.Start()
print("ready")
for line in sys.stdin:
    verb, *args = line.split()
    if verb == "move":
        session.NotifyPointerMotionRelative(float(args[0]), float(args[1]))
    elif verb == "button":
        session.NotifyPointerButton(272, args[0] == "down")
    elif verb == "wheel":
        session.NotifyPointerAxisDiscrete(0, int(args[0]))
    elif verb == "key":
        session.NotifyKeyboardKeysym(int(args[0], 0), args[1] == "down")
    print("done")
'
}
input_pid=$input_PID
send() {
    local answer
    echo "$*" >&"${input[1]}"
    read -r answer <&"${input[0]}" && [ "$answer" = done ] || fail "Mutter's RemoteDesktop refused: $*"
}
read -r ready <&"${input[0]}" && [ "$ready" = ready ] || fail "no RemoteDesktop session"

# Where the compositor last told the game its pointer is, within the game's
# surface under it.
pointer_local() {
    grep -oE 'wl_pointer@[0-9]+\.(enter\([0-9]+, wl_surface@[0-9]+, |motion\([0-9]+, )[0-9.-]+, [0-9.-]+' "$work/game.log" |
        tail -n 1 | awk -F', ' '{ printf "%d %d\n", $(NF - 1), $NF }'
}
pointer_at() { [ "$(pointer_local)" = "$1 $2" ]; }
# To a point of a window, as Qt's surface has it (its frame included).
# Relative moves only (absolute ones need a screen cast): into the top-left
# corner first, then to the spot. Mutter drops a motion now and then, the
# first ones of its new virtual pointer above all: until the game hears
# that the pointer is there.
pointer_in() {
    local x y
    read -r x y <<<"$(place_of "$1")"
    for _ in 1 2 3 4 5; do
        send move -5000 -5000
        send move $((x + $2)) $((y + $3))
        within 1 pointer_at "$2" "$3" && return 0
    done
    fail "the pointer did not get to $2,$3 in window $1: it is at $(pointer_local)"
}
# A click where the pointer is, its press and its release each heard by the
# game; $1 says where, in a failure. A press on Qt's title bar hands the
# pointer to Mutter's move, which takes the release.
asked_to_move() { grep -q -- '-> xdg_toplevel@[0-9]*\.move(' < <(tail -c +$(($1 + 1)) "$game_log"); }
released_or_moving() { releases_heard "$1" 1 || asked_to_move "$1"; }
click_here() {
    local mark
    mark=$(log_mark)
    send button down
    heard_within presses_heard "$mark" 1 || fail "the game did not hear the button's press $1: $(what_was_heard "$mark")"
    send button up
    heard_within released_or_moving "$mark" ||
        fail "the game heard the button's press $1, but not its release: $(what_was_heard "$mark")"
}
# A click at a point of a window's client area.
click_in() {
    pointer_in "$1" $((frame_left + $2)) $((frame_top + $3))
    click_here "at $2,$3 in window $1"
}
# Drags a window by Qt's title bar, as a hand does: Qt asks Mutter to move
# it once it has the press, and Mutter then follows the pointer until the
# release; the drag ends when Mutter has put the window somewhere new.
moved_from() { [ "$(place_of "$1")" != "$2" ]; }
drag() {
    local mark before
    before=$(place_of "$1")
    pointer_in "$1" 60 15
    mark=$(log_mark)
    send button down
    heard_within presses_heard "$mark" 1 || fail "the game did not hear the press on the title bar of $1: $(what_was_heard "$mark")"
    within 5 asked_to_move "$mark" || fail "the game did not ask Mutter to move $1 when its title bar was pressed"
    for _ in 1 2 3; do
        send move $(($2 / 4)) $(($3 / 4))
        sleep 0.05
    done
    send move $(($2 - 3 * ($2 / 4))) $(($3 - 3 * ($3 / 4)))
    send button up
    within 5 moved_from "$1" "$before" || true
}
keys() {
    local key
    for key in "$@"; do send key "$key" down; done
    for key in "$@"; do send key "$key" up; done
}

log() { cat "$work/mutter.log"; }
# Mutter's name (W0, W1, ...) for the game's window of this outer size.
window_of() { log | sed -n "s/.*Constraining \(W[0-9]*\) in move from .* to [0-9-]*,[0-9-]* $1\$/\1/p" | head -n 1; }
# "x y" where Mutter last put it (its first placing, or a move).
place_of() {
    log | awk -v w="$1" '/PLACEMENT: Placing window|GEOMETRY: Constraining W/ { sub(/ in move.*/, ""); current = $NF }
        current == w && /after constrain_partially_onscreen/ {
            split($0, a, "current is "); split(a[2], b, /[ ,+]/); where = b[1] " " b[2] }
        END { print where }'
}
# The outer size Mutter last gave it.
size_of() { log | sed -n "s/.*Constraining $1 in move from .* to [0-9-]*,[0-9-]* \([0-9]*x[0-9]*\)\$/\1/p" | tail -n 1; }
focused() { log | sed -n 's/.*FOCUS: \* Focus --> //p' | tail -n 1; }
# Mutter's stack, bottom to top, as it last synced it.
stack() { log | awk '/STACK: Bottom to top:/ { n = 0; delete s } / STACK:   [0-9]+:[0-9]+ - / { s[++n] = $NF }
        END { for (i = 1; i <= n; i++) printf "%s ", s[i]; print "" }'; }
# Whether Mutter stacks $1 above $2.
above() { stack | awk -v upper="$1" -v lower="$2" '{ for (i = 1; i <= NF; i++) at[$i] = i }
        END { exit !(upper in at && lower in at && at[upper] > at[lower]) }'; }
has_focus() { [ "$(focused)" = "$1" ]; }
on_top() { above "$1" "$2" && [ "$(focused)" = "$1" ]; }
known() { [ -n "$(window_of "$1")" ]; }
# grep reads the log itself: a pipe into grep -q, which stops at the first
# match, may end the writer by a broken pipe and so the whole pipeline false.
placed() { grep -q "PLACEMENT: Placing window $1\$" "$work/mutter.log"; }

(cd "$run_dir" && QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client exec "$program") >"$work/game.log" 2>&1 &
game_pid=$!

# Mutter places a window once it has drawn its first frame.
within 20 known $menu_size || fail "no main menu on Mutter"
menu=$(window_of $menu_size)
within 10 placed "$menu" || fail "the main menu was never drawn"
alive || fail "the game ended on start"

# Mars from the list by the wheel over it, Mond first (the pointer only:
# Mutter's headless seat has no keyboard for its clients), then Starten.
read -r list_x list_y <<<"$(element_middle Unit3 PlanetenAuswahl)"
pointer_in "$menu" $((frame_left + list_x)) $((frame_top + list_y))
mark=$(log_mark)
send wheel 1
send wheel 1
heard_within wheel_heard "$mark" 2 || fail "the game did not hear the wheel turn twice on the list: $(what_was_heard "$mark")"
starten() { click_in "$menu" $(element_middle Unit3 Button2); }
starten
within 10 known $simulation_size || fail "Starten did not show the simulation window"
simulation=$(window_of $simulation_size)
within 10 placed "$simulation" || fail "the simulation window was never drawn"
within 5 on_top "$simulation" "$menu" || fail "Starten left the simulation window behind the main menu"

# Mutter puts the simulation window over the main menu: the bottom right
# corner of the screen leaves Starten free, and the console, once dragged
# to the left of the body picture, lies half over the simulation window.
move_to() {
    local x y
    for _ in 1 2 3; do
        read -r x y <<<"$(place_of "$1")"
        [ "$x $y" = "$2 $3" ] && return 0
        drag "$1" $(($2 - x)) $(($3 - y))
    done
    fail "could not drag $4 to $2,$3: it is at $x,$y"
}
move_to "$simulation" 590 488 "the simulation window"
picture() { click_in "$simulation" $(element_middle Unit1 PlanetAnzeige); }
picture
within 10 known $console_size || fail "the body picture did not open the console"
console=$(window_of $console_size)
within 10 placed "$console" || fail "the console was never drawn"
within 5 on_top "$console" "$simulation" || fail "the console did not come over the simulation window when opened"
move_to "$console" 420 640 "the console"

for round in $(seq "$rounds"); do
    starten
    within 5 on_top "$simulation" "$console" ||
        fail "round $round: Starten left the console over the simulation window (stack: $(stack); focus: $(focused))"
    picture
    within 5 on_top "$console" "$simulation" ||
        fail "round $round: the body picture left the console behind the simulation window (stack: $(stack); focus: $(focused))"
done
echo "Starten and the body picture brought their window to the front in $rounds of $rounds rounds"

# The size limits the game last told Mutter for a window.
limits_of() {
    log | awk -v w="$1" '$0 ~ "Window " w " sets (min|max) size" { n = split($0, f, " "); last[f[n - 4]] = f[n - 2] "x" f[n] }
        END { print last["min"], last["max"] }'
}
lifted() { log | grep -c "Window $1 sets max size 0 x 0" || true; }
handled() { log | grep -c "Running handler for $1\$" || true; }
# Whether a count ($1 of $2) has gone past $3.
grown() { [ "$("$1" "$2")" -gt "$3" ]; }
held() { alive && [ "$(size_of "$1")" = "$2" ] && [ "$(limits_of "$1")" = "$3 $3" ]; }
# Mutter's own keys ask to maximize and to fill the screen; the game's
# windows have one size, which Mutter honours by doing nothing. Qt's own
# frame still offers to maximize, and Mutter does: the game leaves that
# state again for its size.
sized_requests() {
    local window=$1 size=$2 client=$3 name=$4 binding before
    click_in "$window" 100 -15
    within 5 has_focus "$window" || fail "a click did not give the $name the focus"
    for binding in "maximize 0xffeb 0xff52" "toggle-fullscreen 0xffeb 0x66" "toggle-maximized 0xffe9 0xffc7"; do
        set -- $binding
        before=$(handled "$1")
        keys "${@:2}"
        within 5 grown handled "$1" "$before" || fail "Mutter did not take its key for $1"
        sleep 0.3
        held "$window" "$size" "$client" ||
            fail "the $name is not held at $size after Mutter's $1 (alive: $(alive && echo yes || echo no), size $(size_of "$window"), limits $(limits_of "$window"))"
    done
    before=$(lifted "$window")
    # Qt's frame: close, maximize, minimize from the right, 18 px wide, 5 apart.
    pointer_in "$window" $((${size%x*} - 40)) 13
    click_here "on the maximize button of the $name's frame"
    within 5 grown lifted "$window" "$before" || fail "the maximize button of the $name's frame did nothing"
    within 5 held "$window" "$size" "$client" ||
        fail "the $name is not held at $size after a maximize (alive: $(alive && echo yes || echo no), size $(size_of "$window"), limits $(limits_of "$window"))"
}
sized_requests "$simulation" "$simulation_size" "$simulation_client" "simulation window"
sized_requests "$menu" "$menu_size" "$menu_client" "main menu"
echo "maximize and full screen left both windows at their size"
