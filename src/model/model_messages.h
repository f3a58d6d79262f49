#pragma once
// The messages of the meet model and entrant registration.

#include <cstdint>

#include "core/messages.h"

namespace velmora {

enum class ModelMsg : std::uint16_t {
#define VELMORA_MESSAGE(name, english, french) name,
#include "model/model_messages.def"
#undef VELMORA_MESSAGE
};
const MessageTable& messageTableOf(ModelMsg);

}  // namespace velmora
