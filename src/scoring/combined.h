#pragma once
// The combined (overall) result of several events: points per counting
// event, who takes part, and the total the combined ranking sorts on
// (SortKey::Combined; ties and places as the ranking says for that kind).

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

// The 3 sex classes of the combined: women, men, everybody else.
inline constexpr int kCombinedSexClasses = 3;

// Recomputes every entrant's combinedPoints (counting events only),
// combinedEligible, countsInCombined and combinedTotal. raw: the event values
// themselves; otherwise scaled so the best eligible skier of the event and
// sex class gets the weight: the event's fspFemale / fspMale with
// useEventWeights, else 10. Dual events first get their values
// (DualCombinedValues).
void ComputeCombined(ProgramContext& ctx, Meet& meet, bool includeEveryone, bool raw,
                     bool useEventWeights);

// Whether the entrant takes part in the combined ranking: everyone does with
// includeEveryone; otherwise no counting event may lack a value (DNS or No
// Show), and with groups in use each group letter needs one event with a
// value. An event without a letter stands for itself.
bool CombinedEligible(const Meet& meet, const Entrant& entrant, bool includeEveryone);

// The total of the entrant's positive points in counting events, of each
// group only the best (the earliest of equal values); sets countsInCombined.
// -1 when nothing counts.
double SumCombined(const Meet& meet, Entrant& entrant);

// The value each entrant carries from dual event e into the combined, in
// bestRunValue: 30 x 0.98^k along the event's ranking, k counting the
// entrants of the same sex class before (men apart from everybody else). With
// enteredOnly, entrants not in the event get 0.
void DualCombinedValues(ProgramContext& ctx, Meet& meet, int e, bool enteredOnly);

// The value of the entrant in event e that the combined scales: run 1's
// points for "second run wins", the dual value for duals, else the event
// result.
double CombinedValue(const Meet& meet, const Entrant& entrant, int e);

}  // namespace velmora
