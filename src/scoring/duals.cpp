/*
 * Dual moguls bracket math. A skier's position in each round is the runOrder of that round's run,
 * with one run slot per round. Opponents are found by scanning entrants of the same sex bracket
 * for the partner position. A heat counts as lost when the opponent holds the heat's seat in the
 * next run. Final places come from the run after the last round, and other results combine the
 * place table with heat points and seed.
 */
#include "scoring/duals.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/meet.h"
#include "scoring/panel.h"

namespace velmora {
namespace {

constexpr int kPlaceEntries = 15;

std::array<double, kPlaceEntries> makePlaceTable() {
  std::array<double, kPlaceEntries> table{};
  double place = 0;
  // Place for k = 0..8 is k and for k = 9 it is 3.5. After that each place doubles less 0.5: 6.5,
  // 12.5, and so on up to 96.5 at k = 14. Example: k = 1 gives 30 and k = 2 gives 29.4.
  for (int k = 0; k < kPlaceEntries; ++k) {
    if (k <= 8) {
      place = k;
    } else if (k == 9) {
      place = 3.5;
    } else {
      place = 2 * place - 0.5;
    }
    table[static_cast<std::size_t>(k)] = cutHundredths(30 * std::pow(0.98, place - 1));
  }
  return table;
}

}  // namespace

double DualPlacePoints(int k) {
  static const std::array<double, kPlaceEntries> table = makePlaceTable();
  // Out-of-range k reads entry 0 or entry 14.
  return table[static_cast<std::size_t>(std::clamp(k, 0, kPlaceEntries - 1))];
}

double DualResultForRounds(int rounds, int lastRun, double points, int seed) {
  if (lastRun < 0) return lastRun;
  // Example: with 3 rounds, lastRun 2 gives k = 8 (place 8), and lastRun 0 gives k = 10 (place
  // 6.5). Points minus seed/1000, scaled down by 10000, only orders skiers who share a place
  // value.
  const long long k = std::clamp(7LL + rounds - lastRun, 8LL, kPlaceEntries - 1LL);
  return DualPlacePoints(static_cast<int>(k)) + (points - seed / 1000.0) / 10000;
}

int DualRoundsForSkiers(int n) {
  if (n <= 0) return -1;
  int rounds = 0;
  // Example: n = 8 halves 7, 3, 1, giving 3 rounds; n = 1 gives 0 rounds.
  for (int left = n - 1; left > 0 && rounds < kMaxDualRounds; left /= 2) ++rounds;
  return rounds;
}

int DualSkiersFor(const Meet& meet, int e, bool male) {
  int n = 0;
  for (const auto& entrant : meet.entrants) {
    if (entrant->entered[static_cast<std::size_t>(e)] && inMenBracket(*entrant) == male) ++n;
  }
  return n;
}

int DualRoundsFor(const Meet& meet, int e, bool male) {
  return DualRoundsForSkiers(DualSkiersFor(meet, e, male));
}

int BracketPosition(const Entrant& entrant, int e, int r) {
  const RunScore* run = findRunScore(entrant, e, r);
  return run && run->runOrder > 0 ? run->runOrder : 0;
}

int DualOpponent(const Meet& meet, int e, int r, int entrantIndex) {
  const Entrant& skier = meet.entrant(entrantIndex);
  const int position = BracketPosition(skier, e, r);
  if (position == 0) return -1;
  const int partner = PartnerPosition(position);
  // Men and women reuse the same position numbers, so the opponent must be in the same sex
  // bracket.
  for (int i = 0; i < meet.entrantCount(); ++i) {
    const Entrant& other = meet.entrant(i);
    if (i != entrantIndex && inMenBracket(other) == inMenBracket(skier) &&
        BracketPosition(other, e, r) == partner) {
      return i;
    }
  }
  return -1;
}

bool DualBye(const Meet& meet, int e, int entrantIndex) {
  return BracketPosition(meet.entrant(entrantIndex), e, 0) > 0 &&
         DualOpponent(meet, e, 0, entrantIndex) < 0;
}

int DualFinalPlace(const Meet& meet, const Entrant& entrant, int e, int rounds) {
  if (rounds < 1 || rounds >= kRunSlots) return 0;
  const int won = BracketPosition(entrant, e, rounds);
  // Example: sitting at position 2 after the last round means winning final heat 2, which is place
  // 3.
  if (won >= 1 && won <= 4) return 2 * won - 1;
  // Positions 3 and 4 of the last round form heat 2, whose loser takes place 4.
  const int heat = (BracketPosition(entrant, e, rounds - 1) + 1) / 2;
  if (heat > 4 || !DualHeatLost(meet, entrant, e, rounds - 1)) return 0;
  return 2 * heat;
}

bool DualHeatLost(const Meet& meet, const Entrant& skier, int e, int r) {
  const int position = BracketPosition(skier, e, r);
  if (position == 0) return false;
  const int heat = (position + 1) / 2;
  for (const auto& other : meet.entrants) {
    if (other.get() != &skier && inMenBracket(*other) == inMenBracket(skier) &&
        BracketPosition(*other, e, r) == PartnerPosition(position) &&
        BracketPosition(*other, e, r + 1) == heat) {
      return true;
    }
  }
  return false;
}

int DualLosses(const Meet& meet, const Entrant& skier, int e) {
  // The cap leaves room for the r + 1 run that DualHeatLost reads.
  const int rounds = std::min(DualRoundsFor(meet, e, inMenBracket(skier)), kRunSlots - 1);
  int losses = 0;
  for (int r = 0; r < rounds; ++r) losses += DualHeatLost(meet, skier, e, r);
  return losses;
}

double DualEventResult(const Meet& meet, const Entrant& entrant, int e) {
  return DualEventResultFor(meet, entrant, e, DualRoundsFor(meet, e, inMenBracket(entrant)));
}

double DualEventResultFor(const Meet& meet, const Entrant& entrant, int e, int rounds) {
  if (const int place = DualFinalPlace(meet, entrant, e, rounds); place > 0) {
    return DualPlacePoints(place);
  }
  const int lastRun = entrant.lastRun[e];
  if (lastRun < 0) return lastRun;
  const RunScore* run = findRunScore(entrant, e, lastRun);
  const double points = run ? run->runPoints : -1;
  return DualResultForRounds(rounds, lastRun, points, entrant.seed[e]);
}

std::string HeatLabelFor(char sex, int position, int course, int r, int rounds) {
  std::string label = sex == 'M' ? " (M " : " (F ";
  label += std::to_string((position + 1) / 2);
  // Run r equal to rounds is the slot after the last round, which has no course letter.
  if (r < rounds) {
    bool blue = course == kCourseBlue;
    // Example: with 3 rounds, in last round r = 2 odd position 1 gets red. In round r = 1 it gets
    // blue.
    if (course == kCourseNone) blue = (position % 2 != 0) == ((r + rounds) % 2 == 0);
    label += blue ? 'b' : 'r';
  }
  return label + ')';
}

std::string HeatLabel(const Meet& meet, const Entrant& entrant, int e, int r) {
  const RunScore* run = findRunScore(entrant, e, r);
  return HeatLabelFor(entrant.sex, run ? run->runOrder : 0, run ? run->course : kCourseNone, r,
                      DualRoundsFor(meet, e, inMenBracket(entrant)));
}

int DualsJudgeSum(std::span<const double> judges) {
  double sum = 0;
  for (double v : judges) {
    // Negative values mark judges without a value and are left out. Example: 2.5, 2.5 and -1 sum
    // to 5, then 5.1 after adding 0.1, giving 5.
    if (v > 0) sum += v;
  }
  // Beyond any real panel; keeps the conversion defined.
  return static_cast<int>(std::floor(std::min(sum + 0.1, 1e9)));
}

}  // namespace velmora
