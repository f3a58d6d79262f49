#include "structure/bracket.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/text_format.h"
#include "model/meet.h"
#include "scoring/run_score.h"
#include "structure/structure_messages.h"

namespace velmora {
namespace {

// Where the loser of a heat goes when the next round is the last: the 3rd
// and 7th place races, by the winner's new position.
int lastRoundLoserPosition(int winnerPosition) {
  switch (winnerPosition) {
    case 1: return 4;
    case 2: return 3;
    case 5: return 8;
    case 6: return 7;
    default: return 0;
  }
}

// Where the loser of a heat two rounds before the last goes: the races for
// places 5 to 8.
int placesFiveToEightPosition(int winnerPosition) {
  switch (winnerPosition) {
    case 1: return 10;
    case 2: return 9;
    case 3: return 12;
    case 4: return 11;
    default: return 0;
  }
}

// Beyond every position a bracket hands out; a file may hold anything.
constexpr int kMaxPosition = 2 * kMaxDualSkiers;

bool isMissing(double points) { return points > -1.5 && points < -0.5; }

struct Seat {
  int index = -1;
  const RunScore* run = nullptr;
};

class BracketRound {
 public:
  BracketRound(const Meet& meet, int e, bool male, int r) {
    for (int i = 0; i < meet.entrantCount(); ++i) {
      const Entrant& skier = meet.entrant(i);
      if (inMenBracket(skier) != male) continue;
      const int position = BracketPosition(skier, e, r);
      if (position == 0 || position > kMaxPosition) continue;
      if (position >= static_cast<int>(seats_.size())) seats_.resize(position + 2);
      // A position held twice (a damaged file) counts for the first skier.
      if (seats_[position].index >= 0) continue;
      seats_[position] = {i, findRunScore(skier, e, r)};
      ++count_;
    }
    if (seats_.size() % 2 == 0) seats_.emplace_back();
  }
  int count() const { return count_; }
  int heats() const { return static_cast<int>(seats_.size()) / 2; }
  Seat at(int position) const {
    return position < static_cast<int>(seats_.size()) ? seats_[position] : Seat{};
  }

  // A no-show of this heat. The event's no-show flag says the skier was a
  // no-show in some round; a no-show in a later round must not undo a heat
  // the skier won.
  static bool noShow(const Seat& seat) { return seat.run && seat.run->status == RunStatus::NoShow; }
  static bool dns(const Seat& seat) { return seat.run && seat.run->status == RunStatus::Dns; }
  static double points(const Seat& seat) { return seat.run ? seat.run->runPoints : -1; }

  // The heat's winner: 0 for A, 1 for B, -1 while undecided.
  static int winner(const Seat& a, const Seat& b) {
    if (dns(a) && dns(b)) return -1;
    const bool aOut = noShow(a) || dns(a);
    const bool bOut = noShow(b) || dns(b);
    if (bOut) return 0;
    if (aOut) return 1;
    if (isMissing(points(a)) || isMissing(points(b))) return -1;
    return points(b) < points(a) ? 0 : 1;
  }

 private:
  std::vector<Seat> seats_{Seat{}};
  int count_ = 0;
};

// The positions handed out in the next round; a position is given once.
class Seating {
 public:
  Seating(ProgramContext& ctx, Meet& meet, int e, int r) : ctx_(ctx), meet_(meet), e_(e), r_(r) {}
  void put(int index, int position) {
    if (!taken_.insert(position).second) return;
    runScore(ctx_, meet_.entrant(index), e_, r_).runOrder = position;
  }

