#pragma once
// The text form of a score in lists and reports.

#include <string>

namespace velmora {

// A positive value printed "%w.df" (from a width of 10 on: five blanks and a
// width of w - 5); 0 as w blanks; a status as w characters ending in "dns",
// "dnf", "dsq" or "noS"; any other value as w blanks. A status may carry a
// qualifier fraction (-2 plus a little is still a DNF).
std::string FormatScore(double value, int width, int decimals);

}  // namespace velmora
