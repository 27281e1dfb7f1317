#!/usr/bin/env bash
# On a native Wayland desktop (weston), asking to maximize the main menu or the simulation window never ends the game, and each window ends up at its own size again, having told the compositor that size as its smallest and largest.
#   wayland_size.sh <program> <run-dir> [runs]
# Runs inside an X server (xvfb-run) at least 1700 x 1100: weston's x11
# backend puts its 1600 x 1000 output there, and input goes in through
# xdotool, which weston passes on to its seat.
set -euo pipefail
program=$1 run_dir=$2 runs=${3:-3}

# Client sizes from the layouts, plus Qt's own frame on Wayland (3 px at the
# sides and bottom, a 30 px title bar).
menu_size=790x445         # 784 x 412
simulation_size=1009x611  # 1003 x 578
frame_left=3 frame_top=30

source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/wayland_log.sh"
weston_pid=
stopped_at_exit game_pid weston_pid
failure_report() {
    echo "--- game log (last lines)"; tail -n 20 "$work/game.log" || true
    import -window root "$PWD/wayland_size_failure.png" 2>/dev/null && echo "screen saved as $PWD/wayland_size_failure.png"
}

private_desktop
export WAYLAND_DISPLAY=kraterfahrt-test

scene() { weston-debug scene-graph 2>/dev/null; }

# "x1 y1 x2 y2" of the top-level window with this title, empty if none.
place() {
    scene | awk -v title="'$1'" '
        index($0, "top-level window " title) { found = 1; next }
        found && /position:/ { gsub(/[(),>-]/, " "); print $2, $3, $4, $5; exit }'
}

wait_for_window() {
    local where
    for _ in $(seq 100); do
        where=$(place "$1")
        [ -n "$where" ] && { echo "$where"; return; }
        alive || return 0
        sleep 0.1
    done
}