 private:
  ProgramContext& ctx_;
  Meet& meet_;
  int e_;
  int r_;
  std::set<int> taken_;
};

void clearRound(Meet& meet, int e, bool male, int r) {
  for (const auto& skier : meet.entrants) {
    if (inMenBracket(*skier) != male) continue;
    if (RunScore* run = findRunScore(*skier, e, r)) run->runOrder = 0;
  }
}

bool holdsScores(const RunScore& run) {
  if (run.status != RunStatus::Ok || run.runPoints >= 0) return true;
  return std::any_of(run.judge.begin(), run.judge.end(), [](double v) { return v >= 0; });
}

void clearScores(RunScore& run) {
  RunScore cleared;
  cleared.runOrder = run.runOrder;
  cleared.course = run.course;
  run = cleared;
}

// Scores in round r of skiers who hold no position there.
void checkIneligible(ProgramContext& ctx, Meet& meet, int e, bool male, int r,
                     IneligibleCheck& check) {
  for (int i = 0; i < meet.entrantCount() && check.wanted; ++i) {
    Entrant& skier = meet.entrant(i);
    RunScore* run = findRunScore(skier, e, r);
    if (inMenBracket(skier) != male || !run || run->runOrder > 0 || !holdsScores(*run)) continue;
    if (!check.asked) {
      check.asked = true;
      check.wanted =
          ctx.say(StructureMsg::DualCheckIneligible, Buttons::YesNo, Icon::Question) == Answer::Yes;
      if (!check.wanted) return;
    }
    const std::string question =
        formatRuntime(ctx.text(StructureMsg::DualIneligibleScores), skier.bib, r + 1);
    if (ctx.say(question, Buttons::YesNo, Icon::Question) != Answer::Yes) continue;
    clearScores(*run);
    auto& last = skier.lastRun[static_cast<std::size_t>(e)];
    if (last >= r) last = r - 1;
    ComputeEventResult(meet, skier, e, r);
  }
}

}  // namespace

int BracketSize(int n) {
  int size = 1;
  while (size < n) size *= 2;
  return size;
}

std::vector<int> BracketSeedTable(int size) {
  std::vector<int> table{1};
  for (int s = 1; s < size; s *= 2) {
    std::vector<int> doubled;
    doubled.reserve(table.size() * 2);
    for (std::size_t p = 0; p < table.size(); ++p) {
      const int x = table[p];
      const int other = 2 * s + 1 - x;
      // Positions count from 1: index 0 is position 1, an odd one.
      if (p % 2 == 0) {
        doubled.push_back(x);
        doubled.push_back(other);
      } else {
        doubled.push_back(other);
        doubled.push_back(x);
      }
    }
    table = std::move(doubled);
  }
  table.insert(table.begin(), 0);
  return table;
}

int runoffOf(const Event& event, bool male) { return male ? event.runoffMale : event.runoffFemale; }

DualBracket CountRounds(const Meet& meet, int e, bool male) {
  DualBracket bracket;
  bracket.dualSkiers = DualSkiersFor(meet, e, male);
  bracket.dualRounds = DualRoundsForSkiers(bracket.dualSkiers);
  const int rounds = bracket.dualRounds;
  if (rounds <= 0) return bracket;
  for (int r = rounds - 1, heats = 1; r >= 0; --r, heats *= 2) bracket.dualHeats[r] = heats;
  bracket.dualHeats[0] = bracket.dualSkiers - (1 << (rounds - 1));
  const int runoff = runoffOf(meet.events[e], male);
  if (runoff == 4) bracket.dualHeats[rounds - 1] += 1;
  if (runoff == 8) {
    bracket.dualHeats[rounds - 1] += 3;
    if (rounds >= 2) bracket.dualHeats[rounds - 2] += 2;
  }
  return bracket;
}

DualBracket Advance(ProgramContext& ctx, Meet& meet, int e, bool male, IneligibleCheck& check) {
  DualBracket bracket = CountRounds(meet, e, male);
  const int rounds = bracket.dualRounds;
  // The final places need the run after the last round.
  if (rounds < 1 || rounds >= kRunSlots) return bracket;
  const int runoff = runoffOf(meet.events[e], male);
  const bool fewWithRunoff8 = bracket.dualSkiers >= 5 && bracket.dualSkiers <= 7 && runoff == 8;
  for (int r = 0; r < rounds; ++r) {
    clearRound(meet, e, male, r + 1);
    const BracketRound round(meet, e, male, r);
    bracket.dualRoundCount[static_cast<std::size_t>(r)] = round.count();
    const int nextHeats = bracket.dualHeats[static_cast<std::size_t>(std::min(r + 1, rounds - 1))];
    const bool everybodySeated = round.count() == bracket.dualSkiers;
    Seating next(ctx, meet, e, r + 1);
    for (int k = 1; k <= round.heats(); ++k) {
      Seat a = round.at(2 * k - 1);
      Seat b = round.at(2 * k);
      if (a.index < 0 && b.index < 0) continue;
      if (a.index < 0 || b.index < 0) {
        const Seat& alone = a.index >= 0 ? a : b;
        const int position = a.index >= 0 ? 2 * k - 1 : 2 * k;
        // A first-round skier without an opponent has a bye; later, one
        // waits for an opponent, except in the loser races of a small
        // bracket with a runoff to 8th place, where nobody else comes.
        if (r == 0 || (fewWithRunoff8 && everybodySeated &&
                       ((r == rounds - 2 && position > 8) || (r == rounds - 1 && position > 4)))) {
          next.put(alone.index, k);
        }
        continue;
      }
      const int won = round.winner(a, b);
      if (won < 0) continue;
      next.put((won == 0 ? a : b).index, k);
      int loserPosition = 0;
      if (r == rounds - 2) loserPosition = lastRoundLoserPosition(k);
      if (r == rounds - 3) loserPosition = placesFiveToEightPosition(k);
      if (runoff != 8 && loserPosition > 2 * nextHeats) loserPosition = 0;
      if (loserPosition > 0) next.put((won == 0 ? b : a).index, loserPosition);
    }
    checkIneligible(ctx, meet, e, male, r, check);
  }
  PlaceFinalists(meet, e, male);
  return bracket;
}

void AdvanceBoth(ProgramContext& ctx, Meet& meet, int e, bool checkIneligible) {
  if (e < 0 || e >= meet.eventCount || meet.events[e].ruleSet != RuleSet::Duals) return;
  IneligibleCheck check;
  check.wanted = checkIneligible;
  Advance(ctx, meet, e, false, check);
  Advance(ctx, meet, e, true, check);
}

void PlaceFinalists(Meet& meet, int e, bool male) { ComputeDualEventResults(meet, e, male); }

void WarnIncompleteRound(ProgramContext& ctx, const Meet& meet, int e, int r) {
  for (const bool male : {false, true}) {
    const DualBracket bracket = CountRounds(meet, e, male);
    if (r < 0 || r >= bracket.dualRounds) continue;
    int count = 0;
    for (const auto& skier : meet.entrants) {
      if (inMenBracket(*skier) == male && BracketPosition(*skier, e, r) > 0) ++count;
    }
    const int expected = 2 * bracket.dualHeats[static_cast<std::size_t>(r)];
    if (count >= expected) continue;
    const std::string sex =
        ctx.text(male ? StructureMsg::DualSexMale : StructureMsg::DualSexFemale);
    ctx.say(formatRuntime(ctx.text(StructureMsg::DualRoundIncomplete), sex.c_str(), r + 1, count,
                          expected),
            Buttons::Ok, Icon::Warning);
  }
}

}  // namespace velmora
