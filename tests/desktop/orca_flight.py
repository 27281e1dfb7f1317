#!/usr/bin/env python3
"""One flight as a player who cannot see the screen flies it, from the main
menu to the saved record, by keys alone, every answer checked in what Orca
says; then the record set against Orca's log: every call-out due, in order,
on time.

    orca_flight.py <Orca's debug log> <work directory> <flight>

The game has just started, its main menu showing with the keys on
"Beenden". A flight is body:mode[:check...], mode as in orca_pilot.py; the
checks, made on the way:
  leer      Starten before a body is chosen is answered
  hilfe     Hilfe is answered with why the document does not open
  zurueck   the chosen body is heard back: on focus, asked where one is,
            and in the flat review
  f1        F1 rests the flight until Escape closes the overview; M and V
            say what they did
  konsole   after the landing the console by keys, Escape back to the flight
Every flight checks the start's answer, the report coming without the keys,
B bringing it with the keys on its figures, the saved record confirmed by
its name, and Escape putting the report away.

Prints one line of JSON with the landing, the call-outs' lateness and
anything that failed; exits 1 if anything did.
"""
import json
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_pilot  # noqa: E402
import orca_record  # noqa: E402

BODIES = list(orca_pilot.BODIES)


class Player:
    def __init__(self, log):
        self.speech = orca_pilot.Speech(log)

    def mark(self):
        self.speech.poll()
        return len(self.speech.lines)

    def press(self, keys, hear=None, seconds=30):
        """Presses the keys one after the other, each after the last one's
        answer is in; returns what was heard."""
        since = self.mark()
        for k in keys.split():
            orca_pilot.key(k)
            time.sleep(0.15)
        if hear:
            return self.speech.wait(hear, seconds, since)
        return None

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def fly(log, work, flight):
    body, mode, *checks = flight.split(":")
    chute = orca_pilot.BODIES[body][1]
    p = Player(log)
    failures = []

    # The main menu: Beenden has the keys.
    if "leer" in checks:
        p.press("Tab", "Starten")
        p.press("space", "^Kein gültiger Planet ausgewählt!$")
        p.press("shift+Tab", "Beenden")
    if "hilfe" in checks:
        p.press("Tab Tab", "Hilfe")
        p.press("space", "Programmhilfe.pdf (fehlt|ist kein Programm eingerichtet)")
        p.press("shift+Tab shift+Tab", "Beenden")
    p.press("Tab Tab Tab", "Himmelskörper")
    for i in range(BODIES.index(body) + 1):
        p.press("Down", "^" + BODIES[i] + "$")
    if "zurueck" in checks:
        p.press("shift+Tab", "Hilfe")
        p.press("Tab", "^" + body + "$")
        p.press("KP_Enter", "^" + body + "$")
        p.press("KP_8", "^" + body)
    p.press("shift+Tab shift+Tab", "Starten")
    since = p.mark()
    p.press("space", "^Simulationsprogramm gestartet$")
    p.speech.wait(body + "-landungssimulation", 30, since)
    p.speech.wait("Reset", 30, since)
    for s in range(2, 10):
        p.press("plus", "Schub 0,%d" % s)
    p.press("plus", "Schub 1,0")

    if "f1" in checks:
        p.press("m", "^Ton aus$")
        p.press("m", "^Ton an$")
        p.press("v", "^Sinkton (an|aus)$")
        p.press("v", "^Sinkton (an|aus)$")
        p.press("s", "^Start$")
        time.sleep(1)
        p.press("F1", "Tastenübersicht")
        # Rested: no call-out, no step, while the overview is open.
        rest = p.mark()
        time.sleep(3)
        p.speech.poll()
        if any("Höhe" in text for _, text in p.speech.lines[rest:]):
            failures.append("the flight went on under the overview")
        p.press("Escape", "landungssimulation")
        before = orca_pilot.ANSWER_A.search(p.press("a", "Zeit: "))
        time.sleep(1)
        after = orca_pilot.ANSWER_A.search(p.press("a", "Zeit: "))
        t0, t1 = orca_pilot.number(before.group(4)), orca_pilot.number(after.group(4))
        if not (t0 < 3 and 0.5 < t1 - t0 < 2.5):
            failures.append("the flight did not rest, then go on: %.1f s, then %.1f s" % (t0, t1))
        p.press("p", "^Stop$")
        p.press("r", "^Reset$")

    pilot = orca_pilot.Pilot(p.speech, body, mode)
    began = p.mark()
    verdict = pilot.fly()

    # The report: ready, without the keys.
    p.speech.wait("^Flugbericht bereit, B öffnet ihn$", 15, began)
    p.press("h", "^Höhe: 0,00 m$")
    if "konsole" in checks:
        p.press("shift+Tab", "^" + body + r"\b")
        # Typed only once the console's input has the keys: the window opens
        # while the flight window still takes them.
        p.press("space", "^Kommando Text")
        p.type("fuel")
        p.press("Tab", "Eingabe")
        p.press("space", "^Kommando akzeptiert!$")
        p.press("Escape", "landungssimulation")
    since = p.mark()
    p.press("b", "Kennzahlen des Flugs")
    p.speech.wait("Flugbericht", 10, since)
    p.press("Tab Tab Tab", "Daten speichern")
    p.press("space", "Dateiname")
    # Only the name, in the folder the report offers: a long path typed
    # into the file dialog floods Orca with the dialog's completions, and
    # the confirmation may be lost among them. Once the last letter is
    # echoed, the flood is over.
    name = "flug-%s-%s.csv" % (body, mode)
    path = os.path.join(os.environ["HOME"], "Documents", name)
    p.press("ctrl+a")
    since = p.mark()
    p.type(name)
    p.speech.wait("^v$", 10, since)
    time.sleep(1)
    p.press("Return", "^Daten gespeichert: " + name.replace(".", r"\.") + "$")
    p.press("Escape", "landungssimulation")

    if (mode == "absturz") != verdict.endswith("abgestürzt"):
        failures.append("the verdict: " + verdict)
    rows = orca_record.read(path)
    p.speech.poll()
    spoken = [(t, text) for t, text in p.speech.lines[began:] if t <= rows[-1]["um"] + 1]
    late_failures, late = orca_record.check(rows, spoken, chute)
    failures += late_failures
    result = {
        "flight": flight, "verdict": verdict, "landezeit": rows[-1]["zeit"], "aufsetzen": rows[-1]["v"],
        "tank": rows[-1]["tank"], "gefragt": pilot.asked, "ansagen": len(late),
        "verspaetung_median": statistics.median(late) if late else None,
        "verspaetung_max": max(late) if late else None, "verspaetungen": [round(x, 3) for x in late],
        "fehler": failures,
    }
    print(json.dumps(result, ensure_ascii=False))
    return not failures


if __name__ == "__main__":
    sys.exit(0 if fly(sys.argv[1], sys.argv[2], sys.argv[3]) else 1)
