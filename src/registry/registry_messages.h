#pragma once
// The messages of the national registry and registration matching.

#include <cstdint>

#include "core/messages.h"

namespace velmora {

enum class RegistryMsg : std::uint16_t {
#define VELMORA_MESSAGE(name, english, french) name,
#include "registry/registry_messages.def"
#undef VELMORA_MESSAGE
};
const MessageTable& messageTableOf(RegistryMsg);

}  // namespace velmora
