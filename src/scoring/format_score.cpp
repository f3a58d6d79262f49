#include "scoring/format_score.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace velmora {
namespace {

constexpr int kMaxWidth = 64;

std::string_view statusWord(double value) {
  if (value > -0.5 || value <= -4.5) return {};
  switch (std::lround(value)) {
    case -1: return "dns";
    case -2: return "dnf";
    case -3: return "dsq";
    default: return "noS";
  }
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
    std::snprintf(buffer, sizeof buffer, "%*.*f", wide ? width - 5 : width, decimals, value);
    return (wide ? std::string(5, ' ') : std::string()) + buffer;
  }
  const std::string_view word = statusWord(value);
  std::string text(static_cast<std::size_t>(width), ' ');
  if (!word.empty()) {
    const std::size_t keep = std::min(word.size(), text.size());
    text.replace(text.size() - keep, keep, word.substr(word.size() - keep));
  }
  return text;
}

}  // namespace velmora
