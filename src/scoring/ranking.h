#pragma once
// Ordering the entrants of an event into places.
//
// The entrant list itself (Meet::entrants, registration order) is never
// reordered: a sort returns entrant indices. Sorting is stable and starts from
// registration order, so entrants equal on every key (and on the tie-break)
// stay in registration order.

#include <vector>

#include "model/meet_records.h"
#include "scoring/run_score.h"
#include "scoring/sort_keys.h"

namespace velmora {

class ProgramContext;

struct SortRequest {
  int event = 0;  // the event the score keys read
  int run = 0;    // the run key 1 reads (and the run a run ranking breaks ties on)
  SortKey primary = SortKey::Sex;
  SortKey secondary = SortKey::EventResult;
  bool assignPlaces = false;
  int depth = 0;  // nesting of qualifier rankings; callers start at 0
  // Places skip entrants without a FIS code (the meet prints FIS skiers only).
  bool fisOnly = false;
  // Events recomputed on the way (qualifiers, phases) are computed for this.
  ResultsFor resultsFor = ResultsFor::Standings;
};

// Sorts the entrants on the primary, then the secondary key (equal keys
// collapse). Ranking by event result first ranks the qualifier event the same
// way (with places) and recomputes this event, so carried qualifier results
// are current; events run in phases are ranked from the final backwards
// instead. For secondary keys 1, 2 and 4 ties are broken and, when asked,
// places are written to `place` and (except for the combined) `eventRank`.
// Returns the entrant indices in order, or an empty list when the ranking
// stopped ("Too many qualifier levels").
std::vector<int> SortEntrants(ProgramContext& ctx, Meet& meet, const SortRequest& request);

// The same for the selection's event and run.
std::vector<int> SortEntrants(ProgramContext& ctx, Meet& meet, SortKey primary, SortKey secondary,
                              bool assignPlaces, int depth = 0);

// Sorts a list of entrant indices in place on the primary, then the secondary
// key, keeping the list's own order among entrants equal on both: no tie-break
// and no places. Run-order draws sort the list they walk this way, so one
// sort's order carries into the next and a seed always gives the same draw.
void SortEntrantList(const Meet& meet, const SortScope& scope, SortKey primary, SortKey secondary,
                     std::vector<int>& order);

// Reorders tied entrants of a sorted list (kind 1 run points, 2 event result,
// 4 combined). Sets every tied entrant's tieKey (higher is better; entrants
// whose tie stands share a key) and resets the others' to 0.
void BreakTies(Meet& meet, const SortRequest& request, SortKey kind, std::vector<int>& order);

// Writes places along a sorted list: 1 for the first counted entrant of each
// primary-key group; an entrant equal to the one before on the tie key and the
// secondary key shares its place, otherwise the place is the running count.
// Entrants who are not counted get place 0.
void AssignPlaces(Meet& meet, const SortRequest& request, SortKey kind,
                  const std::vector<int>& order);

// The ranking of an event run in phases (elimMode 2 on Moguls or Aerials):
// places from the last run back to the first, then up the qualifier chain;
// every placed skier's result is the value of the phase that placed it and
// its best-run value 30 x 0.98^(place - 1). Ends with the final sort.
std::vector<int> RankPhases(ProgramContext& ctx, Meet& meet, const SortRequest& request);

// The sum of the k highest judge values of a run, after removing the highest
// and the lowest judge when there are five or more and none is 0 or less.
double SumBest(const RunScore* run, int judgeCount, int k);

}  // namespace velmora
