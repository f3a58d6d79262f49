/*
 * Reads and writes decimal numbers without touching the C locale. readDecimal scans a number in
 * place, and parseDouble reads one from the start of a view. Both first try shortDecimalValue,
 * which builds exact values of up to 15 digits with one division, and fall back to std::from_chars
 * for longer text. parseInt saturates instead of overflowing. formatFixed prints through
 * std::to_chars with a fixed count of decimals.
 */
#include "core/decimal_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <system_error>
#include "core/cp1252.h"

namespace velmora {
namespace {

// The table is indexed by the count of decimals. shortDecimalValue keeps that count at 15 or
// fewer, so every index is in range.
constexpr std::array<double, 16> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace

bool shortDecimalValue(std::string_view digits, double& value) {
  long long whole = 0;
  int count = 0;
  int decimals = 0;
  bool point = false;
  for (char c : digits) {
    if (c == '.') {
      point = true;
      continue;
    }
    // Fifteen digits keep whole below 10^15, which is under 2^53, so it converts to a double
    // exactly.
    if (++count > 15) return false;
    whole = whole * 10 + (c - '0');
    if (point) ++decimals;
  }
  // For example, "3.45" gives whole 345 and decimals 2, so 345 / 100 = 3.45. The caller must pass
  // only digits and at most one point; this loop checks neither.
  value = static_cast<double>(whole) / kPowersOfTen[static_cast<std::size_t>(decimals)];
  return true;
}

double readDecimal(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  bool anyDigit = false;
  bool nonZeroWhole = false;
  while (pos < text.size() && isAsciiDigit(text[pos])) {
    anyDigit = true;
    // A nonzero digit before the point is what makes an out-of-range result an overflow rather
    // than an underflow.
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
  // When the text is a lone point, pos has already moved past it here, even though the value read
  // is 0.
  if (!anyDigit) return 0;
  double value = 0;
  // For example, "12.5" takes the short path and gives 12.5, while a run of 16 digits falls
  // through to from_chars.
  if (shortDecimalValue(text.substr(start, pos - start), value)) return value;
  const char* first = text.data() + start;
  const auto [end, error] =
      std::from_chars(first, text.data() + pos, value, std::chars_format::fixed);
  if (error == std::errc::result_out_of_range) {
    // Too many digits before the point overflow; a long run of zeros after it
    // underflows to nothing.
    return nonZeroWhole ? std::numeric_limits<double>::max() : 0.0;
  }
  // Any other conversion error, or a conversion that stops short of the scanned text, reads as 0.
  if (error != std::errc() || end != text.data() + pos) return 0;
  return value;
}

std::string formatFixed(double value, int decimals) {
  // The largest double has 309 digits before the point.
  std::array<char, 400> buffer;
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, decimals);
  // If to_chars fails, for example because the decimal count is too large for the buffer, the text
  // returned is "0".
  if (error != std::errc()) return "0";
  return std::string(buffer.data(), end);
}

int parseInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  // Only one sign is taken after the blanks. A sign with no digits after it reads as 0.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && isAsciiDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    // Capping at INT_MAX + 1 keeps long long from overflowing and lets "-2147483648" negate to
    // exactly INT_MIN. A positive 2147483648 or more then clamps to INT_MAX.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Files use '.' whatever the user's locale, so numbers never go through the
// C library's locale-dependent conversions.
double parseDouble(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  // from_chars rejects a leading '+', so it is skipped here. A '-' is handled by both paths.
  if (i < text.size() && text[i] == '+') ++i;
  // Most numbers of a meet file are short decimals (marks in hundredths, the
  // "0.0" of a missing judge): those are read directly, exactly as from_chars
  // reads them.
  {
    const bool negative = i < text.size() && text[i] == '-';
    const std::string_view number = text.substr(negative ? i + 1 : i);
    bool digit = false;
    int points = 0;
    bool plain = true;
    for (char c : number) {
      if (isAsciiDigit(c)) {
        digit = true;
      } else if (c == '.') {
        ++points;
      } else {
        plain = false;
        break;
      }
    }
    // Any other character, a second point, or no digit at all sends the text to from_chars.
    // from_chars reads the leading number, exponent included, and ignores what follows it.
    plain = plain && digit && points <= 1;
    double value = 0.0;
    if (plain && shortDecimalValue(number, value)) return negative ? -value : value;
  }
  double value = 0.0;
  const char* first = text.data() + i;
  // The general format also accepts "inf" and "nan". The isfinite test turns those into 0, as it
  // does for an out-of-range error.
  const auto result = std::from_chars(first, text.data() + text.size(), value);
  if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
  return value;
}

}  // namespace velmora
