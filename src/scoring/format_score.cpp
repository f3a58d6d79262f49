/*
 * Turns a score into fixed-width text. Positive values print with the requested decimals; NaN,
 * infinity and other values without a status print as blanks. A status value prints its word
 * right-aligned in the width.
 */
#include "scoring/format_score.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "model/run_status.h"

namespace velmora {
namespace {

constexpr int kMaxWidth = 64;

std::string_view statusWord(double value) {
  const std::optional<RunStatus> status = statusCarriedBy(value);
  if (!status) return {};
  switch (*status) {
    case RunStatus::Dns: return "dns";
    case RunStatus::Dnf: return "dnf";
    case RunStatus::Dsq: return "dsq";
    case RunStatus::NoShow: return "noS";
    case RunStatus::Ok: break;  // carried by no value below -0.5
  }
  return {};
}

}  // namespace

std::string FormatScore(double value, int width, int decimals) {
  width = std::clamp(width, 0, kMaxWidth);
  decimals = std::clamp(decimals, 0, 15);
  if (std::isnan(value) || std::isinf(value))
    return std::string(static_cast<std::size_t>(width), ' ');
  if (value > 0) {
    const bool wide = width >= 10;
    char buffer[400];
    // Example: width 12, 2 decimals and 3.456 give "%7.2f", so "   3.46" follows five blanks,
    // making 12 characters.
    std::snprintf(buffer, sizeof buffer, "%*.*f", wide ? width - 5 : width, decimals, value);
    return (wide ? std::string(5, ' ') : std::string()) + buffer;
  }
  const std::string_view word = statusWord(value);
  std::string text(static_cast<std::size_t>(width), ' ');
  if (!word.empty()) {
    // Only the word's last characters fit a narrow field: width 2 and "dnf" give "nf", and width 0
    // gives an empty string.
    const std::size_t keep = std::min(word.size(), text.size());
    text.replace(text.size() - keep, keep, word.substr(word.size() - keep));
  }
  return text;
}

}  // namespace velmora