# weston follows the X pointer by its motion, but takes its place afresh as
# it enters weston's window: leave the window, then enter at the spot, until
# the game hears the pointer there (x and y within its surface, Qt's frame
# included).
pointer_to() {
    local title=$1 x1 y1 mark
    for _ in 1 2 3; do
        mark=$(log_mark)
        read -r x1 y1 _ <<<"$(place "$title")"
        xdotool mousemove 1650 1050 mousemove $((x1 + $2)) $((y1 + $3))
        heard_within pointer_heard_at "$mark" "$title" "$2" "$3" && return 0
    done
    fail "the pointer went to $2,$3 in the $title, and the game did not hear it there: $(what_was_heard "$mark")"
}
# A click whose press and release the game heard. A press that opens a
# popup (the body list) leaves its release to weston, which takes the
# release of the click that opened a popup as part of that click.
popup_opened() { grep -q -- '-> xdg_surface@[0-9]*\.get_popup(' < <(tail -c +$(($1 + 1)) "$game_log"); }
released_or_popup() { releases_heard "$1" 1 || popup_opened "$1"; }
click_in() {
    local mark
    pointer_to "$@"
    mark=$(log_mark)
    xdotool mousedown 1
    heard_within presses_heard "$mark" 1 || fail "the game did not hear the button's press at $2,$3 in the $1: $(what_was_heard "$mark")"
    xdotool mouseup 1
    heard_within released_or_popup "$mark" ||
        fail "the game heard the button's press at $2,$3 in the $1, but not its release: $(what_was_heard "$mark")"
}
# Keys typed into the window that has the keyboard, each heard by the game.
type_keys() {
    local mark
    mark=$(log_mark)
    xdotool type --delay 60 "$1"
    heard_within keys_heard "$mark" ${#1} || fail "the game heard $(heard_field "$mark" 7) of the ${#1} keys of \"$1\": $(what_was_heard "$mark")"
}
press_key() {
    local mark
    mark=$(log_mark)
    xdotool key "$1"
    heard_within keys_heard "$mark" 1 || fail "the game did not hear the key $1: $(what_was_heard "$mark")"
}

# Whether the game, after the mark, asked for a maximize and weston answered
# with a size for it.
maximize_answered() {
    tail -c +$(($1 + 1)) "$game_log" | awk '/-> xdg_toplevel@[0-9]+\.set_maximized\(\)/ { asked = 1 }
        asked && /xdg_toplevel@[0-9]+\.configure\([1-9][0-9]*, / { answered = 1 } END { exit !answered }'
}
# Asks for a maximize with the frame's button; once weston has answered,
# makes the window draw again with a key (a client dies only with the first
# frame after the configure) and waits until weston shows it at its size
# again.
maximize() {
    local title=$1 size=$2 x1 y1 x2 y2 mark
    read -r x1 y1 x2 y2 <<<"$(place "$title")"
    mark=$(log_mark)
    # Qt's frame: close, maximize, minimize from the right, 18 px wide, 5 apart.
    click_in "$title" $((x2 - x1 - 40)) 13
    heard_within maximize_answered "$mark" || fail "the maximize button of the $title brought no maximized size from weston"
    press_key Tab
    heard_within sized "$title" "$size" || true
}
sized() { [ "$(size_of "$1")" = "$2" ]; }

size_of() {
    local x1 y1 x2 y2
    read -r x1 y1 x2 y2 <<<"$(place "$1")"
    echo "$((x2 - x1))x$((y2 - y1))"
}

# The last size limits the game sent for each window, in the order the
# windows were made.
last_limits() {
    grep -E 'xdg_toplevel@[0-9]+\.set_(min|max)_size' "$work/game.log" |
        sed -E 's/.*xdg_toplevel@([0-9]+)\.set_(min|max)_size\((.*)\)/\1 \2 \3/' |
        awk '{ last[$1 " " $2] = $3 $4 } END { for (k in last) print k, last[k] }' | sort -n
}

for run in $(seq "$runs"); do
    fail_where="run $run"
    weston --backend=x11-backend.so --width=1600 --height=1000 --no-config --idle-time=0 \
        --socket="$WAYLAND_DISPLAY" --debug >"$work/weston.log" 2>&1 &
    weston_pid=$!
    for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "weston did not start: $(cat "$work/weston.log")"

    (cd "$run_dir" && QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client exec "$program") >"$work/game.log" 2>&1 &
    game_pid=$!

    read -r x1 y1 x2 y2 <<<"$(wait_for_window 'Hauptmenü')"
    [ -n "${x1:-}" ] || fail "no main menu on weston"
    maximize 'Hauptmenü' "$menu_size"
    alive || fail "the game ended after a maximize of the main menu"
    asked=$(grep -c '\.set_maximized()' "$work/game.log" || true)
    [ "$asked" -ge 1 ] || fail "the click on the main menu's maximize button asked for no maximize"
    [ "$(size_of 'Hauptmenü')" = "$menu_size" ] || fail "main menu is $(size_of 'Hauptmenü'), not $menu_size"

    # Mars from the list by keyboard, then Starten.
    click_in 'Hauptmenü' $((frame_left + 543 + 100)) $((frame_top + 154 + 11))
    type_keys Mars
    press_key Return
    click_in 'Hauptmenü' $((frame_left + 543 + 116)) $((frame_top + 74 + 37))
    [ -n "$(wait_for_window 'Mars-landungssimulation')" ] || fail "Starten did not show the simulation window"
    maximize 'Mars-landungssimulation' "$simulation_size"
    alive || fail "the game ended after a maximize of the simulation window"
    [ "$(grep -c '\.set_maximized()' "$work/game.log" || true)" -gt "$asked" ] ||
        fail "the click on the simulation window's maximize button asked for no maximize"
    [ "$(size_of 'Mars-landungssimulation')" = "$simulation_size" ] ||
        fail "simulation window is $(size_of 'Mars-landungssimulation'), not $simulation_size"
    [ "$(size_of 'Hauptmenü')" = "$menu_size" ] || fail "main menu is $(size_of 'Hauptmenü') after all, not $menu_size"

    # Qt gives the client size, without the frame it draws itself.
    limits=$(last_limits)
    for wanted in "min 784,412" "max 784,412" "min 1003,578" "max 1003,578"; do
        grep -q " $wanted\$" <<<"$limits" || fail "no window was left with size limit $wanted: $limits"
    done

    kill "$game_pid"; wait "$game_pid" 2>/dev/null || true; game_pid=
    kill "$weston_pid"; wait "$weston_pid" 2>/dev/null || true; weston_pid=
    echo "run $run: both windows held their size through a maximize"
done
