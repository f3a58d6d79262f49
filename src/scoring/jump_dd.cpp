// Placeholder until the DD engine lands.
#include "scoring/jump_dd.h"

namespace velmora {

int DDOfJumpIndex(ProgramContext&, const Meet&, int, int, std::string_view) { return 0; }

}  // namespace velmora
