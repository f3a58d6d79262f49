#pragma once
// Shared by the ranking's source files; not part of the scoring interface.

#include <vector>

#include "scoring/ranking.h"

namespace velmora::ranking_detail {

// SortEntrants without the public wrapper: false when the ranking stopped.
bool SortInto(ProgramContext& ctx, Meet& meet, const SortRequest& request, std::vector<int>& order);

}  // namespace velmora::ranking_detail
