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
# The program and the recorder talk to this server only.
export PULSE_SERVER=unix:$socket
# Its socket is there before the server answers on it: ready is when it
# names its sink.
running() { kill -0 "$1" 2>/dev/null || { echo "null_sink.sh: $2 has ended" >&2; exit 1; }; }
sink_ready() { pactl list short sinks 2>/dev/null | grep -q "^[0-9]*[[:space:]]kraterfahrt[[:space:]]"; }
for _ in $(seq 300); do sink_ready && break; running "$server" "the sound server"; sleep 0.1; done
sink_ready || { echo "null_sink.sh: the sound server did not offer its null sink" >&2; exit 1; }

recording=$dir/sink.raw
parec --device=kraterfahrt.monitor --raw --format=s16le --rate=$rate --channels=1 --latency-msec=20 \
    >"$recording" </dev/null &
recorder=$!
# Recording is when the file grows: a program that starts earlier would
# play sound that nobody hears.
size() { stat -c %s "$recording" 2>/dev/null || echo 0; }
before=$(size)
for _ in $(seq 300); do [ "$(size)" -gt "$before" ] && break; running "$recorder" "the recorder"; sleep 0.1; done
[ "$(size)" -gt "$before" ] || { echo "null_sink.sh: nothing recorded from the null sink" >&2; exit 1; }

[ "$wine" = 1 ] && recording=$(winepath -w "$recording")
export KRATERFAHRT_SINK_RECORDING=$recording
"$@"
