#pragma once
// Dual moguls results: the value of the place a skier reached in the bracket.

#include <span>
#include <string>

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

// The bracket of the most rounds: 512 skiers in 9 rounds, whose final places
// still fit in the run slot after the last round.
inline constexpr int kMaxDualSkiers = 512;
inline constexpr int kMaxDualRounds = 10;

// Skiers of the women's bracket are everybody who is not a man, as
// everywhere the meet counts by sex.
inline bool inMenBracket(const Entrant& entrant) { return entrant.sex == 'M'; }

// The knockout rounds of a bracket of n skiers: the halvings of n - 1 down to
// 0 (1 for 2 skiers, 2 for 3-4, 3 for 5-8, ...), at most 10; -1 for nobody.
int DualRoundsForSkiers(int n);

// The skiers of one sex entered in dual event e, and the rounds of their
// bracket.
int DualSkiersFor(const Meet& meet, int e, bool male);
int DualRoundsFor(const Meet& meet, int e, bool male);

// The skier's bracket position in run r of event e; 0 when none.
int BracketPosition(const Entrant& entrant, int e, int r);

// The position raced against: positions 2k-1 and 2k form heat k.
constexpr int PartnerPosition(int position) {
  return position % 2 == 1 ? position + 1 : position - 1;
}

// The index of the skier of the same bracket at the partner position in run r
// of event e; -1 when the skier holds no position there or races nobody.
int DualOpponent(const Meet& meet, int e, int r, int entrantIndex);

// Whether the skier lost its heat in run r of event e: the opponent holds the
// heat's seat in the next run (the winner of heat k sits at position k
// there). False while the heat is undecided.
bool DualHeatLost(const Meet& meet, const Entrant& skier, int e, int r);

// The heats the skier lost in its bracket of dual event e (a skier in a
// runoff can lose two).
int DualLosses(const Meet& meet, const Entrant& skier, int e);

// The skier sat in the first round without an opponent: a bye, so its first
// heat is in round 2.
bool DualBye(const Meet& meet, int e, int entrantIndex);

// The final place 1..8 the skier holds from the positions of the run after
// the last round (the winner of last-round heat k sits at position k there
// and takes place 2k - 1, the skier it beat 2k); 0 when none.
int DualFinalPlace(const Meet& meet, const Entrant& entrant, int e, int rounds);

// The entrant's result in dual event e, before the disqualification and
// no-show overrides of the event result: the value of its final place, else
// that of the round of its last heat.
double DualEventResult(const Meet& meet, const Entrant& entrant, int e);
// The same in a bracket of `rounds` rounds.
double DualEventResultFor(const Meet& meet, const Entrant& entrant, int e, int rounds);

// " (F 3r)": the bracket, the heat of the position and, before the run after
// the last round, the course: as chosen, or red for the upper position of
// every heat of the last round and alternating going back.
std::string HeatLabelFor(char sex, int position, int course, int r, int rounds);
// The same for the entrant's run r of dual event e.
std::string HeatLabel(const Meet& meet, const Entrant& entrant, int e, int r);

// The dual-moguls sum of one skier's judges: the positive values of the
// slots, plus 0.1, cut to a whole number.
int DualsJudgeSum(std::span<const double> judges);

}  // namespace velmora
