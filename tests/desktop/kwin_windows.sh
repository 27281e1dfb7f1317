#!/usr/bin/env bash
# Under KDE Plasma's compositor (KWin on Wayland), the game draws its windows at their size, survives KWin's own maximize and fullscreen, Starten brings the simulation window over the console, and a real click on the body picture brings the console over the simulation window: all as KWin itself sees focus and stacking.
#   kwin_windows.sh <program> <run-dir> <kwin_fake_input>
# KWin runs headless (its virtual output) on a session bus of its own; the
# pointer and keys come through its fake-input protocol.
set -euo pipefail
program=$1 run_dir=$2 fake_input=$3
[ -x "$fake_input" ] || {
    echo "FAIL: no fake-input client at $fake_input: install plasma-wayland-protocols and libwayland-dev, then configure again"
    exit 1
}

# The game stays on the bus the caller gave it; KWin gets a session bus of
# its own, as on a desktop, where its scripting and shortcuts answer.
if [ -z "${KRATERFAHRT_KWIN_SESSION:-}" ]; then
    export KRATERFAHRT_GAME_BUS=${DBUS_SESSION_BUS_ADDRESS-}
    exec dbus-run-session -- env KRATERFAHRT_KWIN_SESSION=1 "$0" "$@"
fi

# Client sizes from the layouts: KWin's view of the surface the game draws.
source "$(dirname "$0")/layout.sh"
source "$(dirname "$0")/window_list.sh"
hands_name="KWin's fake input"
menu_size=$(client_size Unit3) simulation_size=$(client_size Unit1) console_size=$(client_size Unit2)

source "$(dirname "$0")/session.sh"
kwin_pid= hands_pid=
stopped_at_exit game_pid hands_pid kwin_pid
failure_report() {
    echo "--- KWin's view"; windows | sed 's/^/    /' || true
    echo "--- game log (last lines)"; grep -v -E '^\[ *[0-9.]+\] ' "$work/game.log" | tail -n 20 || true
    echo "--- KWin log (last lines)"; grep -v 'js: kraterfahrt' "$work/kwin.log" | tail -n 20 || true
}

private_desktop
export WAYLAND_DISPLAY=kraterfahrt-test

# Debian's binary carries a file capability (for its own resource limits);
# a sandbox that forbids raising privileges refuses to run it at all, and a
# copy, which has none, runs the same compositor.
kwin=/usr/bin/kwin_wayland
if ! "$kwin" --version >/dev/null 2>&1; then
    cp "$kwin" "$work/kwin_wayland"
    kwin=$work/kwin_wayland
fi
# Its core's debug messages tell of the activations it refuses.
KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES=kwin_core.debug=true \
    "$kwin" --virtual --no-lockscreen --width 1600 --height 1100 --socket "$WAYLAND_DISPLAY" \
    >"$work/kwin.log" 2>&1 &
kwin_pid=$!

kwin_call() { gdbus call --session --dest org.kde.KWin "$@"; }

# Runs a KWin script whose out() lines come back here, through KWin's log
# (its print() goes there).
kwin_script() {
    local tag id
    tag=kraterfahrt-$(date +%s%N)
    {
        echo "function out(line) { print('$tag ' + line); }"
        echo "try { $1 } catch (e) { out('error ' + e); }"
        echo "print('$tag end');"
    } >"$work/$tag.js"
    id=$(kwin_call --object-path /Scripting --method org.kde.kwin.Scripting.loadScript "$work/$tag.js" "$tag" |
        tr -dc 0-9)
    kwin_call --object-path "/$id" --method org.kde.kwin.Script.run >/dev/null
    for _ in $(seq 100); do
        grep -q "js: $tag end\$" "$work/kwin.log" && break
        sleep 0.05
    done
    kwin_call --object-path /Scripting --method org.kde.kwin.Scripting.unloadScript "$tag" >/dev/null
    sed -n "s/^js: $tag //p" "$work/kwin.log" | grep -v '^end$' || true
}

# Every window KWin manages, bottom to top:
#   caption|x|y|width x height of its surface|active|fullscreen
windows() {
    kwin_script "
        var all = workspace.clientList().slice();
        all.sort(function (a, b) { return a.stackingOrder - b.stackingOrder; });
        all.forEach(function (w) {
            var g = w.bufferGeometry;
            out([w.caption, g.x, g.y, g.width + 'x' + g.height,
                 w === workspace.activeClient ? 'active' : '-', w.fullScreen ? 'fullscreen' : '-'].join('|'));
        });"
}
active() { windows | awk -F'|' '$5 == "active" { print $1 }'; }

# One fake-input client for the whole test: KWin adds a pointer to its seat
# only with the client's first event, after which the game first asks for
# its own; clicks therefore wait until the game has heard the pointer.
# Linux key codes of the letters typed, of Return and of Tab.
declare -A key_code=([a]=30 [m]=50 [r]=19 [s]=31 [Return]=28 [Tab]=15)
# Keys by name, each heard by the game.
type_keys() {
    local mark steps=() key
    for key; do steps+=(key "${key_code[$key]}"); done
    mark=$(log_mark)
    hands "${steps[@]}"
    heard_within keys_heard "$mark" $# ||
        fail "$hands_name pressed $*, and the game heard $(heard_field "$mark" 7) of its $# keys: $(what_was_heard "$mark")"
}

