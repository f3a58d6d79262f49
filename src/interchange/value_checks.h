#pragma once
// The checks of the values a results document carries. Each problem is shown
// with what was being written (the item and the event) and OK/Cancel; any
// problem keeps every later document out of the archive, and Cancel silences
// the rest of the export.

#include <optional>
#include <string>
#include <string_view>

#include "core/messages.h"

namespace velmora {

class ProgramContext;

// True when the value fits the pattern: '9' a digit, 'A' a letter, '0' a digit
// or the end of the value, any other character any one character; both end
// together.
bool matchesPattern(std::string_view value, std::string_view pattern);

class ValueChecks {
 public:
  explicit ValueChecks(ProgramContext& ctx) : ctx_(ctx) {}

  // Checks one value of the element `tag` (Windows-1252) when checking is on
  // and the user has not silenced the checks. `what` names the value in the
  // message; without it the tag does.
  void check(std::string_view tag, std::string_view value, std::string_view pattern = {},
             std::optional<Message> what = std::nullopt);

  // Switches the checks on and off per group of elements.
  bool checking = false;
  // "Female" or "Male", a blank and the event title.
  std::string contextEvent;
  // "TD in ", a jury role or a competitor followed by " in ".
  std::string contextItem;

  // A problem was shown during this export.
  bool warned() const { return warned_; }
  // The user cancelled a warning: no further warnings.
  bool quiet() const { return quiet_; }

 private:
  ProgramContext& ctx_;
  bool warned_ = false;
  bool quiet_ = false;
};

}  // namespace velmora
