#pragma once
// Heat draws in the event itself (order type 5 for an event without a
// qualifier): skiers are put into heats, then drawn heat by heat.

#include "structure/draw_plan.h"

namespace velmora {

// Every skier's draw key in list order: its national points for the
// discipline, else a random key below every skier with points.
void nationalPointsKeys(DrawWork& work, Discipline discipline);

// Plans the heats and positions; false when the user kept the old order.
bool drawHeats(DrawWork& work);

}  // namespace velmora
