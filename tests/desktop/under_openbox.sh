#!/usr/bin/env bash
# Runs a program under openbox in the X server of DISPLAY. A window manager
# gives the keyboard to each new window unless the window asks it not to,
# which a bare X server never does: what must not take the focus is only
# tried here.
#   under_openbox.sh <program> [argument...]
set -u
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || { echo "FAIL: openbox did not start"; exit 1; }
"$@"
rc=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $rc
