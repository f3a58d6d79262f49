#include "scoring/decimal_text.h"

#include <array>
#include <charconv>
#include <limits>
#include <system_error>
#include "core/cp1252.h"

namespace velmora {
namespace {


}  // namespace

double readDecimal(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  bool anyDigit = false;
  bool nonZeroWhole = false;
  while (pos < text.size() && isAsciiDigit(text[pos])) {
    anyDigit = true;
    nonZeroWhole = nonZeroWhole || text[pos] != '0';
    ++pos;
  }
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    while (pos < text.size() && isAsciiDigit(text[pos])) {
      anyDigit = true;
      ++pos;
    }
  }
  if (!anyDigit) return 0;
  double value = 0;
  const char* first = text.data() + start;
  const auto [end, error] =
      std::from_chars(first, text.data() + pos, value, std::chars_format::fixed);
  if (error == std::errc::result_out_of_range) {
    // Too many digits before the point overflow; a long run of zeros after it
    // underflows to nothing.
    return nonZeroWhole ? std::numeric_limits<double>::max() : 0.0;
  }
  if (error != std::errc() || end != text.data() + pos) return 0;
  return value;
}

std::string formatFixed(double value, int decimals) {
  // The largest double has 309 digits before the point.
  std::array<char, 400> buffer;
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, decimals);
  if (error != std::errc()) return "0";
  return std::string(buffer.data(), end);
}

}  // namespace velmora
