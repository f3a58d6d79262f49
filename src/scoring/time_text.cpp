/*
 * Turns typed run-time text into seconds and keeps accepted times to hundredths; both use 99.99 as
 * the no-time mark.
 */
#include "scoring/time_text.h"

#include <algorithm>
#include <cmath>

#include "core/decimal_text.h"
#include "scoring/panel.h"

namespace velmora {
namespace {

constexpr double kNoTime = 99.99;

// The signed decimal number at the start of a text, blanks before it skipped.
double leadingNumber(std::string_view text) {
  std::size_t pos = text.find_first_not_of(' ');
  // Empty or all-blank text reads as 0.
  if (pos == std::string_view::npos) return 0;
  bool negative = false;
  if (text[pos] == '+' || text[pos] == '-') negative = text[pos++] == '-';
  const double value = readDecimal(text, pos);
  return negative ? -value : value;
}

}  // namespace

double ParseTimeText(std::string_view text) {
  const std::size_t colon = text.find(':');
  double minutes = 0;
  double seconds = 0;
  if (colon == std::string_view::npos) {
    seconds = leadingNumber(text);
  } else {
    minutes = leadingNumber(text.substr(0, colon));
    seconds = leadingNumber(text.substr(colon + 1));
  }
  // 1:02.35 gives 62.35; 102.35, typed without a colon, reads as 102.35 and loses 40 below, also
  // giving 62.35.
  double time = minutes * 60 + seconds;
  // Scorers type 123.4 for 1:23.4.
  if (minutes == 0 && time >= 100) time -= 40;
  if (std::isnan(time)) return 0;
  // A negative total becomes 0 and anything over 99.99 becomes 99.99.
  return std::clamp(time, 0.0, kNoTime);
}

double AcceptedRunTime(double seconds) {
  // The allowance keeps a time stored just under its hundredth, such as 12.34, from dropping to
  // 12.33.
  const double hundredths = std::floor(seconds * 100 + kRoundingAllowance);
  // 9999 hundredths is 99.99, the no-time mark, so the run keeps 0.
  if (hundredths == 9999) return 0;
  return hundredths / 100;
}

}  // namespace velmora
