/*
 * Reads a draw's planned values against the meet's present ones, looks up a skier's position in a
 * run, and settles skiers without a bib before any numbering.
 */
#include "structure/draw_plan.h"

#include "model/meet.h"

namespace velmora {

int DrawWork::heatOf(int index) const {
  const int planned = plan.heat[static_cast<std::size_t>(index)];
  // A heat still at kKeep falls back to the entrant's seed in this event.
  return planned != DrawPlan::kKeep ? planned
                                    : meet.entrant(index).seed[static_cast<std::size_t>(e)];
}

int runPosition(const Entrant& entrant, int e, int r) {
  const RunScore* run = findRunScore(entrant, e, r);
  return run ? run->runOrder : 0;
}

bool settleSkierWithoutBib(DrawWork& work, int index, bool registered) {
  // A bib, or copying the order into bibs, lets numbering go on.
  if (work.request.copyToBibs || work.entrant(index).bib != 0) return false;
  work.plan.position[static_cast<std::size_t>(index)] = 0;
  if (registered) work.plan.bibWarning = true;
  return true;
}

}  // namespace velmora
