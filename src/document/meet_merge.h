#pragma once
// Merging another meet file into the open meet: the bibs newcomers start
// from, what the other file's events are called, and the merge map built from
// the choices of the "Map Merge File" screen.

#include <string>
#include <string_view>
#include <vector>

#include "document/meet_file.h"
#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

// The bib newcomers are numbered after: the largest bib of the meet's
// entrants, integer-divided by 100, times 300, plus 300 (bibs up to 157 give
// 600). Set at the start of a merge.
int mergeNextBib(const Meet& meet);

// What the other file's event sections call their events, in file order: the
// section's UserEvent text, or its EventTitle when one follows (the later one
// wins); the section's code when it has neither. At most 15.
std::vector<std::string> incomingEventLabels(std::string_view fileBytes);

// One choice of a row of "Map Merge File".
struct MergeChoice {
  enum class Kind { DontRead, MergeInto, CreateNew };
  Kind kind = Kind::DontRead;
  int target = -1;   // MergeInto: the open meet's event
  std::string text;  // as the screen lists it
};

// The choices of the row of an incoming event code, in the screen's order:
// "Don't read in this event", "Merge into '<title>'" for every titled event
// of the open meet of the code's rule set, "Create a new event".
std::vector<MergeChoice> mergeChoices(const ProgramContext& ctx, const Meet& meet,
                                      std::string_view incomingCode);

// Fills the merge map from one choice per incoming event (missing choices do
// not read their event): a merge target that the row does not offer reads
// nothing; a new event is added to the meet, unless the meet already has 15,
// which is said, and the row reads nothing.
void applyMergeChoices(ProgramContext& ctx, Meet& meet, MergeMap& map,
                       const std::vector<MergeChoice>& choices);

}  // namespace velmora
