#pragma once
// Run totals and event results.

#include "model/velmora.h"

namespace velmora {

class ProgramContext;

// Recomputes every run of event e and every entrant's result in it.
void RecomputeEvent(ProgramContext& ctx, Meet& meet, int e);

// Recomputes every event of the meet, with "Recalculating" progress.
void RecomputeAll(ProgramContext& ctx, Meet& meet);

}  // namespace velmora
