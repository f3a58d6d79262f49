/*
 * Matches values against simple character patterns and shows one OK/Cancel warning per failing
 * value. ValueChecks records that a warning was shown and whether the user silenced further ones.
 */
#include "interchange/value_checks.h"

#include "core/context.h"
#include "core/cp1252.h"
#include "core/text_format.h"
#include "interchange/interchange_messages.h"

namespace velmora {

// Example with "9990": "123" and "1234" match, "12" fails because the third character must be a
// digit, and "12345" fails the final length test. A '0' reached at the value's end accepts at
// once, even if pattern characters remain after it.
bool matchesPattern(std::string_view value, std::string_view pattern) {
  std::size_t i = 0;
  for (; i < pattern.size(); ++i) {
    const bool atEnd = i >= value.size();
    const char p = pattern[i];
    if (p == '0') {
      if (atEnd) return true;
      if (!isAsciiDigit(value[i])) return false;
    } else if (atEnd) {
      return false;
    } else if (p == '9') {
      if (!isAsciiDigit(value[i])) return false;
    } else if (p == 'A') {
      if (!isLetter1252(value[i])) return false;
    }
  }
  return i == value.size();
}

void ValueChecks::check(std::string_view tag, std::string_view value, std::string_view pattern,
                        std::optional<Message> what) {
  if (!checking || quiet_) return;
  std::string problem;
  // An empty value is a problem even without a pattern; with an empty pattern any non-empty value
  // passes.
  if (value.empty()) {
    problem = ctx_.text(InterchangeMsg::EmptyString);
  } else if (!pattern.empty() && !matchesPattern(value, pattern)) {
    problem = formatRuntime(ctx_.text(InterchangeMsg::IncorrectFormat), std::string(value).c_str(),
                            std::string(pattern).c_str());
  } else {
    return;
  }
  const std::string described = what ? ctx_.text(*what) : std::string(tag);
  const std::string text =
      formatRuntime(ctx_.text(InterchangeMsg::ValueProblem), problem.c_str(),
                    ctx_.text(InterchangeMsg::ValueIn).c_str(), described.c_str(),
                    contextItem.c_str(), contextEvent.c_str());
  // warned_ is set whatever the answer, so the archive is held back even after OK; Cancel also
  // sets quiet_, which makes later calls return at once.
  if (ctx_.say(text, Buttons::OkCancel, Icon::Warning) == Answer::Cancel) quiet_ = true;
  warned_ = true;
}

}  // namespace velmora
