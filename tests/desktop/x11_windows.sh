#!/usr/bin/env bash
# Under a real X11 window manager (openbox), Starten and the body picture bring their window to the top, the simulation window and the console belong to the main menu, every window tells its size as its smallest and largest, and maximize or full-screen requests leave the game running at its size.
# Then without a window manager, where activating a window does not raise it
# (openbox raises whatever it activates), Starten and the body picture must
# still raise their window themselves.
#   x11_windows.sh <program> <run-dir>
# Runs inside an X server (xvfb-run) at least 1400 x 1100.
set -euo pipefail
program=$1 run_dir=$2

source "$(dirname "$0")/session.sh"
wm_pid=
stopped_at_exit game_pid wm_pid
# A failed check counts, and the checks go on; a fatal one ends them.
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
fatal() {
    echo "FAIL: $*"
    echo "--- game log (last lines)"; grep -v '^qt\.qpa\.input\.events:' "$game_log" | tail -n 10
    import -window root "$PWD/x11_windows_failure.png" 2>/dev/null && echo "screen saved as $PWD/x11_windows_failure.png"
    exit 1
}

window() {
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && { echo "$id"; return; }
        alive || return 0
        sleep 0.1
    done
}

# What the game heard of the pointer, from Qt's own log of its input
# events: the point of the last enter or motion, in the window it came to,
# and the presses and releases of the left button after a mark (a byte
# offset of the log).
log_mark() { stat -c %s "$game_log"; }
heard_after() { tail -c +$(($1 + 1)) "$game_log" | grep -a '^qt\.qpa\.input\.events: XI2 mouse' || true; }
pointer_heard_at() {
    heard_after "$1" | sed -n 's/.*XI2 mouse \(enter\|motion\) \([0-9-]*,[0-9-]*\),.*/\2/p' | tail -n 1 | grep -qx "$2,$3"
}
button_heard() { heard_after "$1" | grep -q "XI2 mouse $2, button 1,"; }
# Waits up to five seconds for a condition, or until the game has ended.
source "$(dirname "$0")/poll.sh"
soon() { poll 5 "$@"; }
what_was_heard() { echo "the game heard: $(heard_after "$1" | sed 's/.*XI2 mouse //; s/, time.*//' | tr '\n' ';')"; }
# A click at a point of a window, each step heard by the game: the pointer
# goes a pixel aside first, so that it always moves, and again if the game
# did not hear it come (a window manager may still be placing the window).
click() {
    local mark
    for _ in 1 2 3; do
        mark=$(log_mark)
        xdotool mousemove --window "$1" $(($2 + 1)) "$3" mousemove --window "$1" "$2" "$3"
        soon pointer_heard_at "$mark" "$2" "$3" && break
    done
    pointer_heard_at "$mark" "$2" "$3" ||
        fatal "the pointer went to $2,$3 in the $(name_of "$1"), and the game did not hear it there; $(what_was_heard "$mark")"
    mark=$(log_mark)
    xdotool mousedown 1
    soon button_heard "$mark" press ||
        fatal "the game did not hear the button's press at $2,$3 in the $(name_of "$1"); $(what_was_heard "$mark")"
    xdotool mouseup 1
    soon button_heard "$mark" release ||
        fatal "the game heard the button's press at $2,$3 in the $(name_of "$1"), but not its release; $(what_was_heard "$mark")"
}

# The client window whose frame is topmost at a point of the screen, as the
# X server answers for the pointer there.
pointer_is_at() { [ "$(xdotool getmouselocation --shell | sed -n '1,2p' | tr '\n' ' ')" = "X=$1 Y=$2 " ]; }
on_top_at() {
    xdotool mousemove "$1" "$2"
    soon pointer_is_at "$1" "$2" || true
    local under tree
    under=$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
    # A window manager's frame holds the client window.
    tree=$(xwininfo -tree -id "$under")
    for id in "$menu" "$simulation" "$console"; do
        if [ "$id" = "$under" ] || grep -q "$(printf '0x%x ' "$id")" <<<"$tree"; then
            echo "$id"
            return
        fi
    done
}

name_of() { case $1 in "$menu") echo menu ;; "$simulation") echo simulation ;; "$console") echo console ;; *) echo "?$1" ;; esac; }

openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

