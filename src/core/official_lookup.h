#pragma once
// The national officials list answers "what is this official's number?" when
// an official is typed without one. The registry fills it in; without a
// registry nothing is found.

#include <string>
#include <string_view>

namespace velmora {

class OfficialLookup {
 public:
  virtual ~OfficialLookup() = default;
  // The number of the official with this normal-form name, or empty.
  virtual std::string officialNumber(std::string_view normalizedName) const = 0;
};

}  // namespace velmora
