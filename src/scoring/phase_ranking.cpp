// Ranking an event run in phases: the final decides the first places, each
// earlier phase places the skiers it eliminated.
#include <array>
#include <cmath>

#include "core/context.h"
#include "model/event_kinds.h"
#include "model/meet_codes.h"
#include "scoring/ranking.h"
#include "scoring/ranking_internal.h"
#include "scoring/run_score.h"
#include "scoring/scoring_messages.h"

namespace velmora {
namespace {

// Caps the phase and run steps taken, so a qualifier loop cannot run forever. An unscored phase
// also uses up a step.
constexpr int kMaxPhaseSteps = 20;

// Indexed by entrant: whether a later phase or run has already placed the skier, and the value,
// place and code it gave.
struct PhasePlace {
  bool placed = false;
  double value = 0;
  int place = 0;
  // 'Q' for the chain's first event or 'F' for a later phase, then the run digit, then a
  // terminating zero.
  std::array<char, 3> code{};
};

// Per sex, within one phase: how many are placed and the last placed value.
struct SexCount {
  int count = 0;
  bool hasPrevious = false;
  double previousValue = 0;
  int previousPlace = 0;
};

}  // namespace

std::vector<int> RankPhases(ProgramContext& ctx, Meet& meet, const SortRequest& request) {
  const int e = request.event;
  if (e < 0 || e >= meet.eventCount) return {};
  const auto n = static_cast<std::size_t>(meet.entrantCount());
  for (auto& entrant : meet.entrants) {
    entrant->eventRank[e] = 0;
    entrant->place = 0;
    entrant->bestRunValue[e] = 0;
    entrant->phaseCode[e] = {};
  }

  std::vector<PhasePlace> phase(n);
  std::array<int, 256> counts{};  // running count per sex, over all phases
  int steps = 0;
  // Walks from the final back through the qualifiers, and within each phase from the last scored
  // run down to run 0. This places each skier by the latest run they reached.
  for (int ev = e; ev >= 0 && steps < kMaxPhaseSteps; ev = QualifierOf(meet, ev)) {
    const Event& phaseEvent = meet.events[ev];
    const bool qualifying = QualifierOf(meet, ev) < 0;
    if (phaseEvent.lastRunScored < 0) {
      ctx.say(ScoringMsg::NoRunsAvailable);
      ++steps;
      continue;
    }
    for (int run = std::min(phaseEvent.lastRunScored, kRunSlots - 1);
         run >= 0 && steps < kMaxPhaseSteps; --run, ++steps) {
      // The second run of the first event ranks on the event result there.
      const bool byResult = qualifying && run == 1 &&
                            (phaseEvent.ruleSet == RuleSet::Aerials ||
                             (phaseEvent.ruleSet == RuleSet::Moguls && meet.meetCode == kCodeJUN));
      if (byResult) RecomputeEventRun(ctx, meet, ev, run, request.resultsFor);
      SortRequest phaseSort;
      phaseSort.event = ev;
      phaseSort.run = run;
      phaseSort.primary = SortKey::Sex;
      phaseSort.secondary = byResult ? SortKey::EventResult : SortKey::RunPoints;
      phaseSort.depth = request.depth + 1;
      phaseSort.resultsFor = request.resultsFor;
      std::vector<int> order;
      if (!ranking_detail::SortInto(ctx, meet, phaseSort, order)) return {};

      std::array<SexCount, 256> sexes{};
      for (int index : order) {
        PhasePlace& p = phase[static_cast<std::size_t>(index)];
        // A skier already placed by a later run keeps that place. A value of -1 means no score
        // here, so that skier waits for an earlier run.
        if (p.placed) continue;
        const Entrant& entrant = meet.entrant(index);
        const double value = byResult ? entrant.eventScore[ev] : RunPointsFor(entrant, ev, run);
        if (value == -1) continue;
        const auto sex = static_cast<unsigned char>(entrant.sex);
        SexCount& s = sexes[sex];
        // The count carries over between runs and phases, so each run's skiers place after all
        // those already placed. Ties share a place only within one run. Example: values 80, 80 and
        // 75 after four already placed give places 5, 5 and 7.
        const int count = ++counts[sex];
        p.place = s.hasPrevious && value == s.previousValue ? s.previousPlace : count;
        p.placed = true;
        p.value = value;
        p.code = {qualifying ? 'Q' : 'F', static_cast<char>('1' + run), '\0'};
        s.hasPrevious = true;
        s.previousValue = value;
        s.previousPlace = p.place;
      }
    }
  }

  // Written at the end: recomputing a run above may have rewritten results.
  for (std::size_t i = 0; i < n; ++i) {
    Entrant& entrant = *meet.entrants[i];
    const PhasePlace& p = phase[i];
    if (p.placed) {
      entrant.eventScore[e] = p.value;
      // Place 1 gives 30, and each further place multiplies by 0.98. Example: place 3 gives
      // 28.812.
      entrant.bestRunValue[e] = 30 * std::pow(0.98, p.place - 1);
      entrant.phaseCode[e] = p.code;
    } else {
      entrant.bestRunValue[e] = 0;
      entrant.phaseCode[e] = {};
    }
  }

  // The final sort uses the caller's keys on the values just written.
  SortRequest finalSort = request;
  finalSort.depth = request.depth + 1;
  std::vector<int> order;
  if (!ranking_detail::SortInto(ctx, meet, finalSort, order)) return {};
  return order;
}

}  // namespace velmora
