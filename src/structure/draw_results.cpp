/*
 * Draws a run order from results. resultStageOf decides which stage a request is, and
 * drawFromResults hands it to one of three planners. Each planner ranks entrants through
 * SortEntrants with sex as the primary key, settles those who do not start, and gives the rest
 * per-sex ranks. placeStarters then turns those ranks into positions. Positions (0 for
 * non-starters) go into work.plan, along with entered flags for stages fed by another event. The
 * file also counts skiers per sex for cutoff defaults and for the add/delete highest positions.
 */
#include "structure/draw_results.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/event_kinds.h"
#include "model/meet.h"
#include "scoring/ranking.h"

namespace velmora {
namespace {

// Heats of a qualifier counted per sex when the best of each heat go on.
constexpr int kQualifierHeats = 9;

// A DNF is stored as a score equal to RunStatus::Dnf. Rounding first makes the check independent
// of floating-point noise.
bool isDnf(double score) { return std::lround(score) == static_cast<long>(RunStatus::Dnf); }

bool fedByAnotherEvent(ResultStage stage) {
  return stage == ResultStage::FedByEvent || stage == ResultStage::PhasesFinal ||
         stage == ResultStage::HeatsFromQualifier;
}

int sourceOf(const DrawWork& work) {
  const int source = work.request.sourceEvent;
  // A source naming this event itself is ignored. The qualifier fallback may be -1, and
  // drawFromResults then refuses the fed stages.
  if (source >= 0 && source < work.meet.eventCount && source != work.e) return source;
  return QualifierOf(work.meet, work.e);
}

// Registration rule of the stage: skiers of this event, or skiers of the
// source who finished it or at least started it (a DNF still goes on).
bool goesOn(const DrawWork& work, ResultStage stage, int source, const Entrant& entrant) {
  const auto e = static_cast<std::size_t>(work.e);
  if (!fedByAnotherEvent(stage)) return entrant.entered[e];
  // The age filter applies only to stages fed by another event. Current registration then decides
  // alone; otherwise the skier must be entered in the source with a score of 0 or above, or a DNF,
  // so other negative statuses are left out.
  if (!passesAgeGroupFilter(work.request.ageGroupFilter, entrant)) return false;
  if (work.request.useCurrentRegistration) return entrant.entered[e];
  const auto s = static_cast<std::size_t>(source);
  const double score = entrant.eventScore[s];
  return entrant.entered[s] && (score >= 0 || isDnf(score));
}

// Settles the skiers who start nowhere whatever their rank (no bib, the
// other sex of a one-sex draw, not going on); true for those still in the
// running.
bool inTheRunning(DrawWork& work, ResultStage stage, int source, int index) {
  Entrant& entrant = work.entrant(index);
  // The order is bib first (judged by registration in this event), then sex scope, then going on.
  // Skiers outside the sex scope keep kKeep.
  if (settleSkierWithoutBib(work, index, entrant.entered[static_cast<std::size_t>(work.e)])) {
    return false;
  }
  if (!inSexScope(work.request.sexScope, entrant)) return false;
  if (!goesOn(work, stage, source, entrant)) {
    work.plan.position[static_cast<std::size_t>(index)] = 0;
    return false;
  }
  return true;
}

bool ranked(DrawWork& work, int event, int run, SortKey key, std::vector<int>& order) {
  SortRequest request;
  request.event = event;
  request.run = run;
  request.primary = SortKey::Sex;
  request.secondary = key;
  order = SortEntrants(work.ctx, work.meet, request);
  // False when SortEntrants did not return every entrant; every caller then abandons the draw.
  return static_cast<int>(order.size()) == work.meet.entrantCount();
}

// "All", or a cutoff above what is there, takes everybody there is.
int effectiveCutoff(int cutoff, int there) {
  // For example, with 7 there, a cutoff of -1 or 10 gives 7 and a cutoff of 5 gives 5. A negative
  // count is treated as 0.
  there = std::max(0, there);
  return cutoff < 0 ? there : std::min(cutoff, there);
}

struct Starter {
  int index;
  bool male;
  int rank;  // 1 for the best starter of its sex
};

// Numbers the starters of each sex by the finish order. Ranks run 1..count
// per sex in ranking order.
void placeStarters(DrawWork& work, std::vector<Starter> starters, FinishOrder finish) {
  SexCounts count;
  for (const Starter& s : starters) (s.male ? count.male : count.female)++;
  auto& position = work.plan.position;
  // Random ignores rank and numbers each sex 1.. in the order of fresh random keys. Dual events
  // never take this path.
  if (finish == FinishOrder::Random && !isDualEvent(work.event())) {
    for (const Starter& s : starters) work.entrant(s.index).drawKey = work.random.next();
    std::stable_sort(starters.begin(), starters.end(), [&](const Starter& a, const Starter& b) {
      return work.entrant(a.index).drawKey < work.entrant(b.index).drawKey;
    });
    SexCounts next;
    for (const Starter& s : starters) {
      position[static_cast<std::size_t>(s.index)] = ++(s.male ? next.male : next.female);
    }
    return;
  }
  for (const Starter& s : starters) {
    const int n = count.of(s.male);
    // Straight reverse is the default: with n = 8, rank 1 gets 8 and rank 8 gets 1.
    int p = n + 1 - s.rank;
    // A bracket is seeded by rank: its positions are the seeds.
    if (isDualEvent(work.event())) {
      p = s.rank;
    } else if (finish == FinishOrder::BestFirst) {
      // More best-first places than starters would leave the first
      // positions empty: then everybody starts best first.
      const int best = std::clamp(bestFirstOf(work.request, s.male), 0, n);
      // For example, with n = 10 and best 3, ranks 1..3 get positions 3, 2, 1 and ranks 4..10 keep
      // positions 4..10. The default 999 clamps to n, which gives n - rank + 1 for everyone.
      p = s.rank <= best ? best - s.rank + 1 : s.rank;
    }
    position[static_cast<std::size_t>(s.index)] = p;
  }
}

void markEntered(DrawWork& work, const std::vector<Starter>& starters) {
  for (const Starter& s : starters) work.plan.enter[static_cast<std::size_t>(s.index)] = true;
}

// Next run, qualification run 2 of FIS phases, and events fed by another
// event: one ranking, byes and cutoff by rank.
bool drawByRank(DrawWork& work, ResultStage stage, int source) {
  std::vector<int> order;
  const bool fromRun = !fedByAnotherEvent(stage);
  // A next run ranks this event's previous run by run points; a fed stage ranks the source's
  // result.
  if (!ranked(work, fromRun ? work.e : source, fromRun ? work.run - 1 : 0,
              fromRun ? SortKey::RunPoints : SortKey::EventResult, order)) {
    return false;
  }
  std::vector<Starter> goers;
  SexCounts there;
  for (int index : order) {
    if (!inTheRunning(work, stage, source, index)) continue;
    const bool male = isMale(work.entrant(index));
    // Ranks count per sex over those still in the running, in ranking order.
    goers.push_back({index, male, ++(male ? there.male : there.female)});
  }
  std::vector<Starter> starters;
  for (const Starter& g : goers) {
    const int bye = stage == ResultStage::PhasesQualificationRun2 ? byeOf(work.request, g.male) : 0;
    // The cutoff applies to those left after the byes. For example, with 10 women, bye 2 and
    // cutoff 5, ranks 1..2 and 8..10 get 0, and ranks 3..7 start as ranks 1..5.
    const int cut = effectiveCutoff(cutoffOf(work.request, g.male), there.of(g.male) - bye);
    if (g.rank <= bye || g.rank > bye + cut) {
      work.plan.position[static_cast<std::size_t>(g.index)] = 0;
    } else {
      starters.push_back({g.index, g.male, g.rank - bye});
    }
  }
  // Only stages fed by another event mark skiers as entered.
  if (fedByAnotherEvent(stage)) markEntered(work, starters);
  placeStarters(work, std::move(starters), work.request.finishOrder);
  return true;
}

// FIS phases final from a two-run qualifier: the byes by the qualifier's
// first run, the rest by its result.
bool drawPhasesFinal(DrawWork& work, int source) {
  const ResultStage stage = ResultStage::PhasesFinal;
  std::vector<int> byRun;
  std::vector<int> byResult;
  if (!ranked(work, source, 0, SortKey::RunPoints, byRun) ||
      !ranked(work, source, 0, SortKey::EventResult, byResult)) {
    return false;
  }
  SexCounts there;
  std::vector<bool> going(static_cast<std::size_t>(work.meet.entrantCount()), false);
  // This first pass only counts, per sex, who goes on, so the cutoff below can be compared with
  // the whole field.
  for (int index : byRun) {
    if (!inTheRunning(work, stage, source, index)) continue;
    going[static_cast<std::size_t>(index)] = true;
    (isMale(work.entrant(index)) ? there.male : there.female)++;
  }
  std::vector<bool> placed(going.size(), false);
  std::vector<Starter> starters;
  SexCounts count;
  // The first bye-many skiers of each sex by the qualifier's first run take ranks 1..bye.
  for (int index : byRun) {
    if (!going[static_cast<std::size_t>(index)]) continue;
    const bool male = isMale(work.entrant(index));
    if ((male ? count.male : count.female) >= byeOf(work.request, male)) continue;
    starters.push_back({index, male, ++(male ? count.male : count.female)});
    placed[static_cast<std::size_t>(index)] = true;
  }
  for (int index : byResult) {
    const auto i = static_cast<std::size_t>(index);
    if (!going[i] || placed[i]) continue;
    const bool male = isMale(work.entrant(index));
    int& k = male ? count.male : count.female;
    // The counter already holds the byes, so the cutoff caps the total. For example, with 15
    // women, bye 3 and cutoff 10, 3 byes and 7 by result start and 5 get 0.
    if (k < effectiveCutoff(cutoffOf(work.request, male), there.of(male))) {
      starters.push_back({index, male, ++k});
    } else {
      work.plan.position[i] = 0;
    }
  }
  // Ranks follow the passes: the byes first, then the result order.
  markEntered(work, starters);
  placeStarters(work, std::move(starters), work.request.finishOrder);
  return true;
}

// Heats from a qualifier: the best of each of its heats, then the best of
// the rest, up to the cutoff; started in reverse of the qualifier's result
// or at random.
bool drawHeatsFromQualifier(DrawWork& work, int source) {
  const ResultStage stage = ResultStage::HeatsFromQualifier;
  std::vector<int> order;
  if (!ranked(work, source, 0, SortKey::EventResult, order)) return false;
  std::vector<int> going;
  for (int index : order) {
    if (inTheRunning(work, stage, source, index)) going.push_back(index);
  }
  std::array<std::array<int, kQualifierHeats>, 2> fromHeat{};
  std::vector<bool> placed(static_cast<std::size_t>(work.meet.entrantCount()), false);
  SexCounts count;
  for (int index : going) {
    const Entrant& entrant = work.entrant(index);
    const bool male = isMale(entrant);
    // The skier's seed in the source is its heat, counted from 0. Skiers with a heat outside 0..8
    // skip this pass but can still qualify below.
    const int heat = entrant.seed[static_cast<std::size_t>(source)];
    if (heat < 0 || heat >= kQualifierHeats) continue;
    // Within each sex and heat, the first bye-many going skiers in result order are placed.
    if (++fromHeat[male][static_cast<std::size_t>(heat)] > byeOf(work.request, male)) continue;
    placed[static_cast<std::size_t>(index)] = true;
    (male ? count.male : count.female)++;
  }
  for (int index : going) {
    const auto i = static_cast<std::size_t>(index);
    if (placed[i]) continue;
    const bool male = isMale(work.entrant(index));
    const int cutoff = cutoffOf(work.request, male);
    int& k = male ? count.male : count.female;
    // The count already includes the heat places, so the cutoff caps the total. For example, with
    // 3 heats, bye 2 and cutoff 12, 6 come from the heats and the next 6 from the rest. A cutoff
    // of -1 places everybody.
    placed[i] = cutoff < 0 || ++k <= cutoff;
    if (!placed[i]) work.plan.position[i] = 0;
  }
  std::vector<Starter> starters;
  SexCounts rank;
  // Unlike the phases final, ranks follow the qualifier's result order, not the order of the
  // passes.
  for (int index : going) {
    if (!placed[static_cast<std::size_t>(index)]) continue;
    const bool male = isMale(work.entrant(index));
    starters.push_back({index, male, ++(male ? rank.male : rank.female)});
  }
  markEntered(work, starters);
  // Here BestFirst becomes Random.
  const FinishOrder finish = work.request.finishOrder == FinishOrder::StraightReverse
                                 ? FinishOrder::StraightReverse
                                 : FinishOrder::Random;
  placeStarters(work, std::move(starters), finish);
  return true;
}

}  // namespace

ResultStage resultStageOf(const Meet& meet, const RunOrderRequest& request) {
  const int e = request.event;
  const Event& event = meet.events[static_cast<std::size_t>(e)];
  const int qualifier = QualifierOf(meet, e);
  // Within this function, ByHeat is always the from-qualifier stage.
  if (request.orderType == OrderType::ByHeat) return ResultStage::HeatsFromQualifier;
  if (request.orderType == OrderType::ByResults && request.run >= 1) {
    // Only run 1 of a phases event without a qualifier takes byes by rank; any other later run
    // ranks the previous run.
    return RunInPhases(event) && qualifier < 0 && request.run == 1
               ? ResultStage::PhasesQualificationRun2
               : ResultStage::NextRun;
  }
  // Run 0 of a phases event becomes the phases final once its qualifier's lastRunScored is at
  // least 1. Everything else, including ByResults on run 0, is fed by an event.
  if (RunInPhases(event) && qualifier >= 0 && request.run == 0 &&
      meet.events[static_cast<std::size_t>(qualifier)].lastRunScored >= 1) {
    return ResultStage::PhasesFinal;
  }
  return ResultStage::FedByEvent;
}

bool stageTakesByes(ResultStage stage) {
  return stage == ResultStage::PhasesQualificationRun2 || stage == ResultStage::PhasesFinal ||
         stage == ResultStage::HeatsFromQualifier;
}

bool passesAgeGroupFilter(std::string_view filter, const Entrant& entrant) {
  // A skier passes when "/" followed by its group2 appears anywhere in the filter. An empty filter
  // passes everybody, and an empty group2 fails any non-empty filter.
  if (filter.empty()) return true;
  if (entrant.group2.empty()) return false;
  std::string pair = "/";
  pair += entrant.group2;
  return filter.find(pair) != std::string_view::npos;
}

SexCounts CountAvailable(const Meet& meet, int e, int r, std::string_view ageGroupFilter,
                         bool highest) {
  SexCounts counts;
  if (e < 0 || e >= meet.eventCount) return counts;
  for (const auto& entrant : meet.entrants) {
    const bool male = isMale(*entrant);
    // In highest mode, each sex's largest position in run r is found, regardless of bib or
    // registration.
    if (highest) {
      const int p = runPosition(*entrant, e, r);
      int& top = male ? counts.male : counts.female;
      top = std::max(top, p);
      continue;
    }
    // Otherwise a skier is counted only with a bib, registration in event e and a passing age
    // filter. An invalid event gives zeros.
    if (entrant->bib == 0 || !entrant->entered[static_cast<std::size_t>(e)]) continue;
    if (!passesAgeGroupFilter(ageGroupFilter, *entrant)) continue;
    (male ? counts.male : counts.female)++;
  }
  return counts;
}

SexCounts cutoffDefaults(const Meet& meet, const RunOrderRequest& request) {
  int from = request.event;
  const bool nextRun = request.orderType == OrderType::ByResults && request.run >= 1;
  // Next-run orders and current registration count this event. Otherwise the count comes from a
  // valid source, then the qualifier, then this event.
  if (!nextRun && !request.useCurrentRegistration) {
    const int source = request.sourceEvent >= 0 && request.sourceEvent < meet.eventCount
                           ? request.sourceEvent
                           : QualifierOf(meet, request.event);
    if (source >= 0) from = source;
  }
  return CountAvailable(meet, from, request.run, request.ageGroupFilter, false);
}

bool drawFromResults(DrawWork& work) {
  const ResultStage stage = resultStageOf(work.meet, work.request);
  const int source = sourceOf(work);
  // A fed stage without a usable source plans nothing and returns false.
  if (fedByAnotherEvent(stage) && source < 0) return false;
  switch (stage) {
    case ResultStage::NextRun:
    case ResultStage::PhasesQualificationRun2:
    case ResultStage::FedByEvent: return drawByRank(work, stage, source);
    case ResultStage::PhasesFinal: return drawPhasesFinal(work, source);
    case ResultStage::HeatsFromQualifier: return drawHeatsFromQualifier(work, source);
  }
  return false;
}

}  // namespace velmora
