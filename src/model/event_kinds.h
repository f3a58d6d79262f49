#pragma once
// Small questions about an event that the run arithmetic and the ranking both
// ask.

#include "model/meet_records.h"

namespace velmora {

// The event that qualifies into event e, or -1 (none, or a link that points
// outside the events in use or back to e).
inline int QualifierOf(const Meet& meet, int e) {
  if (e < 0 || e >= meet.eventCount) return -1;
  const int q = meet.events[e].qualifierEvent;
  return q >= 0 && q < meet.eventCount && q != e ? q : -1;
}

// "Last run wins" on Moguls or Aerials: ranked in phases, from the final back.
inline bool RunInPhases(const Event& event) {
  return event.elimMode == ElimMode::LastRunWins &&
         (event.ruleSet == RuleSet::Moguls || event.ruleSet == RuleSet::Aerials);
}

}  // namespace velmora