(cd "$run_dir" && QT_QPA_PLATFORM=xcb QT_LOGGING_RULES=qt.qpa.input.events=true exec "$program") >"$game_log" 2>&1 &
game_pid=$!
menu=$(window '^Hauptmenü$')
[ -n "$menu" ] || fatal "no main menu"

# Mars by keyboard, Starten, then the body picture. The keys go where the X
# server has its focus: the main menu, once the click has put it there.
click "$menu" 660 165
focused_on() { [ "$(xdotool getwindowfocus)" = "$1" ]; }
soon focused_on "$menu" || fatal "the click on the main menu did not give it the keyboard: the focus is on $(xdotool getwindowfocus)"
xdotool type --delay 60 Mars
xdotool key Return
click "$menu" 660 110
simulation=$(window '^Mars-landungssimulation$')
[ -n "$simulation" ] || fatal "Starten did not show the simulation window"
click "$simulation" 652 40
console=$(window '^Konsole$')
[ -n "$console" ] || fatal "the body picture did not open the console"

for id in "$simulation" "$console"; do
    owner=$(xprop -id "$id" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
    [ "$((owner))" = "$menu" ] || fail "$(name_of "$id") is not owned by the main menu (WM_TRANSIENT_FOR: ${owner:-none})"
done

# Overlapping, with Starten and the body picture left uncovered; the point
# lies in the console and in the simulation window below it.
overlap() {
    xdotool windowmove "$menu" 0 0 windowmove "$simulation" 300 420 windowmove "$console" 420 480
    sleep 0.5
}
point=(628 620)
on_top() { [ "$(on_top_at "${point[@]}")" = "$1" ]; }
# Starten brings the simulation window over the console, then the body
# picture the console over it; $1 says where, in a failure.
raised_by_show() {
    click "$menu" 660 110
    soon on_top "$simulation" ||
        fail "${1}Starten left the $(name_of "$(on_top_at "${point[@]}")") over the visible simulation window"
    click "$simulation" 652 40
    soon on_top "$console" || fail "${1}the body picture left the $(name_of "$(on_top_at "${point[@]}")") over the visible console"
}
overlap
soon on_top "$console" || fail "the console did not come on top when opened"
raised_by_show ""

check_size() {
    local id=$1 size=$2 hints geometry
    hints=$(xprop -id "$id" WM_NORMAL_HINTS)
    geometry=$(xdotool getwindowgeometry "$id")
    grep -q "program specified minimum size: ${size/x/ by }\$" <<<"$hints" &&
        grep -q "program specified maximum size: ${size/x/ by }\$" <<<"$hints" ||
        fail "$(name_of "$id") does not give $size as its smallest and largest size: $hints"
    grep -q "Geometry: $size\$" <<<"$geometry" || fail "$(name_of "$id") is not at $size: $geometry"
}

check_size "$menu" 784x412
check_size "$simulation" 1003x578
check_size "$console" 401x241

# Through the window manager, as a desktop's shortcut or menu asks.
for request in maximized_vert,maximized_horz fullscreen; do
    for id in "$menu" "$simulation"; do
        wmctrl -i -r "$id" -b "add,$request"
        sleep 1.5
        alive || fatal "the game ended on a $request request for the $(name_of "$id")"
        state=$(xprop -id "$id" _NET_WM_STATE)
        grep -q -E 'MAXIMIZED|FULLSCREEN' <<<"$state" && fail "$(name_of "$id") stays in $state"
    done
    check_size "$menu" 784x412
    check_size "$simulation" 1003x578
done

# Without a window manager, activation only moves the keyboard focus; the
# windows keep their places, without frames.
# Gone is when its check window is: the root keeps naming it.
wm_window=$(xprop -root _NET_SUPPORTING_WM_CHECK | sed -n 's/.*window id # //p')
kill "$wm_pid"
wait "$wm_pid" 2>/dev/null || true
wm_pid=
for _ in $(seq 50); do xwininfo -id "$wm_window" >/dev/null 2>&1 || break; sleep 0.1; done
overlap
alive || fatal "the game ended with the window manager"
xdotool windowraise "$console"
soon on_top "$console" || fatal "without a window manager, the console could not be put on top"
raised_by_show "without a window manager, "

[ "$failures" -eq 0 ] || { import -window root "$PWD/x11_windows_failure.png" 2>/dev/null; exit 1; }
echo "openbox: windows stack, belong to the main menu and hold their size;" \
    "without a window manager they still come to the top"
