/*
 * Ranks entrants by returning a list of entrant indices; the entrant list itself is never
 * reordered. SortInto does the work. For an event-result ranking it either hands a phased event to
 * RankPhases, or first ranks the qualifier (writing its places) and recomputes this event so
 * carried results are current. It then stable-sorts indices from registration order, clears every
 * tieKey, and for ranking keys breaks ties and optionally assigns places. SortEntrants turns a
 * stopped ranking into an empty list.
 */
#include "scoring/ranking.h"

#include <algorithm>
#include <numeric>

#include "core/context.h"
#include "model/event_kinds.h"
#include "scoring/ranking_internal.h"
#include "scoring/run_score.h"
#include "scoring/scoring_messages.h"

namespace velmora {
namespace {

// Qualifier rankings nest at most this deep; deeper chains are (nearly
// always) a loop of qualifier links.
constexpr int kMaxQualifierDepth = 5;

bool validEvent(const Meet& meet, int e) { return e >= 0 && e < meet.eventCount; }

bool rankingKind(SortKey key) {
  return key == SortKey::RunPoints || key == SortKey::EventResult || key == SortKey::Combined;
}

}  // namespace

namespace ranking_detail {

bool SortInto(ProgramContext& ctx, Meet& meet, const SortRequest& request,
              std::vector<int>& order) {
  SortRequest req = request;
  // A secondary equal to the primary adds nothing. Setting it to None also skips tie-breaking and
  // places, since None is not a ranking kind.
  if (req.secondary == req.primary) req.secondary = SortKey::None;
  const int e = req.event;
  const bool byResult = validEvent(meet, e) && (req.primary == SortKey::EventResult ||
                                                req.secondary == SortKey::EventResult);

  if (byResult) {
    const Event& event = meet.events[e];
    // Only at depth 0: a phased event reached as another event's qualifier is sorted like any
    // other event here.
    if (RunInPhases(event) && req.depth == 0) {
      order = RankPhases(ctx, meet, req);
      return true;
    }
    const int q = QualifierOf(meet, e);
    if (req.secondary == SortKey::EventResult && q >= 0 && event.ruleSet != RuleSet::Duals &&
        !RunInPhases(event)) {
      // Depth starts at 0, so calls at depths 0 to 4 may descend and one at depth 5 stops. The
      // false return passes up through every enclosing SortInto, and the public wrapper then
      // returns an empty order.
      if (req.depth >= kMaxQualifierDepth) {
        ctx.say(ScoringMsg::TooManyQualifierLevels);
        return false;
      }
      // Carried results read the qualifier's places: rank it first.
      SortRequest qualifier = req;
      qualifier.event = q;
      qualifier.run = 0;
      qualifier.assignPlaces = true;
      qualifier.depth = req.depth + 1;
      std::vector<int> ignored;
      // The qualifier's order is thrown away. What matters is the eventScore and eventRank it
      // leaves on entrants, which the carried results of e read during RecomputeEvent.
      if (!SortInto(ctx, meet, qualifier, ignored)) return false;
      RecomputeEvent(ctx, meet, e, req.resultsFor);
    }
  }

  order.resize(static_cast<std::size_t>(meet.entrantCount()));
  std::iota(order.begin(), order.end(), 0);
  SortEntrantList(meet, SortScope{req.event, req.run}, req.primary, req.secondary, order);

  // Cleared before BreakTies, so keys left by an earlier sort cannot affect AssignPlaces. When the
  // secondary is not a ranking key they all stay 0.
  for (auto& entrant : meet.entrants) entrant->tieKey = 0;
  if (rankingKind(req.secondary)) {
    BreakTies(meet, req, req.secondary, order);
    if (req.assignPlaces) AssignPlaces(meet, req, req.secondary, order);
  }
  return true;
}

}  // namespace ranking_detail

void SortEntrantList(const Meet& meet, const SortScope& scope, SortKey primary, SortKey secondary,
                     std::vector<int>& order) {
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const Entrant& ea = meet.entrant(a);
    const Entrant& eb = meet.entrant(b);
    const int first = CompareByKey(meet, scope, primary, ea, eb);
    if (first != 0) return first < 0;
    return CompareByKey(meet, scope, secondary, ea, eb) < 0;
  });
}

std::vector<int> SortEntrants(ProgramContext& ctx, Meet& meet, const SortRequest& request) {
  std::vector<int> order;
  if (!ranking_detail::SortInto(ctx, meet, request, order)) order.clear();
  return order;
}

std::vector<int> SortEntrants(ProgramContext& ctx, Meet& meet, SortKey primary, SortKey secondary,
                              bool assignPlaces, int depth) {
  SortRequest request;
  request.event = meet.selection.event;
  request.run = meet.selection.run;
  request.primary = primary;
  request.secondary = secondary;
  request.assignPlaces = assignPlaces;
  request.depth = depth;
  return SortEntrants(ctx, meet, request);
}

void AssignPlaces(Meet& meet, const SortRequest& request, SortKey kind,
                  const std::vector<int>& order) {
  const int e = request.event;
  // Combined places belong to no single event, so eventRank is left alone for them.
  const bool eventPlaces = kind != SortKey::Combined && validEvent(meet, e);
  const int q = QualifierOf(meet, e);
  const SortScope scope{request.event, request.run};
  const Entrant* previous = nullptr;
  int count = 0;
  int place = 0;
  for (int index : order) {
    Entrant& entrant = meet.entrant(index);
    bool counted;
    if (kind == SortKey::Combined) {
      counted = entrant.combinedEligible;
    } else {
      // An entrant entered only in the qualifier still counts, because it holds a carried result
      // in e.
      counted = eventPlaces && (entrant.entered[e] || (q >= 0 && entrant.entered[q]));
    }
    if (request.fisOnly && entrant.fisCode.empty()) counted = false;
    if (!counted) {
      // previous is not moved, so the next counted entrant is compared with the last counted one,
      // skipping uncounted entrants between them.
      entrant.place = 0;
      if (eventPlaces) entrant.eventRank[e] = 0;
      continue;
    }
    // For example, counted entrants A, B and C share one primary group. B equals A on tieKey and
    // the kind key, while C differs: A gets place 1, B shares place 1, and C gets place 3.
    if (!previous || CompareByKey(meet, scope, request.primary, *previous, entrant) != 0) {
      count = 1;
      place = 1;
    } else {
      ++count;
      if (entrant.tieKey != previous->tieKey ||
          CompareByKey(meet, scope, kind, *previous, entrant) != 0) {
        place = count;
      }
    }
    entrant.place = place;
    if (eventPlaces) entrant.eventRank[e] = place;
    previous = &entrant;
  }
}

}  // namespace velmora
