#pragma once
// A run time as the scorer types it: seconds (59.5), minutes and seconds
// (1:02.35), or the minutes run into the seconds (102.35 for 1:02.35).

#include <string_view>

namespace velmora {

// Seconds, at most 99.99 (which means "no usable time"); never below 0.
double ParseTimeText(std::string_view text);

// The time a run keeps: cut to hundredths, with 99.99 kept as 0 (no time).
double AcceptedRunTime(double seconds);

}  // namespace velmora
