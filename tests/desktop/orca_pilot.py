#!/usr/bin/env python3
"""Flies a descent by keys, as a player who cannot see the screen: all it
knows of the flight it hears through the screen reader, from Orca's debug
log, and what it knows of the lander's physics and of its own keys.

    orca_pilot.py <Orca's debug log> <body> <mode>    (or as a module)

Started once the flight window has the keys, the throttle at 1,0, the engine
off and the flight not yet started; it presses S, flies, and returns once
the verdict is heard. It prints one line of JSON: the verdict and what it
asked.

Modes:
  ohr       follows only what the game says of itself: the altitude marks
            (from 1000 m down with the speed), the speed crossing 100 and
            15 m/s;
  anzeigen  asks the read-outs with A as well, before each key that counts
            and every two seconds near the ground;
  fragen    as ohr, and asks the speed with G every two seconds below
            2000 m, answer or not;
  absturz   brakes to 150 m/s at 15 km and falls on.

The descent: coast; one burn at throttle 1,0 (12 m/s a step) started as late
as the fuel and a margin allow, so that it ends slow enough at a safe height;
then the parachute where there is one, or else the throttle down to 0,1 and
a last phase that holds the speed to a profile over the ground, from what
the marks say of altitude and speed.
"""
import json
import math
import os
import re
import subprocess
import sys
import time

STEP = 0.1
# A burn step at throttle p takes 1.2 p m/s off the speed and cancels that
# step's gravity; it burns 10 p litres.
def brake(p):
    return 1.2 * p


def burn(p):
    return 10.0 * p


BODIES = {  # gravity, parachute
    "Mond": (1.62, False), "Mars": (3.69, True), "Merkur": (3.7, True), "Venus": (8.87, True),
    "Europa": (1.32, False), "Kepler-186f": (11.98, True), "Kepler-452b": (18.5, True),
}
MAIN_P = 10   # the throttle of the main burn: 1,0
LOW_P = 1     # of the last phase: 0,1
# How long a key takes from xdotool to the game, and the screen reader
# from the game to its log: what the pilot allows for.
KEY_LATE = 0.15
HEARD_LATE = 0.1
FLIGHT_S = 4000
# The last metres are let fall once a fall from twice the believed height
# would touch down no faster than this.
DROP_V = 9.0


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def number(text):
    """A number as the read-outs write it: 4.425,73"""
    return float(text.replace(".", "").replace(",", "."))


SPOKEN = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'\s*(\[?\{.*)?$")
ANSWER_A = re.compile(r"Höhe: (-?[\d.]+,\d+) m, Geschw\.: (-?[\d.]+,\d+) m/s, "
                      r"Treibstoff: (-?[\d.]+) l, Zeit: ([\d.]+,\d) s")
MARK = re.compile(r"(?:^|\. )(?:Höhe: ([\d.]+) m(?=\.|$|, )|([\d.]+) m, (-?[\d.]+) m/s)")


class Speech:
    """What Orca said since the pilot took over: (seconds of the day, text),
    the role ("Benachrichtigung") and Orca's final full stop taken off."""

    def __init__(self, log):
        self.log = log
        self.offset = os.path.getsize(log)
        self.lines = []
        self.rest = b""

    def poll(self):
        with open(self.log, "rb") as f:
            f.seek(self.offset)
            data = f.read()
        self.offset += len(data)
        data = self.rest + data
        *whole, self.rest = data.split(b"\n")
        new = []
        for raw in whole:
            m = SPOKEN.match(raw.decode("utf-8", "replace"))
            if not m:
                continue
            h, mi, s, text = int(m.group(1)), int(m.group(2)), float(m.group(3)), m.group(4)
            text = re.sub(r"^Benachrichtigung ", "", text).rstrip()
            if text.endswith("."):
                text = text[:-1]
            new.append((h * 3600 + mi * 60 + s, text))
        self.lines += new
        return new

    def wait(self, pattern, seconds, since=0):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.poll()
            for t, text in self.lines[since:]:
                if re.search(pattern, text):
                    return text
            time.sleep(0.05)
        fail('did not hear "%s" within %d s' % (pattern, seconds))


def now_of_day():
    t = time.localtime()
    return t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec + (time.time() % 1)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


class Model:
    """The lander as the pilot believes it is, step by step."""

    def __init__(self, g, chute):
        self.g, self.chute = g, chute
        self.n, self.h, self.v, self.fuel = 0, 50000.0, 1000.0, 10000.0
        self.engine, self.p, self.out = False, MAIN_P, False

    def step(self):
        if self.engine and self.fuel > 0:
            self.v -= brake(self.p) + self.g / 10
            self.fuel -= burn(self.p)
        self.v += self.g / 10
        self.h -= self.v / 10
        if self.out and self.v >= 15:
            self.v -= 2.5 + self.g / 10
        self.n += 1

    def copy(self):
        c = Model(self.g, self.chute)
        c.__dict__.update(self.__dict__)
        return c


