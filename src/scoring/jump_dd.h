#pragma once
// Degree of difficulty of jump codes.

#include <string_view>

#include "model/velmora.h"

namespace velmora {

class ProgramContext;

// The DD (thousandths) of the jump held at a jump-name index, in the modes of
// event e (men's tables). A failing code is reported and gives 0; while a whole
// event is recomputed `whileRecomputing` names the skier and event
// ("NAME,Given: Aerials") in the report.
int DDOfJumpIndex(ProgramContext& ctx, const Meet& meet, int e, int jumpIndex,
                  std::string_view whileRecomputing = {});

}  // namespace velmora
