#pragma once
// The messages of the meet document: the meet file and the entrant edits.

#include <cstdint>

#include "core/messages.h"

namespace velmora {

enum class DocumentMsg : std::uint16_t {
#define VELMORA_MESSAGE(name, english, french) name,
#include "document/document_messages.def"
#undef VELMORA_MESSAGE
};
const MessageTable& messageTableOf(DocumentMsg);

}  // namespace velmora
