/*
 * Builds a dual moguls fixture around one selected duals event. It adds skiers with first-round
 * run orders, seeds one sex's bracket with seed 0 for both the request and the draw, scores heats
 * by bib, and reads bracket seats back. Every bib-taking helper resolves the bib through indexOf,
 * so an unknown bib records a test failure and falls back to entrant 0. A typical test calls
 * addSkiers, then seed, then win or score for each heat, then advance.
 */
#include "dual_world.h"

#include <gtest/gtest.h>

#include "scoring/duals.h"
#include "scoring/run_score.h"
#include "structure/dual_seeding.h"

namespace velmora::testing {

// Both sexes get the same runoff size, and the event is selected in the meet so later calls act on
// it.
DualWorld::DualWorld(int judges, int runoff) : e(addEvent(w.meet, RuleSet::Duals)) {
  event().judgeCount = judges;
  event().discipline = Discipline::Duals;
  event().runoffFemale = runoff;
  event().runoffMale = runoff;
  selectEvent(w.meet, e);
}

std::vector<int> DualWorld::addSkiers(int n, char sex, int firstBib) {
  std::vector<int> indices;
  for (int k = 0; k < n; ++k) {
    Entrant& skier = w.addEntrant("SKIER,N" + std::to_string(firstBib + k), sex, firstBib + k);
    skier.entered[static_cast<std::size_t>(e)] = true;
    // The k-th skier gets run order k+1 in run 0; for example, with firstBib 1 bib 3 gets order 3.
    runScore(w.ctx, skier, e, 0).runOrder = k + 1;
    // The entrant was just appended, so its index is the last one in the meet.
    indices.push_back(w.meet.entrantCount() - 1);
  }
  return indices;
}

bool DualWorld::seed(bool male) {
  RunOrderRequest request;
  request.event = e;
  request.seed = 0;
  DrawRandom random(0);
  return SeedDual(w.ctx, w.meet, request, male, random);
}

int DualWorld::indexOf(int bibNumber) const {
  for (int i = 0; i < w.meet.entrantCount(); ++i) {
    if (w.meet.entrant(i).bib == bibNumber) return i;
  }
  // ADD_FAILURE records the missing bib but lets the test go on, so callers get index 0 instead of
  // stopping.
  ADD_FAILURE() << "no bib " << bibNumber;
  return 0;
}

Entrant& DualWorld::bib(int bibNumber) { return w.meet.entrant(indexOf(bibNumber)); }

int DualWorld::position(int bibNumber, int run) { return BracketPosition(bib(bibNumber), e, run); }

void DualWorld::score(int bibNumber, int r, const std::vector<double>& judges) {
  Entrant& skier = bib(bibNumber);
  RunScore& run = runScore(w.ctx, skier, e, r);
  // Only as many judges as are given are written, and any further marks of the run are left as
  // they were.
  for (std::size_t j = 0; j < judges.size(); ++j) run.judge[j] = judges[j];
  markScored(w.meet, skier, e, r);
  ComputeRunScore(w.ctx, w.meet, skier, e, r);
}

void DualWorld::win(int winner, int r) {
  const int opponent = DualOpponent(w.meet, e, r, indexOf(winner));
  // On failure ASSERT_GE returns from win, so no heat is scored when the winner has no opponent.
  ASSERT_GE(opponent, 0) << "bib " << winner << " races nobody in run " << r;
  const std::size_t judges = static_cast<std::size_t>(event().judgeCount);
  // Every judge gives 3 to the winner and 2 to the opponent, so each judge favours the winner by
  // one point.
  score(winner, r, std::vector<double>(judges, 3));
  score(w.meet.entrant(opponent).bib, r, std::vector<double>(judges, 2));
}

void DualWorld::advance() { AdvanceBoth(w.ctx, w.meet, e); }

std::vector<int> DualWorld::seats(int r, int size, bool male) {
  std::vector<int> bibs(static_cast<std::size_t>(size), 0);
  for (const auto& skier : w.meet.entrants) {
    // Skiers of the other sex are skipped, so one call lists a single bracket.
    if (inMenBracket(*skier) != male) continue;
    const int p = BracketPosition(*skier, e, r);
    // Positions outside 1..size are ignored and unfilled seats stay 0; a later skier at the same
    // position overwrites an earlier one.
    if (p >= 1 && p <= size) bibs[static_cast<std::size_t>(p - 1)] = skier->bib;
  }
  return bibs;
}

}  // namespace velmora::testing
