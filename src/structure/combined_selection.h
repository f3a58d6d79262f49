#pragma once
// Select Combined: which events count in the combined result and their group
// letters (events sharing a letter count only the higher score).

#include <array>

#include "model/meet_records.h"
#include "structure/page_outcome.h"

namespace velmora {

class ProgramContext;

struct CombinedSelection {
  std::array<bool, kMaxEvents> counts{};
  std::array<char, kMaxEvents> group{};  // 0 or a blank: no group
  // "Include non-combined?": rank entrants missing from a counting event too.
  bool includeEveryone = false;
};

CombinedSelection OpenCombinedSelection(const Meet& meet);

// "Standard": Aerials 'a', Moguls 'm', Halfpipe rule set 'a' for Big Air and
// 's' otherwise, no group for the other rule sets.
void standardCombinedGroups(const Meet& meet, CombinedSelection& selection);
// "No groups".
void clearCombinedGroups(CombinedSelection& selection);

// OK: a counting final (a non-dual event with a qualifier) is questioned, and
// Cancel keeps the screen open; at least one event must count. Stores the
// ticks and letters when accepted.
PageOutcome SelectCombined(ProgramContext& ctx, Meet& meet, const CombinedSelection& selection);

}  // namespace velmora
