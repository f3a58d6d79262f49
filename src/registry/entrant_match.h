#pragma once
// Which entrant of the meet a registry person is: the first entrant with the
// person's national number, or with the person's name in registry name order.

#include <string>
#include <string_view>
#include <unordered_map>

#include "model/meet_records.h"

namespace velmora {

// The meet's entrants indexed once, for matching many persons.
class EntrantMatcher {
 public:
  explicit EntrantMatcher(const Meet& meet);
  // Index of the first entrant, in entrant order, whose national number is
  // exactly `number` (not empty) or whose name equals `name`; -1 when none.
  int find(std::string_view name, std::string_view number) const;

 private:
  std::unordered_map<std::string, int> byNumber_;
  std::unordered_map<std::string, int> byName_;
};

int FindEntrantForPerson(const Meet& meet, std::string_view name, std::string_view number);

}  // namespace velmora
