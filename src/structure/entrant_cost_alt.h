#pragma once
// The Cost & Alt screen of an entrant: what the entrant owes and paid, and per
// event an alternate number and a heat or seed.

#include <array>

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

struct CostAltValues {
  int totalCost = 0;
  int totalPaid = 0;
  std::array<int, kMaxEvents> alternate{};
  std::array<int, kMaxEvents> seed{};
};

CostAltValues OpenCostAlt(const Meet& meet, int entrant);

// Stores the screen. An alternate number is kept only for events the entrant
// is not entered in; the entrant and the meet are marked as having alternates
// accordingly. A changed heat brings, once per program run, the hint on how
// to redraw with the new heats.
void ApplyCostAlt(ProgramContext& ctx, Meet& meet, int entrant, const CostAltValues& values);

}  // namespace velmora
