#!/usr/bin/env python3
"""What a flight's record says the player had to hear, and whether Orca
said it: every altitude mark the fall left time for, the speed from 1000 m
down, the speed crossing 100 and 15 m/s, each in order and within 0.3 s of
the step that crossed it.

The record is the CSV the report saves, with each step's time of day; what
was said comes from Orca's own debug log. The marks are chosen here as the
help describes them, independently of the game: round altitudes at least
2,5 s apart at the speed of the fall and no closer than a tenth of the
altitude."""
import csv
import math
import re

STEPS = [10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 2500, 5000, 10000]
SPACING_S = 2.5
PER_ALTITUDE = 10
HIGHEST = 40000
LATE_S = 0.3


def is_mark(m, v):
    if m <= 0 or m > HIGHEST:
        return False
    need = max(v * SPACING_S, m / PER_ALTITUDE)
    for s in STEPS:
        if s >= need:
            return m % s == 0
    return False


def mark_crossed(before, after, v):
    if not after < before:
        return None
    m = max(10, (int(after // 10) + 1) * 10)
    while m <= min(before, HIGHEST):
        if m > after and is_mark(m, v):
            return m
        m += 10
    return None


def german(n):
    """A whole number as the game writes it: 1.234"""
    r = int(abs(n) + 0.5) * (1 if n >= 0 else -1)
    s = f"{abs(r):,}".replace(",", ".")
    return ("-" if r < 0 else "") + s


def mark_text(m, v):
    if m > 1000:
        return "Höhe: %s m" % german(m)
    return "%s m, %s m/s" % (german(m), german(v))


def seconds(clock):
    h, m, s = clock.split(":")
    return int(h) * 3600 + int(m) * 60 + float(s)


def read(path):
    with open(path, encoding="utf-8") as f:
        rows = list(csv.reader(f))
    return [{"zeit": float(r[0]), "hoehe": float(r[1]), "v": float(r[2]), "tank": float(r[3]),
             "um": seconds(r[7])} for r in rows[1:]]


def crossing_step(before, after, key, level):
    """When the step that brought the record's value to the level ran: the
    step after, unless a thinned record left steps out between the two, and
    then the one of them where the value, drawn straight between the two
    kept steps, reached it."""
    steps = max(1, round((after["zeit"] - before["zeit"]) / 0.1))
    span = before[key] - after[key]
    k = steps if span == 0 else min(steps, max(1, math.ceil((before[key] - level) / span * steps - 1e-9)))
    return before["um"] + (after["um"] - before["um"]) * k / steps


def expected(rows, parachute):
    """(text, time of its step, time of the kept step before) for everything
    the record says was due."""
    due = []
    below_safe = rows[0]["v"] <= 15
    for before, after in zip(rows, rows[1:-1]):
        said = []
        m = mark_crossed(before["hoehe"], after["hoehe"], after["v"])
        if m:
            said.append((mark_text(m, after["v"]), crossing_step(before, after, "hoehe", m)))
        if before["v"] > 100 >= after["v"]:
            said.append(("Fallschirm nutzbar" if parachute else "Unter 100 m/s",
                         crossing_step(before, after, "v", 100)))
        if not below_safe and after["v"] <= 15:
            below_safe = True
            said.append(("Unter 15 m/s", crossing_step(before, after, "v", 15)))
        elif below_safe and after["v"] > 16:
            below_safe = False
            said.append(("Über 15 m/s", crossing_step(before, after, "v", 16)))
        due += [(text, um, before["um"]) for text, um in said]
    return due


def check(rows, spoken, parachute):
    """Each due text in the spoken lines (time, text), in order and on time:
    (failures, lateness of each in seconds). A record thinned for its length
    keeps every second step or fewer: its marks' speeds are those of a step
    near the crossing, and only the altitude is compared; and the step that
    crossed lies somewhere after the kept one before, so what was said from
    then on counts, and its lateness is told from the step between them
    where the crossing falls on a straight line."""
    failures, late = [], []
    thinned = any(b["zeit"] - a["zeit"] > 0.15 for a, b in zip(rows, rows[1:]))
    i = 0
    for text, um, vorher in expected(rows, parachute):
        frueh = (vorher if thinned else um) - 0.05
        wanted = re.escape(text)
        mit_tempo = re.match(r"^([\d.]+ m, )-?[\d.]+( m/s)$", text)
        if thinned and mit_tempo:
            wanted = re.escape(mit_tempo.group(1)) + r"-?[\d.]+" + re.escape(mit_tempo.group(2))
        pattern = re.compile(r"(^|\. )" + wanted + r"($|\.|, )")
        j = i
        while j < len(spoken) and not (spoken[j][0] >= frueh and pattern.search(spoken[j][1])):
            j += 1
        if j == len(spoken):
            failures.append("never heard in its turn: %s (step at %.3f)" % (text, um))
            continue
        late.append(spoken[j][0] - um)
        if spoken[j][0] - um > LATE_S:
            failures.append("%s heard %.2f s after its step" % (text, spoken[j][0] - um))
        i = j
    return failures, late
