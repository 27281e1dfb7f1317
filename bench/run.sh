#!/usr/bin/env bash
# Runs the benchmarks of an existing build, each on its own virtual X display,
# and prints their figures beside their goals. Builds nothing: build the
# `benchmarks` target first. Takes about ten minutes (469 s on 2 busy
# cores before the two latency runs, which add about two): the idle rounds
# alone are 4 minutes.
#   bench/run.sh [build-dir]      (default: build)
# Start-up and idle run at scale 1 and again at QT_SCALE_FACTOR=2; the key
# to sound latency idle and beside a busy loop on every core, heard through
# a PulseAudio null sink of its own (tests/desktop/null_sink.sh), and through
# PipeWire's where pipewire-pulse and wireplumber are installed
# (bench/pipewire_sink.sh).
# CLOCK_TICKS, TICK_ITERATIONS, CHALLENGE_DAYS, SEARCH_ROUNDS, STARTUP_RUNS,
# IDLE_SECONDS, IDLE_ROUNDS and LATENCY_ROUNDS override the defaults (600,
# 2000, 3650, 3, 15, 20, 3, 10). Exits non-zero when a
# benchmark could not run or a goal was missed. Each benchmark prints its
# goal beside its figure with PASS or FAIL, and exits 1 on a FAIL when run
# by hand too.
set -uo pipefail

build=${1:-build}
if [ ! -d "$build/bench" ] || [ ! -d "$build/data" ]; then
    echo "usage: $0 [build-dir]  (no built benchmarks in '$build')" >&2
    exit 2
fi
build=$(cd "$build" && pwd)
null_sink=$(cd "$(dirname "$0")/../tests/desktop" && pwd)/null_sink.sh
for tool in xvfb-run xdotool pulseaudio parec pactl; do
    command -v "$tool" >/dev/null || { echo "$0: needs $tool" >&2; exit 2; }
done

# The figures are for the real window system, never the offscreen platform.
export QT_QPA_PLATFORM=xcb
export QT_LOGGING_RULES='qt.qpa.*=false'
cd "$build/data" || exit 2

log=$(mktemp)
# The benchmarks find the main menu by its German title: the game plays in
# German, whatever the desktop's language, with a fresh settings store, not
# a language its player chose.
export LANGUAGE=de XDG_CONFIG_HOME
XDG_CONFIG_HOME=$(mktemp -d)
trap 'rm -rf "$log" "$XDG_CONFIG_HOME"' EXIT
summary=()
status=0
# What a benchmark runs inside, if anything.
launcher=()

run() {
    local name=$1
    shift
    echo "== $name" >&2
    xvfb-run -a -s "-screen 0 ${screen}x24" "${launcher[@]}" "$build/bench/$name" "$@" >"$log" 2>&1
    local code=$? lines
    # A variant names itself in brackets: "bench_clock (call-outs on): ...".
    lines=$(grep -E "^$name( \([^)]*\))?:" "$log")
    # A benchmark that missed its goal has still measured: its figures and
    # their FAIL belong in the summary, not a "did not run".
    if [ -z "$lines" ]; then
        lines="$name: did not run"
        tail -n 20 "$log" >&2
    elif [ "$code" -ne 0 ] && ! grep -q FAIL <<<"$lines"; then
        lines+=$'\n'"$name: FAIL (exit status $code)"
    fi
    echo "$lines"
    summary+=("$lines")
    if [ "$code" -ne 0 ] || grep -q -e FAIL -e "did not run" <<<"$lines"; then
        status=1
    fi
}

screen=1280x1024
run bench_clock "${CLOCK_TICKS:-600}"
run bench_clock "${CLOCK_TICKS:-600}" ansagen
run bench_tick "${TICK_ITERATIONS:-2000}"
run bench_record
run bench_challenge "${CHALLENGE_DAYS:-3650}"
run bench_search "${SEARCH_ROUNDS:-3}"
run bench_prediction
launcher=("$null_sink")
run bench_latency "${LATENCY_ROUNDS:-10}"
run bench_latency "${LATENCY_ROUNDS:-10}" loaded
# And through PipeWire's Pulse server, where it is installed.
if command -v pipewire-pulse >/dev/null && command -v wireplumber >/dev/null; then
    launcher=("$(dirname "$null_sink")/../../bench/pipewire_sink.sh")
    run bench_latency "${LATENCY_ROUNDS:-10}" pipewire
fi
launcher=()
run bench_startup "${STARTUP_RUNS:-15}" "$build/src/Kraterfahrt" "$build/bench/bare_window" "$build/data"
run bench_idle "${IDLE_SECONDS:-20}" "${IDLE_ROUNDS:-3}" "$build/src/Kraterfahrt" "$build/bench/bare_window" "$build/data"
# At two pixels per unit, as a 4K laptop at 200 %: game and bare window alike.
screen=2560x2048
export QT_SCALE_FACTOR=2
run bench_startup "${STARTUP_RUNS:-15}" "$build/src/Kraterfahrt" "$build/bench/bare_window" "$build/data"
run bench_idle "${IDLE_SECONDS:-20}" "${IDLE_ROUNDS:-3}" "$build/src/Kraterfahrt" "$build/bench/bare_window" "$build/data"
unset QT_SCALE_FACTOR

echo
echo "Summary ($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
printf '%s\n' "${summary[@]}"
exit $status
