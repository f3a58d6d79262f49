#include "model/meet_differences.h"

#include "model/meet.h"

namespace velmora {
namespace {

std::string entrantDifference(int index, const Entrant& a, const Entrant& b) {
  const std::string who = "entrant " + std::to_string(index) + " (" + a.name + ")";
  for (int e = 0; e < kMaxEvents; ++e) {
    for (int r = 0; r < kRunSlots; ++r) {
      const RunScore* ra = findRunScore(a, e, r);
      const RunScore* rb = findRunScore(b, e, r);
      if ((ra == nullptr) != (rb == nullptr) || (ra && !(*ra == *rb))) {
        return who + " event " + std::to_string(e) + " run " + std::to_string(r);
      }
    }
  }
  return who;
}

}  // namespace

std::string firstDifference(const Meet& a, const Meet& b) {
  if (a == b) return std::string();
  if (a.eventCount != b.eventCount) return "event count";
  for (int e = 0; e < kMaxEvents; ++e) {
    if (!(a.events[e] == b.events[e])) return "event " + std::to_string(e);
  }
  if (a.entrantCount() != b.entrantCount()) return "entrant count";
  for (int i = 0; i < a.entrantCount(); ++i) {
    if (!(a.entrant(i) == b.entrant(i))) return entrantDifference(i, a.entrant(i), b.entrant(i));
  }
  return "meet fields";
}

}  // namespace velmora
