#pragma once
// The keys the entrant list can be sorted on, and the order of results and
// statuses that every ranking shares.

#include "model/meet_records.h"

namespace velmora {

// Keys of the entrant list. Scores sort descending, texts and numbers
// ascending.
enum class SortKey : int {
  None = -1,
  Bib = 0,
  RunPoints = 1,    // points of the run being ranked
  EventResult = 2,  // the event result (the best-run value where that decides)
  BibToo = 3,       // the bib again: lets a sort on the bib keep a secondary key
  Combined = 4,     // combined total
  Location = 5,
  Name = 6,   // names folded (é as e) and compared without regard to case
  Group = 7,  // the class shown in result lists: group2, else the sex
  Sex = 8,
  // Keys of run-order work: start position (0 last), draw key, group key,
  // seed key. Compared by CompareRunOrderKey.
  RunOrder = 9,
  DrawKey = 10,
  GroupKey = 11,
  SeedKey = 12,
};

// Where results rank: < 0 when a ranks before b, > 0 after, 0 equal. Results
// run from high to low, then 0; below them the statuses in the order DNF, DNS,
// DSQ, NoShow. A status may carry a small fraction (a finalist's qualifier
// result, or a skier carried over from the qualifier as -1 plus a fraction):
// such values stay with their status and sort by the fraction inside it. NaN
// sorts last.
int CompareResults(double a, double b);

// Which event and run the event keys read.
struct SortScope {
  int event = 0;
  int run = 0;
};

// The value key 1 reads: the run's points, -1 when the run has no record.
double RunPointsFor(const Entrant& entrant, int e, int r);

// The value key 2 reads: the best-run value for "second run wins" and the
// phases formats (elimMode 1 and 2, Duals excepted), else the event result.
double EventKeyValue(const Meet& meet, const Entrant& entrant, int e);

// Compares two entrants on one key: < 0 when a sorts first.
int CompareByKey(const Meet& meet, const SortScope& scope, SortKey key, const Entrant& a,
                 const Entrant& b);

// Keys 9..12: the start position in the scope's run ascending with no
// position last, the draw key ascending, the two group-key characters as
// unsigned bytes, the seed key ascending (NaN last). Other keys compare equal.
int CompareRunOrderKey(const Meet& meet, const SortScope& scope, SortKey key, const Entrant& a,
                       const Entrant& b);

}  // namespace velmora
