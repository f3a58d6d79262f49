/*
 * Indexes the meet's entrants by national number and by accent-folded name, then answers which
 * entrant a registry person is. When the number and the name hit different entrants, find returns
 * the one with the lower index.
 */
#include "registry/entrant_match.h"

#include "model/names.h"

namespace velmora {

EntrantMatcher::EntrantMatcher(const Meet& meet) {
  for (int i = 0; i < meet.entrantCount(); ++i) {
    const Entrant& entrant = meet.entrant(i);
    // try_emplace keeps the first, lowest-index entrant for a repeated number or name. Entrants
    // without a number are indexed by name only.
    if (!entrant.nationalId.empty()) byNumber_.try_emplace(entrant.nationalId, i);
    byName_.try_emplace(foldAccents(entrant.name), i);
  }
}

int EntrantMatcher::find(std::string_view name, std::string_view number) const {
  int first = -1;
  if (!number.empty()) {
    if (const auto found = byNumber_.find(std::string(number)); found != byNumber_.end()) {
      first = found->second;
    }
  }
  if (const auto found = byName_.find(foldAccents(name)); found != byName_.end()) {
    // Example: the number hits entrant 5 and the name hits entrant 2, so 2 is returned.
    if (first < 0 || found->second < first) first = found->second;
  }
  return first;
}

int FindEntrantForPerson(const Meet& meet, std::string_view name, std::string_view number) {
  // Builds a new index for a single look-up; BuildAutoregList keeps one matcher for many look-ups.
  return EntrantMatcher(meet).find(name, number);
}

}  // namespace velmora
