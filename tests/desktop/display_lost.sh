#!/usr/bin/env bash
# The display goes away under the running game (the X server ends, a remote
# session drops): the game ends with Qt's message and status 1, as any Qt
# program, not with an abort and a core.
#   display_lost.sh <program> <run directory>
set -u
program=$1 run_dir=$2
work=$(mktemp -d)
xvfb= game=
cleanup() {
    for pid in $game $xvfb; do kill "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(cat "$work/display")
(cd "$run_dir" && exec "$program") > "$work/game.log" 2>&1 &
game=$!
for _ in $(seq 300); do
    xdotool search --onlyvisible --name '^Hauptmenü$' >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Hauptmenü$' >/dev/null 2>&1 || { echo "FAIL: no main menu"; cat "$work/game.log"; exit 1; }
kill "$xvfb"
wait "$xvfb" 2>/dev/null
xvfb=
wait "$game"
status=$?
game=
if [ "$status" -ne 1 ]; then
    echo "FAIL: with the display gone the game ended with status $status (1 expected); it said:"
    cat "$work/game.log"
    exit 1
fi
echo "the display went away; the game ended with status 1"
