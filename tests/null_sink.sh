#!/usr/bin/env bash
# Runs a test program beside a PulseAudio server of its own whose only sink
# is a null sink, its monitor recorded to a file that the program reads: the
# game is heard as a player's desktop would hear it, with nothing played on
# the machine's speakers. A Windows program under Wine plays through Wine's
# PulseAudio driver and cannot start Unix programs itself, hence the script.
#   null_sink.sh [--wine] program [arguments...]
# The program finds the recording (signed 16-bit, mono, at kraterfahrt_rate)
# in KRATERFAHRT_SINK_RECORDING, as a Windows path with --wine.
set -euo pipefail
wine=0
[ "${1:-}" = --wine ] && { wine=1; shift; }
rate=22050

dir=$(mktemp -d)
server= recorder=
cleanup() {
    [ -n "$recorder" ] && kill "$recorder" 2>/dev/null || true
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$dir"
}
trap cleanup EXIT

socket=$dir/native
HOME=$dir XDG_RUNTIME_DIR=$dir PULSE_RUNTIME_PATH=$dir \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no --system=no \
    --log-level=error -L "module-null-sink sink_name=kraterfahrt rate=$rate" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$socket" </dev/null &
server=$!
for _ in $(seq 100); do [ -S "$socket" ] && break; sleep 0.1; done
[ -S "$socket" ] || { echo "null_sink.sh: the sound server did not start" >&2; exit 1; }

# The program and the recorder talk to this server only.
export PULSE_SERVER=unix:$socket
recording=$dir/sink.raw
parec --device=kraterfahrt.monitor --raw --format=s16le --rate=$rate --channels=1 --latency-msec=20 \
    >"$recording" </dev/null &
recorder=$!
for _ in $(seq 100); do [ -s "$recording" ] && break; sleep 0.1; done
[ -s "$recording" ] || { echo "null_sink.sh: nothing recorded from the null sink" >&2; exit 1; }

[ "$wine" = 1 ] && recording=$(winepath -w "$recording")
export KRATERFAHRT_SINK_RECORDING=$recording
"$@"
