/*
 * Splits a judge count into primary and secondary judges, and reduces a panel's values to one
 * value according to the rule set.
 */
#include "scoring/panel.h"

#include <algorithm>
#include <array>

#include "model/meet_records.h"

namespace velmora {

PanelCounts panelCounts(int judgeCount, bool splitJudges) {
  const int n = std::clamp(judgeCount, 0, kMaxJudges);
  if (!splitJudges) return {n, 0};
  // Indexed by the clamped judge count. Example: 6 split judges give 4 primary and 2 secondary.
  static constexpr std::array<int, kMaxJudges + 1> kPrimary = {0, 1, 1, 2, 2, 3, 4, 5};
  const int primary = kPrimary[static_cast<std::size_t>(n)];
  return {primary, n - primary};
}

double AverageJudges(RuleSet ruleSet, bool splitJudges, std::span<const double> values) {
  const auto n = static_cast<int>(values.size());
  if (n <= 0) return -1;
  double sum = 0;
  double highest = values[0];
  double lowest = values[0];
  for (double v : values) {
    if (judgeMissing(v)) return -1;
    sum += v;
    highest = std::max(highest, v);
    lowest = std::min(lowest, v);
  }
  switch (ruleSet) {
    case RuleSet::Duals:
    case RuleSet::BigAir: return sum;
    case RuleSet::Halfpipe:
    case RuleSet::Features:
      // The trimmed sum is scaled back to n judges. Example: six values summing 48, with highest 9
      // and lowest 7, give 6 x 32 / 4 = 48.
      if (!splitJudges && n > 5) return n * (sum - highest - lowest) / (n - 2);
      return sum;
    case RuleSet::Aerials:
    case RuleSet::AcroSki:
    case RuleSet::Moguls: break;
  }
  // The judged disciplines: the mean, trimmed with four or five judges.
  if (n == 5) return (sum - highest - lowest) / 3;
  // With four judges, half of the two outer values is kept. Example: 7, 8, 9, 6 give (30 - 7.5) /
  // 3 = 7.5.
  if (n == 4) return (sum - (highest + lowest) / 2) / 3;
  return sum / n;
}

}  // namespace velmora