# The compositor's own keyboard shortcut, as a Plasma user presses it, for the
# window that has the focus: the game stays, at its size, and leaves a full
# screen it was put in by itself. (KWin does not maximize a window of one
# size at all.)
shortcut_keeps_size() {
    local title=$1 size=$2 shortcut=$3
    wait_for "$title" active || fail "$title is not the active window for \"$shortcut\""
    gdbus call --session --dest org.kde.kglobalaccel --object-path /component/kwin \
        --method org.kde.kglobalaccel.Component.invokeShortcut "$shortcut" >/dev/null
    sleep 0.5
    # KWin takes the new state with the game's next frame: a Tab makes the
    # window draw.
    type_keys Tab
    sleep 0.5
    alive || fail "the game ended on KWin's \"$shortcut\" for the $title"
    wait_for - field "$title" 6 || fail "$title stays full screen after \"$shortcut\""
    wait_for "$size" size_of "$title" || fail "$title is $(size_of "$title") after \"$shortcut\", not $size"
}

for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && kwin_call --object-path /Scripting \
        --method org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1 && break
    kill -0 "$kwin_pid" 2>/dev/null || fail "KWin did not start"
    sleep 0.1
done

coproc hands_io { exec "$fake_input"; }
hands_pid=$hands_io_PID

(cd "$run_dir" && DBUS_SESSION_BUS_ADDRESS=$KRATERFAHRT_GAME_BUS QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    exec "$program") >"$work/game.log" 2>&1 &
game_pid=$!

wait_for "$menu_size" size_of 'Hauptmenü' || fail "no main menu of $menu_size on KWin"
shortcut_keeps_size 'Hauptmenü' "$menu_size" 'Window Maximize'
shortcut_keeps_size 'Hauptmenü' "$menu_size" 'Window Fullscreen'

# The main menu at the top left, so that the simulation window, later, leaves
# Starten uncovered.
kwin_script "workspace.clientList().forEach(function (w) {
    if (w.caption === 'Hauptmenü') w.frameGeometry = { x: 0, y: 0, width: w.width, height: w.height }; });" >/dev/null
wait_for 0 field 'Hauptmenü' 2 || fail "KWin did not move the main menu"

# Mars from the list by keyboard, then Starten.
click_in 'Hauptmenü' $(element_middle Unit3 PlanetenAuswahl)
type_keys m a r s
type_keys Return
starten() { click_in 'Hauptmenü' $(element_middle Unit3 Button2); }
starten
wait_for "$simulation_size" size_of 'Mars-landungssimulation' ||
    fail "Starten did not show the simulation window at $simulation_size"
wait_for 'Mars-landungssimulation' active || fail "Starten did not make the simulation window active"
shortcut_keeps_size 'Mars-landungssimulation' "$simulation_size" 'Window Maximize'
shortcut_keeps_size 'Mars-landungssimulation' "$simulation_size" 'Window Fullscreen'

kwin_script "workspace.clientList().forEach(function (w) {
    if (w.caption === 'Mars-landungssimulation') w.frameGeometry = { x: 300, y: 420, width: w.width, height: w.height }; });" >/dev/null
wait_for 300 field 'Mars-landungssimulation' 2 || fail "KWin did not move the simulation window"

body_picture() { click_in 'Mars-landungssimulation' $(element_middle Unit1 PlanetAnzeige); }
body_picture
wait_for "$console_size" size_of 'Konsole' || fail "the body picture did not show the console at $console_size"
# Over the simulation window, with the body picture and Starten left uncovered.
kwin_script "workspace.clientList().forEach(function (w) {
    if (w.caption === 'Konsole') w.frameGeometry = { x: 1000, y: 600, width: w.width, height: w.height }; });" >/dev/null
wait_for 1000 field 'Konsole' 2 || fail "KWin did not move the console"

for round in 1 2; do
    starten
    wait_for 'Mars-landungssimulation' topmost_of 'Mars-landungssimulation' 'Konsole' ||
        fail "round $round: Starten left the console over the simulation window"
    wait_for 'Mars-landungssimulation' active || fail "round $round: Starten did not make the simulation window active"

    body_picture
    wait_for 'Konsole' topmost_of 'Mars-landungssimulation' 'Konsole' ||
        fail "round $round: the body picture left the simulation window over the console"
    wait_for 'Konsole' active || fail "round $round: the body picture did not make the console active"
done
alive || fail "the game ended"

# Told, not checked: activation requests beyond one per Show.
echo "KWin: activation requests sent by the game: $(grep -c -E 'xdg_activation_v1@[0-9]+\.activate\(' "$work/game.log" || true)," \
    "refused by KWin: $(grep -c 'Refusing to activate' "$work/kwin.log" || true)"
echo "KWin: the windows draw at their size, survive maximize and fullscreen, and Starten and the body picture bring their window to the front"
