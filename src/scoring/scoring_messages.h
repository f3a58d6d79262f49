/*
 * One identifier per entry of scoring_messages.def, in file order, and their table lookup.
 */
#pragma once
// The messages of scoring.

#include <cstdint>

#include "core/messages.h"

namespace velmora {

enum class ScoringMsg : std::uint16_t {
#define VELMORA_MESSAGE(name, english, french) name,
#include "scoring/scoring_messages.def"
#undef VELMORA_MESSAGE
};
const MessageTable& messageTableOf(ScoringMsg);

}  // namespace velmora