def coasted(m, k):
    """The model k steps on without the engine or the parachute."""
    c = m.copy()
    g = c.g / 10
    c.h -= (k * c.v + g * k * (k + 1) / 2) / 10
    c.v += k * g
    c.n += k
    c.engine = False
    return c


def burn_ends(m, v_end):
    """The model once a burn at the main throttle from here is down to v_end."""
    c = m.copy()
    c.engine, c.p = True, MAIN_P
    while c.v > v_end and c.fuel > 0 and c.h > 0:
        c.step()
    return c


def main_burn_due(m, v_end, h_end, early_steps):
    """The step at which the main burn is to start: the latest that ends it
    at v_end no lower than h_end with fuel to spare, less a margin; now when
    none does. A later start only ends lower and with less fuel."""
    def feasible(k):
        end = burn_ends(coasted(m, k), v_end)
        return end.h >= h_end and end.fuel >= 200 and end.v <= v_end

    if not feasible(0):
        return m.n
    lo, hi = 0, 1
    while feasible(hi) and hi < 100000:
        lo, hi = hi, hi * 2
    while hi - lo > 1:
        mid = (lo + hi) // 2
        lo, hi = (mid, hi) if feasible(mid) else (lo, mid)
    return m.n + max(0, lo - early_steps)


def soll(h):
    """The speed the last phase holds at an altitude, m/s."""
    return max(3.5, min(30.0, 0.15 * h + 3.0))


