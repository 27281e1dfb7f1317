#!/usr/bin/env bash
# Flying by ear, measured: each body landed by the Orca pilot of
# tests/desktop/orca_pilot.py twice, once following only what the game says of
# itself (mode ohr), once asking the read-outs with A as well (anzeigen);
# the landing times side by side, and the lateness of every call-out from the
# step that crossed it to Orca's speech (median and worst). Not part of the
# test command: the bodies with much gravity come down slowly under their
# parachutes, and all fourteen flights take about two hours.
#   bench/orca_by_ear.sh [build directory] [body...]
set -u
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
bodies=("$@")
[ ${#bodies[@]} -gt 0 ] || bodies=(Mond Mars Merkur Venus Europa Kepler-186f Kepler-452b)
out=$build/bench/orca_by_ear
rm -rf "$out" && mkdir -p "$out"
for body in "${bodies[@]}"; do
    for mode in ohr anzeigen; do
        work=$out/$body-$mode
        echo "== $body, $mode"
        dbus-run-session -- tests/desktop/orca_landing.sh "$build/src/Kraterfahrt" "$build/data" "$work" "$body:$mode" \
            > "$work.log" 2>&1 || echo "   failed: see $work.log"
        cat "$work/flights.jsonl" >> "$out/flights.jsonl" 2>/dev/null
    done
done
/usr/bin/python3 - "$out/flights.jsonl" <<'PY'
import json, statistics, sys
flights = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
by = {}
for f in flights:
    body, mode = f["flight"].split(":")[:2]
    by.setdefault(body, {})[mode] = f
def landing(f):
    if not f:
        return "–"
    safe = "sicher" in f["verdict"]
    return "%.1f s%s" % (f["landezeit"], "" if safe else " (Absturz)")
print("| Body | by ear only | with the read-outs | call-outs | lateness median | worst |")
print("|---|---|---|---|---|---|")
late_all = []
for body, modes in by.items():
    ohr, anz = modes.get("ohr"), modes.get("anzeigen")
    late = [x for f in modes.values() for x in f["verspaetungen"]]
    late_all += late
    print("| %s | %s | %s | %d | %s | %s |" % (body, landing(ohr), landing(anz), len(late),
          "%.3f s" % statistics.median(late) if late else "–", "%.3f s" % max(late) if late else "–"))
    for f in modes.values():
        if f["fehler"]:
            print("  %s: %s" % (f["flight"], "; ".join(f["fehler"][:3])))
if late_all:
    print("all call-outs: %d, lateness median %.3f s, worst %.3f s"
          % (len(late_all), statistics.median(late_all), max(late_all)))
PY
