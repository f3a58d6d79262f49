/*
 * Copies an entrant's cost, payment, alternates and per-event seeds out to the Cost & Alt screen
 * and back. Both functions ignore an entrant index outside the meet. Applying also refreshes the
 * meet's alternate flags and may show a hint once.
 */
#include "structure/entrant_cost_alt.h"

#include <algorithm>

#include "core/context.h"
#include "model/meet.h"
#include "structure/structure_messages.h"

namespace velmora {

CostAltValues OpenCostAlt(const Meet& meet, int entrant) {
  CostAltValues values;
  if (entrant < 0 || entrant >= meet.entrantCount()) return values;
  const Entrant& who = meet.entrant(entrant);
  values.totalCost = who.totalCost;
  values.totalPaid = who.totalPaid;
  values.alternate = who.alternate;
  values.seed = who.seed;
  return values;
}

void ApplyCostAlt(ProgramContext& ctx, Meet& meet, int entrant, const CostAltValues& values) {
  if (entrant < 0 || entrant >= meet.entrantCount()) return;
  Entrant& who = meet.entrant(entrant);
  who.totalCost = values.totalCost;
  who.totalPaid = values.totalPaid;
  bool heatChanged = false;
  for (int e = 0; e < kMaxEvents; ++e) {
    // An entrant entered in event e has its alternate number cleared to 0, whatever the screen
    // held.
    who.alternate[e] = who.entered[e] ? 0 : values.alternate[e];
    if (who.seed[e] != values.seed[e]) heatChanged = true;
    who.seed[e] = values.seed[e];
    // As when a heat is read from the file.
    if (values.seed[e] != 0) meet.events[e].usesHeats = true;
  }
  refreshAlternateFlags(meet);
  if (heatChanged && !ctx.hints.manualHeats) {
    ctx.hints.manualHeats = true;
    ctx.say(StructureMsg::ManualHeatsHint, Buttons::Ok, Icon::Information);
  }
}

}  // namespace velmora
