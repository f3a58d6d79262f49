#pragma once
// Checks and helpers of dual heat entry that need no bracket: the
// elimination flags, the statuses of a knockout round and the single-skier
// entry's sums and fills.

#include <array>
#include <span>

#include "model/meet_records.h"

namespace velmora {

// Sets the entrant's disqualified and no-show flags of event e from the new
// status s of run r and the statuses of its other runs. False (the flags
// still set) when s is No Show and another run holds points.
bool SetEliminationFlags(const Meet& meet, Entrant& entrant, int e, int r, RunStatus s);

// The skier's first heat is round 1, or round 2 after a first-round bye.
bool isFirstDualRound(const Meet& meet, int e, int r, int entrantIndex);

// The status a knockout round records for a chosen one: DNS in the skier's
// first round is a No Show, a No Show later a DNS. Equal to the chosen
// status when nothing changes.
RunStatus roundStatus(RunStatus chosen, bool firstRound);

// --- the single-skier dual entry --------------------------------------------

// The opponent's total points as the "+" of the sums: whole, 0 when negative.
int opponentSumPoints(double opponentPoints);

// On opening, with the opponent scored and this skier not: every field is
// the range less the opponent's value for that judge, 0 when negative.
std::array<double, kMaxJudges> fillFromOpponent(int dualRange,
                                                const std::array<double, kMaxJudges>& opponent,
                                                int judgeCount);

// "Dual Fill": every field is 5 less the opponent's value for that judge
// (a judge without a value counts 0).
std::array<double, kMaxJudges> dualFill(const std::array<double, kMaxJudges>& opponent,
                                        int judgeCount);

// Whether the course choice starts on blue: as the heat label shows, unless
// only the opponent has a course, which puts this skier on the other one.
bool singleEntryStartsOnBlue(bool labelShowsBlue, int course, int opponentCourse);

}  // namespace velmora
