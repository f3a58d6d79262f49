// Placeholder until the scoring core lands.
#include "scoring/run_score.h"

namespace velmora {

void RecomputeEvent(ProgramContext&, Meet&, int) {}
void RecomputeAll(ProgramContext&, Meet&) {}

}  // namespace velmora
