#pragma once
// The messages of the reports: page layout, report words, exports and the TD
// report.

#include <cstdint>

#include "core/messages.h"

namespace velmora {

enum class ReportsMsg : std::uint16_t {
#define VELMORA_MESSAGE(name, english, french) name,
#include "reports/reports_messages.def"
#undef VELMORA_MESSAGE
};
const MessageTable& messageTableOf(ReportsMsg);

}  // namespace velmora
