#pragma once
// The messages of the competition structure: events and their options, run-order
// draws, brackets and rounds.

#include <cstdint>

#include "core/messages.h"

namespace velmora {

enum class StructureMsg : std::uint16_t {
#define VELMORA_MESSAGE(name, english, french) name,
#include "structure/structure_messages.def"
#undef VELMORA_MESSAGE
};
const MessageTable& messageTableOf(StructureMsg);

}  // namespace velmora
