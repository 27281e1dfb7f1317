#!/usr/bin/env python3
"""Flies the descent on Mars by keys, as a player who cannot see the screen:
all it knows of the flight it hears through the screen reader.

    orca_pilot.py <Orca's debug log>

Started by orca_landing.sh once the flight runs at throttle 1,0 with the
engine off; it returns once the parachute is out, with the engine off.

The A key says altitude, speed, fuel and time at once. The time counts the
game's steps, so each answer is an exact picture of one step however late
the screen reader speaks it. The pilot asks seldom, works out from the
latest answer at which step the next key is due and presses it then, by
the clock. An answer that comes too late for a key is not waited for: the
pilot goes by what it worked out from the one before.

The descent is two burns: the first takes the speed down to 300 m/s, ending
about 3 km up; the second, worked out afresh, down to 70 m/s at about
600 m, where the parachute opens. Each starts at the last moment that
would do and a little earlier, so that a late key costs nothing: at 350
m/s, a key 0,3 s late is 100 m lower.
"""
import os
import re
import subprocess
import sys
import time

# What the pilot knows of its craft: a step is a tenth of a second; at
# throttle 1,0 the engine takes 12 m/s off the speed each step, and Mars
# adds less than 0,4 m/s a step while it is off.
STEP = 0.1
BURN = 12.0
FALL = 0.4
# Each burn: (down to this speed, by this altitude, started this much
# before the last moment).
BURNS = [(300.0, 3000.0, 0.5), (70.0, 600.0, 0.3)]
# What a key may take at most, from xdotool to the game, on a busy machine.
LATE = 0.3
# The least time ahead of a key at which the pilot asks, on top of the
# longest an answer has taken so far.
ASK_AHEAD = 2.0
# Every answer is waited for this long: one that comes early costs nothing.
ANSWER_S = 30
FLIGHT_S = 200


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def number(text):
    """A number as the read-outs write it: 4.425,73"""
    return float(text.replace(".", "").replace(",", "."))


