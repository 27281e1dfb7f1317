#!/usr/bin/env bash
# Under sway, the game's fixed-size windows float at their size and survive sway's fullscreen and tiling; Starten and a real click on the body picture ask for their window's activation, which sway's default policy answers by marking the window urgent and `focus_on_window_activation focus` by focusing it: all as sway itself tells focus, urgency and stacking.
#   sway_windows.sh <program> <run-dir> <wlr_virtual_pointer>
# sway runs headless, without Xwayland. It refuses to run as root: as root,
# this runs sway and every client of it as the unprivileged user nobody.
set -euo pipefail
program=$1 run_dir=$2 virtual_pointer=$3
[ -x "$virtual_pointer" ] || {
    echo "FAIL: no virtual-pointer client at $virtual_pointer: install libwayland-dev, then configure again"
    exit 1
}

# Client sizes from the layouts: the surface the game draws, as sway sees it.
source "$(dirname "$0")/layout.sh"
source "$(dirname "$0")/window_list.sh"
hands_name="sway's virtual pointer"
menu_size=$(client_size Unit3) simulation_size=$(client_size Unit1) console_size=$(client_size Unit2)
output_size=1600x1100

source "$(dirname "$0")/session.sh"
sway_pid= pointer_pid= keyboard_pid=
stopped_at_exit game_pid pointer_pid keyboard_pid sway_pid
failure_report() {
    local status=0
    if ! kill -0 "$sway_pid" 2>/dev/null; then
        wait "$sway_pid" || status=$?
        echo "--- sway has ended, with status $status"
    fi
    echo "--- sway's view"; windows | sed 's/^/    /' || true
    echo "--- game log (last lines)"; grep -v -E '^\[ *[0-9.]+\] ' "$work/game.log" | tail -n 20 || true
    echo "--- sway log (last lines)"; tail -n 20 "$work/sway.log" || true
}

as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chmod 755 "$work"
fi
mkdir -m 700 "$work/runtime" "$work/home"
[ ${#as_user[@]} -eq 0 ] || chown nobody:nogroup "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home XDG_CONFIG_HOME=$work/home/config
export XDG_DATA_HOME=$work/home/data XDG_CACHE_HOME=$work/home/cache

# sway's own defaults, less the bar and Xwayland; it floats a window that
# tells one size as its smallest and largest by itself.
cat >"$work/config" <<EOF
output * mode $output_size position 0 0
xwayland disable
EOF
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_user[@]}" sway --config "$work/config" >"$work/sway.log" 2>&1 &
sway_pid=$!
for _ in $(seq 100); do
    SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -n 1) || true
    WAYLAND_DISPLAY=$(cd "$XDG_RUNTIME_DIR" && ls wayland-* 2>/dev/null | grep -v lock | head -n 1) || true
    [ -n "$SWAYSOCK" ] && [ -n "$WAYLAND_DISPLAY" ] && "${as_user[@]}" env SWAYSOCK="$SWAYSOCK" swaymsg -t get_version >/dev/null 2>&1 && break
    kill -0 "$sway_pid" 2>/dev/null || fail "sway did not start"
    sleep 0.1
done
export SWAYSOCK WAYLAND_DISPLAY
ipc() { "${as_user[@]}" swaymsg "$@"; }
sway_do() { ipc "$@" >/dev/null || fail "sway refused: $*"; }

# Every window sway manages, bottom to top (the tiled first, then the
# floating ones in their stacking order):
#   title|x|y|width x height of its surface|focused|urgent|floating|fullscreen
windows() {
    ipc -t get_tree -r | jq -r '
        def views: if (.nodes | length) + (.floating_nodes | length) == 0 then . else (.nodes[], .floating_nodes[]) | views end;
        .nodes[] | select(.name != "__i3") | .nodes[] | views | select(.type == "con" or .type == "floating_con")
        | [.name, .rect.x + .window_rect.x, .rect.y + .window_rect.y, "\(.geometry.width)x\(.geometry.height)",
           (if .focused then "focused" else "-" end), (if .urgent then "urgent" else "-" end),
           (if .type == "floating_con" then "floating" else "tiled" end),
           (if .fullscreen_mode != 0 then "fullscreen" else "-" end)] | join("|")'
}
focused() { windows | awk -F'|' '$5 == "focused" { print $1 }'; }
urgent() { field "$1" 6; }

