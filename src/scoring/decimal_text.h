#pragma once
// Decimal numbers as scorers type them: digits with at most one point, no
// sign, no exponent. Reading and writing never depend on the user's locale, so
// a French desktop reads and writes "3.4" exactly as an English one does.

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// Reads the number that starts at `pos` (digits, an optional point, digits)
// and moves `pos` past it. Text without a digit there reads as 0. Numbers too
// large for a double read as the largest double, so sums stay comparable.
double readDecimal(std::string_view text, std::size_t& pos);

// The value with a fixed number of decimals, rounded as printf's "%.Nf" in the
// C locale rounds.
std::string formatFixed(double value, int decimals);

}  // namespace velmora