ANSWER_A = re.compile(r"Höhe: (-?[\d.]+,\d+) m, Geschw\.: (-?[\d.]+,\d+) m/s, "
                      r"Treibstoff: (-?[\d.]+) l, Zeit: ([\d.]+,\d) s")
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(\{.*)?$")


class Game:
    """The flight window, through keys and the screen reader's log."""

    def __init__(self, log):
        self.log = log
        self.start = os.path.getsize(log)
        self.asked = 0
        # How long each answer to A took, in seconds.
        self.lags = []

    def now(self):
        return time.monotonic()

    def sleep(self, seconds):
        time.sleep(max(0.0, seconds))

    def spoken(self):
        """Every line spoken since the pilot took over."""
        with open(self.log, "rb") as f:
            f.seek(self.start)
            data = f.read().decode("utf-8", "replace")
        # Only whole lines: the last may still be being written.
        lines = []
        for line in data.split("\n")[:-1]:
            m = SPOKEN.search(line)
            if m:
                lines.append(m.group(1))
        return lines

    def key(self, name):
        subprocess.run(["xdotool", "key", name], check=True)

    def ask(self):
        """Presses A; the answer is the asked-th one heard."""
        pressed = self.now()
        self.key("a")
        self.asked += 1
        return self.asked, pressed

    def answer(self, asked, until):
        """(wall time of the key, step, altitude, speed, fuel), or None
        if it is not heard by until."""
        number_, pressed = asked
        while True:
            answers = [m for m in map(ANSWER_A.search, self.spoken()) if m]
            if len(answers) >= number_:
                self.lags.append(self.now() - pressed)
                h, v, fuel, t = (number(g) for g in answers[number_ - 1].groups())
                return pressed, round(t / STEP), h, v, fuel
            if self.now() > until:
                return None
            self.sleep(0.05)

    def hear(self, text, times=1, seconds=ANSWER_S):
        end = self.now() + seconds
        while self.now() < end:
            lines = [line for line in self.spoken() if text in line]
            if len(lines) >= times:
                return lines[times - 1]
            self.sleep(0.05)
        fail('did not hear "%s" %d times within %d s' % (text, times, seconds))


def burn_ends(h, v, v_end):
    """Where a burn from here at full engine gets down to v_end."""
    while v > v_end:
        v -= BURN
        h -= v * STEP
    return h


def steps_to(h, v, thrust, burn):
    """How many steps from now the engine is due on or off for the burn."""
    v_end, h_end, early = burn
    for k in range(100000):
        if thrust and v <= v_end:
            return k
        if not thrust and burn_ends(h, v, v_end) <= h_end:
            return max(0, k - round(early / STEP))
        if thrust:
            v -= BURN
        else:
            v += FALL
        h -= v * STEP
    return 0


def after(state, k, thrust):
    """The state k steps on."""
    pressed, n, h, v, fuel = state
    for _ in range(k):
        if thrust:
            v -= BURN
        else:
            v += FALL
        h -= v * STEP
    return pressed, n + k, h, v, fuel


class Clock:
    """When the game reaches a step, by the wall clock, from the answers
    heard: a key is never taken before it is pressed, and the game's timer
    may run a little slower than the clock on a busy machine."""

    def __init__(self, first):
        self.answers = [first]
        self.per_step = STEP

    def heard(self, answer):
        self.answers.append(answer)
        first = self.answers[0]
        if answer[0] - first[0] > 5:
            self.per_step = max(STEP / 1.05, min(STEP / 0.3, (answer[0] - first[0]) / (answer[1] - first[1])))

    def at(self, step):
        return max(pressed + (step - n) * self.per_step for pressed, n, *_ in self.answers)


def fly(game, log=print):
    start = game.now()
    thrust = False
    burns = list(BURNS)
    state = game.answer(game.ask(), start + ANSWER_S) or fail("no answer to the A key")
    clock = Clock(state)
    pending = None
    on = off = chutes = 0
    while True:
        if game.now() - start > FLIGHT_S:
            fail("still flying after %d s" % FLIGHT_S)
        k = steps_to(state[2], state[3], thrust, burns[0])
        due = clock.at(state[1] + k)
        ahead = ASK_AHEAD + max(game.lags, default=0)
        if pending is None and due - game.now() > ahead:
            game.sleep(min(due - game.now() - ahead, 15))
            pending = game.ask()
        if pending:
            newer = game.answer(pending, due)
            if newer:
                pending = None
                clock.heard(newer)
                state = newer
                continue
        game.sleep(due - game.now())
        # An answer still to come tells of the time before the key: the
        # next one asked for is the one to go by.
        pending = None
        if thrust and len(burns) == 1:
            # The parachute while the engine still brakes, so that the speed
            # can only go down before it opens; then the engine off.
            game.key("f")
            game.key("d")
            off += 1
            chutes += 1
            if "nicht" not in game.hear("ausgefahren", chutes):
                break
            if chutes == 5:
                fail("the parachute would not open")
            # Still too fast for it: the engine on again, from where the
            # craft really is.
            game.key("d")
            on += 1
            state = game.answer(game.ask(), game.now() + ANSWER_S) or fail("no answer to the A key")
            clock.heard(state)
            burns = [(BURNS[-1][0], float("inf"), 0.0)]
            continue
        game.key("d")
        # Gone by the clock, the engine is taken to have come on late and
        # gone off on time: either way the speed it leaves is the lower.
        state = after(state, k + (0 if thrust else round(LATE / STEP)), thrust)
        thrust = not thrust
        if thrust:
            on += 1
            log("engine on at about %.0f m, %.0f m/s" % state[2:4])
        else:
            off += 1
            burns.pop(0)
            log("engine off at about %.0f m, %.0f m/s" % state[2:4])
        pending = game.ask()
    game.hear("Düsenschub an", on)
    game.hear("Düsenschub aus", off)
    last = game.answer(game.ask(), game.now() + ANSWER_S) or fail("no answer to the A key")
    log("parachute out at %.0f m, %.1f m/s, %.0f l left, %d answers to A, %.1f s of flight; "
        "answers took %.2f to %.2f s" % (last[2], last[3], last[4], game.asked, last[1] * STEP,
                                          min(game.lags), max(game.lags)))
    return last


if __name__ == "__main__":
    fly(Game(sys.argv[1]))