# The pointer and a keyboard for the whole test: the seat has either only
# while a device lives, and a client asks for it only after that, so the
# first event of a device that has just come would be lost. wtype holds its
# keyboard until its input ends; the keys are typed by others beside it.
coproc hands_io { exec "${as_user[@]}" "$virtual_pointer" "$output_size"; }
pointer_pid=$hands_io_PID
exec {keyboard}> >(exec "${as_user[@]}" wtype -)
keyboard_pid=$!
# Typed with wtype, each key heard by the game: text, or -k and a key's name.
type_keys() {
    local mark keys=0 word named=
    for word; do
        if [ "$word" = -k ]; then named=1; elif [ -n "$named" ]; then keys=$((keys + 1)) named=; else keys=$((keys + ${#word})); fi
    done
    mark=$(log_mark)
    "${as_user[@]}" wtype "$@" || fail "wtype could not type: $*"
    heard_within keys_heard "$mark" "$keys" ||
        fail "wtype typed $*, and the game heard $(heard_field "$mark" 7) of its $keys keys: $(what_was_heard "$mark")"
}

# sway's own keys for the focused window ($mod+f, $mod+Shift+space): the game
# stays, at its size, and leaves a full screen by itself; a tiled window is
# put back afloat, as the player would.
keeps_size() {
    local title=$1 size=$2 command=$3
    wait_for "$title" focused || fail "$title is not focused for \"$command\""
    sway_do "$command"
    sleep 0.5
    # The game's next frame takes up the new state: a Tab makes the window
    # draw.
    type_keys -k Tab
    sleep 0.5
    alive || fail "the game ended on sway's \"$command\" for the $title"
    [ "$(size_of "$title")" = "$size" ] || fail "$title is $(size_of "$title") under \"$command\", not $size"
    wait_for - field "$title" 8 || fail "$title stays full screen after \"$command\""
    [ "$(field "$title" 7)" = tiled ] && sway_do "[title=\"^$title\$\"] floating enable"
    wait_for floating field "$title" 7 || fail "$title does not float again after \"$command\""
    wait_for "$size" size_of "$title" || fail "$title is $(size_of "$title") after \"$command\", not $size"
}

(cd "$run_dir" && WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland exec "${as_user[@]}" "$program") >"$work/game.log" 2>&1 &
game_pid=$!

wait_for "$menu_size" size_of 'Hauptmenü' || fail "no main menu of $menu_size on sway"
[ "$(field 'Hauptmenü' 7)" = floating ] || fail "sway tiles the main menu: it did not learn its one size"
keeps_size 'Hauptmenü' "$menu_size" 'fullscreen toggle'
keeps_size 'Hauptmenü' "$menu_size" 'floating toggle'

# The main menu at the top left, so that the simulation window, later, leaves
# Starten uncovered.
sway_do '[title="^Hauptmenü$"] move position 0 0'

# Mars from the list by keyboard, then Starten.
click_in 'Hauptmenü' $(element_middle Unit3 PlanetenAuswahl)
type_keys Mars
type_keys -k Return
starten() { click_in 'Hauptmenü' $(element_middle Unit3 Button2); }
starten
wait_for "$simulation_size" size_of 'Mars-landungssimulation' ||
    fail "Starten did not show the simulation window at $simulation_size"
[ "$(field 'Mars-landungssimulation' 7)" = floating ] || fail "sway tiles the simulation window"
keeps_size 'Mars-landungssimulation' "$simulation_size" 'fullscreen toggle'
keeps_size 'Mars-landungssimulation' "$simulation_size" 'floating toggle'
sway_do '[title="^Mars-landungssimulation$"] move position 300 420'

body_picture() { click_in 'Mars-landungssimulation' $(element_middle Unit1 PlanetAnzeige); }
body_picture
wait_for "$console_size" size_of 'Konsole' || fail "the body picture did not show the console at $console_size"
# Over the simulation window, with the body picture and Starten left uncovered.
sway_do '[title="^Konsole$"] move position 1000 600'
wait_for 'Konsole' focused || fail "sway did not focus the console it mapped"

# sway's default: a window that asks for activation is marked urgent; the
# focus stays where the player put it.
for round in 1 2; do
    starten
    wait_for urgent urgent 'Mars-landungssimulation' ||
        fail "round $round: Starten did not ask sway to activate the simulation window"
    [ "$(focused)" = 'Hauptmenü' ] || fail "round $round: sway's default focused the $(focused), not the clicked main menu"

    # The click itself brings the simulation window over the console.
    body_picture
    wait_for 'Mars-landungssimulation' topmost_of 'Mars-landungssimulation' 'Konsole' ||
        fail "round $round: the click did not bring the simulation window over the console"
    wait_for urgent urgent 'Konsole' || fail "round $round: the body picture did not ask sway to activate the console"

    # The player answers the console's call, on its corner that the
    # simulation window leaves uncovered: it comes to the front, no longer
    # urgent.
    click_in 'Konsole' 360 200
    wait_for - urgent 'Konsole' || fail "round $round: the console stays urgent when clicked"
done

# A sway user who lets windows take the focus they ask for
# (focus_on_window_activation focus) gets the keyboard there; sway 1.7 leaves
# a floating window it focuses so where it lies in the stack.
sway_do focus_on_window_activation focus
for round in 1 2; do
    starten
    wait_for 'Mars-landungssimulation' focused || fail "round $round: Starten did not focus the simulation window"

    body_picture
    wait_for 'Konsole' focused || fail "round $round: the body picture did not focus the console"
done
alive || fail "the game ended"

# Told, not checked: activation requests beyond one per Show.
echo "sway: activation requests sent by the game:" \
    "$(grep -c -E 'xdg_activation_v1@[0-9]+\.activate\(' "$work/game.log" || true)"
echo "sway: the windows float at their size, survive fullscreen and tiling, and Starten and the body picture" \
    "mark their window urgent, or focus it where sway lets them"
