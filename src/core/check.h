#pragma once
// Internal index checks. A failed check is a programming error: it is
// reported ("CHECK failed in <unit> line <n> for <check>") with Abort, Retry
// and Ignore, and the caller then returns without touching anything outside
// its bounds. Abort ends the program through the context's abort handler.

#include <string_view>

namespace velmora {

class ProgramContext;

inline constexpr std::string_view kCheckEventBounds = "Event out of bounds";
inline constexpr std::string_view kCheckScoreAccess = "Score access";

void reportCheckFailure(ProgramContext& ctx, std::string_view unit, int line,
                        std::string_view check);

}  // namespace velmora