class Pilot:
    def __init__(self, speech, body, mode):
        self.speech = speech
        self.body, self.mode = body, mode
        g, chute = BODIES[body]
        self.m = Model(g, chute)
        self.asked = 0
        self.heard_marks = 0
        self.last_g = 0
        self.history = []
        self.waiting_for = None
        self.usable = False

    # --- time: the game's steps by the wall clock
    def step_now(self):
        return int((now_of_day() - self.w0) / STEP)

    def advance(self):
        """Brings the model up to the step the game is at now, keeping each
        step as it was believed to be, with the controls as they were."""
        target = self.step_now()
        while self.m.n < target:
            self.history.append(self.m.copy())
            self.m.step()

    def wait_step(self, n):
        while self.step_now() < n:
            self.listen()
            time.sleep(0.01)
        self.advance()

    # --- what is heard
    def listen(self):
        for t, text in self.speech.poll():
            step = int((t - HEARD_LATE - self.w0) / STEP)
            a = ANSWER_A.search(text)
            if a:
                h, v, fuel, zeit = (number(x) for x in a.groups())
                self.fix(round(zeit / STEP), h, v, fuel)
                continue
            # The engine is as its box says, from the step the answer came.
            if text in ("Düsenschub an", "Düsenschub aus"):
                self.switched(step, text.endswith("an"))
            for mk in MARK.finditer(text):
                self.heard_marks += 1
                if mk.group(2):
                    self.fix(step, number(mk.group(2)) - 0.05 * number(mk.group(3)), number(mk.group(3)))
            if "Unter 100 m/s" in text or "Fallschirm nutzbar" in text:
                self.usable = True
                self.fix(step, None, 99.5)
            if text.startswith("Die Raumfähre ist"):
                self.verdict = text

    def replay(self, n, change):
        """Step n as now known (change applied to it), and every step since
        flown again from it with the controls as they were: the history
        and the model then agree with what was heard."""
        self.advance()
        if not 0 <= n < self.m.n or self.m.n - n > 200:
            return False
        probe = self.history[n].copy()
        change(probe)
        for i in range(n, self.m.n):
            was = self.history[i]
            probe.engine, probe.p, probe.out = was.engine, was.p, was.out
            self.history[i] = probe.copy()
            probe.step()
        probe.engine, probe.p, probe.out = self.m.engine, self.m.p, self.m.out
        self.m = probe
        return True

    def fix(self, n, h, v, fuel=None):
        """What was heard of step n."""
        def change(probe):
            if h is not None:
                probe.h = h
            probe.v = v
            if fuel is not None:
                probe.fuel = fuel
        self.replay(n, change)

    def switched(self, n, on):
        """The engine went on or off at step n, as its answer says."""
        self.waiting_for = None
        self.advance()
        n = max(n, self.m.n - 20)
        if n >= self.m.n:
            self.m.engine = on
            return
        for i in range(n, self.m.n):
            self.history[i].engine = on
        self.m.engine = on
        self.replay(n, lambda probe: None)
        self.m.engine = on

    def ask(self):
        self.asked += 1
        key("a")

    def press(self, name):
        key(name)

    def engine(self, on):
        """Switches the engine, unless it is so or a switch is on its way;
        the model follows once the answer is heard."""
        if self.m.engine != on and self.waiting_for is None:
            self.press("d")
            self.waiting_for = on
            self.waiting_since = time.monotonic()
        elif self.waiting_for is not None and time.monotonic() - self.waiting_since > 2:
            fail("no answer to D")

    def engine_is(self, on, seconds=5):
        """Waits until the engine is as asked."""
        end = time.monotonic() + seconds
        while self.m.engine != on or self.waiting_for is not None:
            self.engine(on)
            self.listen()
            if time.monotonic() > end:
                fail("the engine did not go %s" % ("on" if on else "off"))
            time.sleep(0.01)

    # --- the flight
    def fly(self):
        self.verdict = None
        start = len(self.speech.lines)
        key("s")
        self.speech.wait("^Start$", 30, start)
        self.w0 = [t for t, text in self.speech.lines[start:] if text == "Start"][0] - HEARD_LATE
        chute = self.m.chute
        careful = self.mode != "anzeigen"
        if self.mode == "absturz":
            self.burn_to(150, 3000, 0, careful)
            self.engine_is(False)
        else:
            v_end, h_end = (80, 1500 if careful else 900) if chute else (30, 500 if careful else 350)
            self.burn_to(v_end, h_end, 3 if careful else 2, careful)
            if chute:
                self.parachute()
            else:
                self.last_phase()
        end = time.monotonic() + FLIGHT_S
        while not self.verdict:
            if time.monotonic() > end:
                fail("still flying after %d s" % FLIGHT_S)
            self.listen()
            self.questions()
            time.sleep(0.05)
        return self.verdict

    def questions(self):
        if self.mode == "fragen" and self.m.h < 2000 and time.monotonic() - self.last_g > 2:
            self.last_g = time.monotonic()
            key("g")

    def burn_to(self, v_end, h_end, early, careful):
        # Coast to the burn, asking ahead where the read-outs are to be asked.
        while True:
            self.advance()
            due = main_burn_due(self.m, v_end, h_end, early)
            if due - self.m.n <= 0:
                break
            if self.mode == "anzeigen" and due - self.m.n > 30:
                self.ask()
                time.sleep(1.0)
                self.listen()
                continue
            self.wait_step(due - int(KEY_LATE / STEP))
            break
        self.engine_is(True)
        while True:
            self.listen()
            self.questions()
            self.advance()
            if self.m.v <= v_end + brake(MAIN_P) * KEY_LATE / STEP or self.m.fuel <= 0:
                break
            time.sleep(0.01)

    def parachute(self):
        # Pulled once the game says it can be, as a player would.
        while not self.usable:
            self.listen()
            self.advance()
            if self.m.fuel <= 0 and self.m.v > 100:
                fail("out of fuel above 100 m/s")
            time.sleep(0.01)
        tries = 0
        while True:
            start = len(self.speech.lines)
            self.press("f")
            self.engine_is(False)
            self.m.out = True
            said = self.speech.wait("ausgefahren", 30, start)
            if "nicht" not in said:
                return
            tries += 1
            if tries == 5:
                fail("the parachute would not open")
            self.m.out = False
            self.engine_is(True)
            time.sleep(0.3)
            self.advance()

    def last_phase(self):
        self.engine_is(False)
        for _ in range(MAIN_P - LOW_P):
            self.press("minus")
        self.m.p = LOW_P
        last_key = last_ask = 0
        while not self.verdict:
            self.listen()
            self.questions()
            self.advance()
            if self.mode == "anzeigen" and time.monotonic() - last_ask > 2:
                last_ask = time.monotonic()
                self.ask()
            # Low and slow enough, the last metres are let fall: no mark
            # says more of them, and the fall alone cannot make it a crash.
            if self.m.v ** 2 + 2 * self.m.g * 2 * self.m.h < DROP_V ** 2:
                while not self.verdict:
                    self.engine(False)
                    self.listen()
                    time.sleep(0.05)
                return
            target = soll(self.m.h)
            if time.monotonic() - last_key > 0.3:
                if not self.m.engine and self.m.v > target + 0.5:
                    self.engine(True)
                    last_key = time.monotonic()
                elif self.m.engine and self.m.v < target - 0.5:
                    self.engine(False)
                    last_key = time.monotonic()
            time.sleep(0.02)


if __name__ == "__main__":
    pilot = Pilot(Speech(sys.argv[1]), sys.argv[2], sys.argv[3])
    verdict = pilot.fly()
    print(json.dumps({"verdict": verdict, "asked": pilot.asked, "marks": pilot.heard_marks}))
