// An entrant's result in an event from the stored run points.
#include <algorithm>

#include "model/event_kinds.h"
#include "model/meet.h"
#include "model/meet_codes.h"
#include "scoring/duals.h"
#include "scoring/moguls.h"
#include "scoring/run_score.h"

namespace velmora {
namespace {

// Statuses as the score values that carry them.
constexpr double kDnsValue = statusScore(RunStatus::Dns);
constexpr double kDnfValue = statusScore(RunStatus::Dnf);

struct RunView {
  double points = -1;
  RunStatus status = RunStatus::Ok;
};

RunView viewRun(const Entrant& entrant, int e, int r) {
  const RunScore* run = findRunScore(entrant, e, r);
  return run ? RunView{run->runPoints, run->status} : RunView{};
}

bool isDns(const RunView& run) { return run.status == RunStatus::Dns || run.points == kDnsValue; }
bool isDnf(const RunView& run) { return run.status == RunStatus::Dnf; }

// Index of the highest points among the runs, skipping one index; a later run
// wins an equal value. -1 when there is none.
int highestRun(const Entrant& entrant, int e, int runs, int skip) {
  int best = -1;
  double bestPoints = 0;
  for (int r = 0; r < runs; ++r) {
    if (r == skip) continue;
    const double points = viewRun(entrant, e, r).points;
    if (best < 0 || points >= bestPoints) {
      best = r;
      bestPoints = points;
    }
  }
  return best;
}

// Disqualification, no-show and a missing mogul pace override everything.
bool applyOverrides(const Meet& meet, const Entrant& entrant, int e, double& result) {
  bool overridden = false;
  if (entrant.disqualified[e]) {
    result = statusScore(RunStatus::Dsq);
    overridden = true;
  }
  if (entrant.noShow[e]) {
    result = statusScore(RunStatus::NoShow);
    overridden = true;
  }
  const Event& event = meet.events[e];
  if (event.ruleSet == RuleSet::Moguls && !MogulPaceUsable(meet, event, entrant.sex)) {
    result = kDnsValue;
    overridden = true;
  }
  return overridden;
}

// The runs that decide the result: the one being scored and the other.
struct DecidingRuns {
  RunView current;
  RunView other;
};

// Points events and best-two-jumps formats: the best run, or the best two.
DecidingRuns bestOfRuns(const Meet& meet, Entrant& entrant, int e, double& result) {
  const Event& event = meet.events[e];
  const int runs = runsAllowed(meet, e);
  const int best = highestRun(entrant, e, runs, -1);
  const int second = highestRun(entrant, e, runs, best);
  const DecidingRuns deciding{viewRun(entrant, e, best), viewRun(entrant, e, second)};
  result = deciding.current.points;
  if (result == kDnsValue) {
    for (int i = 0; i < runs; ++i) {
      const RunView run = viewRun(entrant, e, i);
      if (run.status == RunStatus::Dnf || run.points == kDnfValue) result = kDnfValue;
    }
  }
  if (event.elimMode == ElimMode::BestTwoJumps) {
    if (deciding.other.points > 0) result += deciding.other.points;
    // Halving a status would turn it into another status.
    if (event.ruleSet != RuleSet::Aerials && result > 0) result /= 2;
  }
  entrant.bestRunIndex[e] = best;
  entrant.secondRunIndex[e] = second;
  return deciding;
}

// Aerials over two runs: the better jump in single-jump formats, else the sum.
double aerialsTwoRuns(const Meet& meet, const Event& event, int q, const RunView& first,
                      const RunView& last) {
  const bool single =
      meet.meetType == MeetType::Rocky ||
      (event.discipline == Discipline::TableTop && event.elimMode == ElimMode::GreatestRunWins) ||
      (RunInPhases(event) && q < 0);
  const double result = single ? std::max(first.points, last.points)
                               : std::max(first.points, 0.0) + std::max(last.points, 0.0);
  // A jump judged 0 is a result; only a skier without a scored run has none.
  if (result != 0 || first.points >= 0 || last.points >= 0) return result;
  return first.points == kDnfValue || last.points == kDnfValue ? kDnfValue : kDnsValue;
}

// Two-run formats: the better run, the second run, or the aerials total.
DecidingRuns twoRuns(const Meet& meet, Entrant& entrant, int e, int r, ResultsFor resultsFor,
                     double& result) {
  const Event& event = meet.events[e];
  const int q = QualifierOf(meet, e);
  const RunView first = viewRun(entrant, e, 0);
  const RunView last = viewRun(entrant, e, 1);
  const bool scoringFirst = std::clamp(r, 0, 1) == 0;
  const DecidingRuns deciding{scoringFirst ? first : last, scoringFirst ? last : first};
  entrant.bestRunIndex[e] = last.points >= first.points ? 1 : 0;
  entrant.secondRunIndex[e] = 1 - entrant.bestRunIndex[e];

  const bool betterRun =
      event.elimMode == ElimMode::GreatestRunWins ||
      (resultsFor == ResultsFor::ResultsExport && meet.meetType != MeetType::Fis) ||
      (event.elimMode == ElimMode::LastRunWins && q < 0 && meet.meetCode == kCodeJUN);
  if (event.ruleSet == RuleSet::Aerials) {
    result = aerialsTwoRuns(meet, event, q, first, last);
    entrant.bestRunValue[e] = result;
  } else if (betterRun) {
    result = std::max(first.points, last.points);
    entrant.bestRunValue[e] = result;
  } else {
    // Second run wins: a second run (or a DNF in it) ranks above every skier
    // without one.
    const bool secondCounts = last.points > 0 || last.points == kDnfValue;
    result = secondCounts ? last.points : first.points;
    entrant.bestRunValue[e] = secondCounts ? last.points + 1000 : first.points;
  }
  return deciding;
}

// A DNF with no other run, or a DNS followed by a DNF, is a DNF.
bool didNotFinish(const DecidingRuns& runs) {
  return (isDnf(runs.current) && (isDns(runs.other) || isDnf(runs.other))) ||
         (isDns(runs.current) && isDnf(runs.other));
}

}  // namespace

void ComputeDualEventResults(Meet& meet, int e, bool male) {
  if (e < 0 || e >= meet.eventCount) return;
  const int rounds = DualRoundsFor(meet, e, male);
  for (auto& entrant : meet.entrants) {
    if (inMenBracket(*entrant) != male) continue;
    double result = DualEventResultFor(meet, *entrant, e, rounds);
    applyOverrides(meet, *entrant, e, result);
    entrant->eventScore[e] = result;
  }
}

void ComputeEventResult(Meet& meet, Entrant& entrant, int e, int r, ResultsFor resultsFor) {
  if (e < 0 || e >= meet.eventCount) return;
  const Event& event = meet.events[e];
  const RuleSet rs = event.ruleSet;
  const int q = QualifierOf(meet, e);
  double result = -1;

  if (rs == RuleSet::Duals) {
    result = DualEventResult(meet, entrant, e);
    applyOverrides(meet, entrant, e, result);
    entrant.eventScore[e] = result;
    return;
  }

  // Phases finals are ranked from the final backwards; the ranking writes the
  // result, so only the overrides apply here.
  if (RunInPhases(event) && q >= 0) {
    result = entrant.eventScore[e];
    if (applyOverrides(meet, entrant, e, result)) entrant.eventScore[e] = result;
    return;
  }

  const bool pointsEvent =
      rs == RuleSet::Features || rs == RuleSet::BigAir || rs == RuleSet::Halfpipe;
  const bool bestOf = pointsEvent || event.elimMode == ElimMode::BestTwoJumps;
  const DecidingRuns deciding = bestOf ? bestOfRuns(meet, entrant, e, result)
                                       : twoRuns(meet, entrant, e, r, resultsFor, result);
  if (!pointsEvent && didNotFinish(deciding)) result = kDnfValue;
  // Below the skiers with a result, the qualifier's order holds.
  if (q >= 0 && result < 0) result += entrant.eventScore[q] / 10000;
  const bool overridden = applyOverrides(meet, entrant, e, result);
  entrant.eventScore[e] = result;
  // The ranking reads the best-run value in some formats: it must carry the
  // statuses and the qualifier order of the result.
  if (bestOf || overridden || entrant.bestRunValue[e] < 0) entrant.bestRunValue[e] = result;
}

}  // namespace velmora
