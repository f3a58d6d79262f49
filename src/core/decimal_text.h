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

// The value of `digits` (ASCII digits with at most one point, at least one
// digit) when it has at most 15 digits: then the digits and the power of ten
// are exact doubles and one division rounds as from_chars does. False for
// longer numbers, which need the full conversion.
bool shortDecimalValue(std::string_view digits, double& value);

// C atoi/atof over a view, the same in every locale: leading blanks, sign,
// digits (a double also its point and exponent); 0 when there is no number.
// Whole numbers beyond the int range are clamped; a double that is not finite
// reads as 0.
int parseInt(std::string_view text);
double parseDouble(std::string_view text);

// The value with a fixed number of decimals, rounded as printf's "%.Nf" in the
// C locale rounds.
std::string formatFixed(double value, int decimals);

}  // namespace velmora
