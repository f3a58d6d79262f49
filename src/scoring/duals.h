#pragma once
// Dual moguls results: the value of the place a skier reached in the bracket.

#include <span>

#include "model/meet_records.h"

namespace velmora {

// Place values of the bracket, k = 0..14: 30 x 0.98^(place - 1) cut to
// hundredths, for the places 0..8, 3.5 (semi-finals) and 6.5, 12.5, 24.5, 48.5,
// 96.5 (the shared places of earlier rounds). Entry 0 is never read.
double DualPlacePoints(int k);

// The result of a skier whose last heat was run `lastRun` in a bracket of
// `rounds` rounds, with `points` in that heat and `seed`: the place value of
// the round reached, then more heat points, then the lower seed. A skier with
// no heat (lastRun below 0) gets lastRun. A last heat at or after the last
// round counts as the last round; one more than seven rounds before it as
// seven rounds before.
double DualResultForRounds(int rounds, int lastRun, double points, int seed);

// The number of knockout rounds of the bracket of this sex in event e. The
// bracket does not record it yet: until it does, the rounds run so far (the
// event's highest scored run + 1) stand in, so a skier whose last heat is the
// latest round run ranks in the top group and the result is deterministic.
int DualRoundsFor(const Meet& meet, int e, char sex);

// The entrant's result in dual event e, before the disqualification and
// no-show overrides of the event result.
double DualEventResult(const Meet& meet, const Entrant& entrant, int e);

// The dual-moguls sum of one skier's judges: the positive values of the
// slots, plus 0.1, cut to a whole number.
int DualsJudgeSum(std::span<const double> judges);

}  // namespace velmora
