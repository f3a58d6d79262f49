// Breaking ties of equal results by the discipline's stages.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "model/event_kinds.h"
#include "model/meet.h"
#include "scoring/moguls.h"
#include "scoring/panel.h"
#include "scoring/ranking.h"

namespace velmora {
namespace {

constexpr int kMaxStages = 5;

struct StageKeys {
  std::array<long long, kMaxStages> key{};
  int count = 0;
  void add(double value) {
    // Keys are whole numbers; the allowance keeps 1050 from becoming 1049.
    const double bounded = std::isfinite(value) ? std::clamp(value, -1e15, 1e15) : -1e15;
    key[static_cast<std::size_t>(count++)] =
        static_cast<long long>(std::floor(bounded + kRoundingAllowance));
  }
};

double positive(double value) { return value < 0 ? 0 : value; }

// The fields of a run the stages read; a run without a record is a fresh one.
const RunScore& runOrFresh(const Entrant& entrant, int e, int r) {
  static const RunScore fresh;
  const RunScore* run = findRunScore(entrant, e, r);
  return run ? *run : fresh;
}

bool pointsEvent(const Event& event) {
  return event.ruleSet == RuleSet::BigAir || event.ruleSet == RuleSet::Halfpipe ||
         event.ruleSet == RuleSet::Features;
}

// The run that decides a tie for this entrant.
int decidingRun(const Meet& meet, const SortRequest& request, SortKey kind,
                const Entrant& entrant) {
  const int e = request.event;
  const Event& event = meet.events[e];
  if (kind == SortKey::RunPoints) return request.run;
  if (pointsEvent(event)) return entrant.bestRunIndex[e];
  const double first = runOrFresh(entrant, e, 0).runPoints;
  const double second = runOrFresh(entrant, e, 1).runPoints;
  if (event.elimMode == ElimMode::GreatestRunWins || event.ruleSet == RuleSet::Aerials)
    return second >= first ? 1 : 0;
  return second > 0 ? 1 : 0;
}

// The run the later big-air and halfpipe stages compare.
int otherRun(const Meet& meet, const SortRequest& request, SortKey kind, const Entrant& entrant) {
  const int e = request.event;
  if (kind == SortKey::RunPoints) {
    return runsAllowed(meet, e) == 2 && request.run <= 1 ? 1 - request.run : -1;
  }
  return entrant.secondRunIndex[e];
}

StageKeys eventStages(const Meet& meet, const SortRequest& request, SortKey kind,
                      const Entrant& entrant) {
  StageKeys keys;
  const int e = request.event;
  const Event& event = meet.events[e];
  switch (event.ruleSet) {
    case RuleSet::Aerials: {
      int h = 0;
      int f = 1;
      const bool phases = RunInPhases(event);
      if (phases) {
        h = f = request.run;
      } else if (event.elimMode == ElimMode::BestTwoJumps) {
        h = entrant.bestRunIndex[e];
        f = entrant.secondRunIndex[e];
      }
      const RunScore& a = runOrFresh(entrant, e, h);
      const RunScore& b = runOrFresh(entrant, e, f);
      const double half = phases ? 1.0 : 0.5;
      keys.add((positive(a.totalPoints) + positive(b.totalPoints)) * 10);
      if (event.splitJudges) {
        keys.add((positive(a.primaryPoints) + positive(b.primaryPoints)) * 10 * half);
      }
      // The lower degree of difficulty wins.
      keys.add((10000 - (positive(a.extraPoints) + positive(b.extraPoints)) * 1000) * half);
      break;
    }
    case RuleSet::AcroSki:
    case RuleSet::Moguls: {
      const RunScore& t = runOrFresh(entrant, e, decidingRun(meet, request, kind, entrant));
      keys.add(t.primaryPoints * 100);
      keys.add(t.secondaryPoints * 100);
      keys.add(100 - comparedRunTime(t.runTime()) * 100);  // the faster time wins
      break;
    }
    case RuleSet::BigAir:
    case RuleSet::Halfpipe: {
      if (event.splitJudges) break;
      const int n = event.judgeCount;
      const RunScore* t = findRunScore(entrant, e, decidingRun(meet, request, kind, entrant));
      const RunScore* o = findRunScore(entrant, e, otherRun(meet, request, kind, entrant));
      keys.add(SumBest(t, n, 2));
      keys.add(SumBest(t, n, 3));
      keys.add(SumBest(o, n, n));
      keys.add(SumBest(o, n, 2));
      keys.add(SumBest(o, n, 3));
      break;
    }
    case RuleSet::Duals:
    case RuleSet::Features: break;  // ties stand
  }
  return keys;
}

bool higherStages(const StageKeys& a, const StageKeys& b) {
  for (int i = 0; i < std::min(a.count, b.count); ++i) {
    if (a.key[i] != b.key[i]) return a.key[i] > b.key[i];
  }
  return false;
}

bool sameStages(const StageKeys& a, const StageKeys& b) {
  return !higherStages(a, b) && !higherStages(b, a);
}

// Orders a tie group by its members' stage keys. Comparing two members stage by
// stage up to the first difference is the same as comparing their key lists
// in order, so every pair of the group is decided as a pairwise comparison
// would, and the group's order is consistent however large it is.
void resolveEventTie(Meet& meet, const SortRequest& request, SortKey kind,
                     std::vector<int>::iterator first, std::vector<int>::iterator last) {
  const auto size = static_cast<int>(last - first);
  std::vector<std::pair<int, StageKeys>> members;
  for (auto it = first; it != last; ++it) {
    members.emplace_back(*it, eventStages(meet, request, kind, meet.entrant(*it)));
  }
  std::stable_sort(members.begin(), members.end(),
                   [](const auto& a, const auto& b) { return higherStages(a.second, b.second); });
  int key = size;
  for (int i = 0; i < size; ++i) {
    if (i > 0 && !sameStages(members[i - 1].second, members[i].second)) key = size - i;
    first[i] = members[i].first;
    meet.entrant(members[i].first).tieKey = key;
  }
}

// Combined ties: for each counting event the member with more points gets 2,
// equal points give 1 each; the keys add up over every pair of the group.
void resolveCombinedTie(Meet& meet, std::vector<int>::iterator first,
                        std::vector<int>::iterator last) {
  for (auto a = first; a != last; ++a) {
    for (auto b = a + 1; b != last; ++b) {
      Entrant& ea = meet.entrant(*a);
      Entrant& eb = meet.entrant(*b);
      for (int e = 0; e < meet.eventCount; ++e) {
        if (!meet.events[e].inCombined) continue;
        const double pa = ea.combinedPoints[e];
        const double pb = eb.combinedPoints[e];
        if (pa > pb) {
          ea.tieKey += 2;
        } else if (pb > pa) {
          eb.tieKey += 2;
        } else {
          ++ea.tieKey;
          ++eb.tieKey;
        }
      }
    }
  }
  std::stable_sort(first, last,
                   [&](int a, int b) { return meet.entrant(a).tieKey > meet.entrant(b).tieKey; });
}

double tieValue(const Meet& meet, const SortRequest& request, SortKey kind,
                const Entrant& entrant) {
  switch (kind) {
    case SortKey::Combined: return entrant.combinedTotal;
    case SortKey::RunPoints: return RunPointsFor(entrant, request.event, request.run);
    default: {  // the event result: BreakTies asks for no other kind
      const int e = request.event;
      if (RunInPhases(meet.events[e]) && QualifierOf(meet, e) >= 0) {
        return entrant.bestRunValue[e];
      }
      // Statuses are never tie-broken, even where the ranking reads a value
      // that lifts a finalist's DNF above the skiers without a final run.
      const double result = entrant.eventScore[e];
      return result <= 0 ? result : EventKeyValue(meet, entrant, e);
    }
  }
}

}  // namespace

double SumBest(const RunScore* run, int judgeCount, int k) {
  const int n = std::clamp(judgeCount, 0, kMaxJudges);
  std::vector<double> values(static_cast<std::size_t>(n), -1.0);
  if (run) std::copy_n(run->judge.begin(), n, values.begin());
  // A value that is not a number would break the sort: it counts as missing.
  std::replace_if(
      values.begin(), values.end(), [](double v) { return std::isnan(v); }, -1.0);
  std::sort(values.begin(), values.end(), std::greater<>());
  const bool trim =
      n >= 5 && std::all_of(values.begin(), values.end(), [](double v) { return v > 0; });
  auto begin = values.begin();
  auto end = values.end();
  if (trim) {
    ++begin;
    --end;
  }
  const auto take = std::min<std::ptrdiff_t>(std::max(k, 0), end - begin);
  double sum = 0;
  for (auto it = begin; it != begin + take; ++it) sum += *it;
  return sum;
}

void BreakTies(Meet& meet, const SortRequest& request, SortKey kind, std::vector<int>& order) {
  for (auto& entrant : meet.entrants) entrant->tieKey = 0;
  const int e = request.event;
  if (kind == SortKey::RunPoints || kind == SortKey::EventResult) {
    if (e < 0 || e >= meet.eventCount || meet.events[e].ruleSet == RuleSet::Duals) return;
  } else if (kind != SortKey::Combined) {
    return;
  }
  const SortScope scope{request.event, request.run};
  auto begin = order.begin();
  while (begin != order.end()) {
    const Entrant& lead = meet.entrant(*begin);
    const double value = cutHundredths(tieValue(meet, request, kind, lead));
    auto end = begin + 1;
    if (value > 0) {
      while (end != order.end()) {
        const Entrant& next = meet.entrant(*end);
        // A tie never reaches across the primary key (men and women stay apart).
        if (CompareByKey(meet, scope, request.primary, lead, next) != 0) break;
        if (cutHundredths(tieValue(meet, request, kind, next)) != value) break;
        ++end;
      }
    }
    if (end - begin >= 2) {
      if (kind == SortKey::Combined) {
        resolveCombinedTie(meet, begin, end);
      } else {
        resolveEventTie(meet, request, kind, begin, end);
      }
    }
    begin = end;
  }
}

}  // namespace velmora
