#!/usr/bin/env bash
# Runs a program beside a PipeWire of its own (with WirePlumber and its Pulse
# server) whose only sink is a null sink, its monitor recorded to a file, as
# tests/desktop/null_sink.sh does with PulseAudio: the game heard through the sound
# server of newer desktops. Needs pipewire, pipewire-pulse and wireplumber.
#   pipewire_sink.sh program [arguments...]
# The program finds the recording (signed 16-bit, mono) in
# KRATERFAHRT_SINK_RECORDING.
set -euo pipefail
rate=22050
dir=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "pipewire_sink.sh: $*" >&2; tail -n 5 "$dir"/*.log >&2 || true; exit 1; }

export XDG_RUNTIME_DIR=$dir HOME=$dir PIPEWIRE_RUNTIME_DIR=$dir DISABLE_RTKIT=1
# WirePlumber wants a session bus; the program under test gets none, as
# with tests/desktop/null_sink.sh (a bus would bring the accessibility bus along).
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
pids+=("${bus##*$'\n'}")

pipewire >"$dir/pipewire.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$dir/pipewire-0" ] && break; sleep 0.1; done
[ -S "$dir/pipewire-0" ] || fail "PipeWire did not start"
wireplumber >"$dir/wireplumber.log" 2>&1 &
pids+=($!)
pipewire-pulse >"$dir/pipewire-pulse.log" 2>&1 &
pids+=($!)
export PULSE_SERVER=unix:$dir/pulse/native
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || fail "the Pulse server did not answer"
pactl load-module module-null-sink sink_name=kraterfahrt rate=$rate channels=1 >/dev/null || fail "no null sink"
for _ in $(seq 100); do pactl set-default-sink kraterfahrt 2>/dev/null && break; sleep 0.1; done
# pactl's words untranslated: the benchmarks run under a German LANGUAGE.
LANGUAGE= LC_ALL=C pactl info | grep -q '^Default Sink: kraterfahrt$' || fail "the null sink is not the default"

# PipeWire runs its graph only while something plays, and its monitor
# records only then: a silent stream keeps the timeline whole.
pacat --raw --format=s16le --rate=$rate --channels=1 --latency-msec=20 </dev/zero &
pids+=($!)
recording=$dir/sink.raw
parec --device=kraterfahrt.monitor --raw --format=s16le --rate=$rate --channels=1 --latency-msec=20 \
    >"$recording" </dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$recording" ] && break; sleep 0.1; done
[ -s "$recording" ] || fail "nothing recorded from the null sink"

export KRATERFAHRT_SINK_RECORDING=$recording
unset DBUS_SESSION_BUS_ADDRESS
"$@"
