#pragma once
// The messages of the desktop program's screens.

#include <cstdint>

#include "core/messages.h"

namespace velmora {

enum class AppMsg : std::uint16_t {
#define VELMORA_MESSAGE(name, english, french) name,
#include "app/app_messages.def"
#undef VELMORA_MESSAGE
};
const MessageTable& messageTableOf(AppMsg);

}  // namespace velmora
