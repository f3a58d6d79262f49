#pragma once
// The messages of the data interchange: the results archive for the
// associations, entrant lists in and out, mail requests.

#include <cstdint>

#include "core/messages.h"

namespace velmora {

enum class InterchangeMsg : std::uint16_t {
#define VELMORA_MESSAGE(name, english, french) name,
#include "interchange/interchange_messages.def"
#undef VELMORA_MESSAGE
};
const MessageTable& messageTableOf(InterchangeMsg);

}  // namespace velmora
