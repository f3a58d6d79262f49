#pragma once
// Shared arithmetic of a judges' panel: how the judges split into primary and
// secondary judges, how a panel's values reduce to one value, and how points
// are cut (never rounded) to tenths and hundredths.

#include <cmath>
#include <span>

#include "model/event_types.h"

namespace velmora {

struct PanelCounts {
  int primary = 0;
  int secondary = 0;
};

// Without split judges every judge is primary. With split judges, 1..7
// judges give 1+0, 1+1, 2+1, 2+2, 3+2, 4+2, 5+2.
PanelCounts panelCounts(int judgeCount, bool splitJudges);

// Points are cut down, never rounded, with a small allowance so that values
// such as 16.29, held as 16.28999..., keep their last hundredth. The same
// allowance keeps a value written to the file in hundredths, and tells a
// judge value a little below 0 from a missing one.
inline constexpr double kRoundingAllowance = 0.0001;
// A degree of difficulty times a mark (aerial run points, mogul jump points)
// is cut with twice the allowance.
inline constexpr double kJumpRoundingAllowance = 0.0002;

inline double cutHundredths(double x) { return std::floor(x * 100 + kRoundingAllowance) / 100; }
inline double cutJumpHundredths(double x) {
  return std::floor(x * 100 + kJumpRoundingAllowance) / 100;
}
inline double cutTenths(double x) { return std::floor(x * 10 + kRoundingAllowance) / 10; }

// A judge value below 0 by more than the allowance: the judge gave nothing.
inline bool judgeMissing(double value) { return value < -kRoundingAllowance; }

// The panel value of n judge values (-1 when n is 0 or any value is missing):
// Duals and BigAir the sum; Halfpipe and Features without split judges and
// with more than five judges n x (sum - highest - lowest) / (n - 2), else the
// sum; Aerials, AcroSki and Moguls the mean of the middle three of five, with
// four (sum - (highest + lowest) / 2) / 3, otherwise the mean.
double AverageJudges(RuleSet ruleSet, bool splitJudges, std::span<const double> values);

}  // namespace velmora
