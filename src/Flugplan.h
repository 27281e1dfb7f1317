// The flights the pilot and the search weigh, and how to find the best of
// them. Every candidate is flown through lander::schritt from the start to
// its end; nothing is estimated.
//
// A quick descent has one shape. Before the parachute opens, a step's
// change of speed does not depend on where in the flight it comes, so
// putting every free-falling step first and every burn after, the gentler
// burns before the harder ones, keeps the same end and covers the height
// sooner. A throttle-1 burn cancels gravity for 10 l, so when the tank is
// short of what a long fall would need, coasting at 1 buys time at speed.
// So a plan is: fall freely for a while, coast at throttle 1, brake as late
// as still stops in time (at full throttle, or to below the parachute's
// limit, then under the open parachute, firing only at the last moment),
// and set down. The planner tries every length of the fall; the moment the
// braking begins and the throttle of its first step follow from it.
#pragma once

#include "Flug.h"

namespace pilot {

// The best safe flight the planner finds from `start` with the controls as
// they stand. When none is safe, the flight with the softest touchdown.
Flug planen(const lander::Zustand& start, const Bedienung& jetzt, const Auftrag& auftrag, Ziel ziel);

}  // namespace pilot
