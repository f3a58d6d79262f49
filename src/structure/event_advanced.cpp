/*
 * Reads and writes an event's watch scores and combined weightings per sex for the Advanced page;
 * opening an out-of-range event gives the defaults (0 and 100), and applying returns unchanged
 * when checkEvent fails.
 */
#include "structure/event_advanced.h"

#include "model/meet.h"

namespace velmora {

EventAdvancedValues OpenEventAdvanced(const Meet& meet, int e) {
  if (e < 0 || e >= meet.eventCount) return {};
  const Event& event = meet.events[e];
  return {event.watchFemale, event.watchMale, event.fspFemale, event.fspMale};
}

void ApplyEventAdvanced(ProgramContext& ctx, Meet& meet, int e, const EventAdvancedValues& values) {
  if (!checkEvent(ctx, meet, e, "EventOptions", __LINE__)) return;
  Event& event = meet.events[e];
  event.watchFemale = values.watchFemale;
  event.watchMale = values.watchMale;
  event.fspFemale = values.fspFemale;
  event.fspMale = values.fspMale;
}

}  // namespace velmora
