/*
 * Helpers for the dual moguls commands. findDualEvent accepts only events with the Duals rule set.
 * heatPointsText prints points of zero or more with two decimals and passes negative ones to
 * FormatScore.
 */
#include "cli/dual_cli.h"

#include "cli/cli_command.h"
#include "cli/cli_session.h"
#include "core/text_format.h"
#include "model/meet.h"
#include "scoring/format_score.h"

namespace velmora::cli {

int findDualEvent(const Meet& meet, const std::string& code) {
  const int e = findEventOrFail(meet, code);
  if (e < 0) return -1;
  if (meet.events[static_cast<std::size_t>(e)].ruleSet != RuleSet::Duals) {
    fail("event " + code + " is not a dual event");
    return -1;
  }
  return e;
}

std::string heatPointsText(double points) {
  return points >= 0 ? formatPrintf("%.2f", points) : trimmed(FormatScore(points, 7, 2));
}

}  // namespace velmora::cli
