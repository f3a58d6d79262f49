/*
 * Maps an event to its judging scale and checks a judge's typed value against it. ScoreScale picks
 * the row of kScales, and a split-judge halfpipe uses the 10-point BigAir row. That row's maxima
 * and precision drive judgeMaximum, cutToScale and formatForScale. CheckJudgeValue runs the range
 * check, then the moguls check, then cuts the value to the scale's precision. It sets focusBack
 * when the entry is rejected.
 */
#include "scoring/score_scale.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/context.h"
#include "core/decimal_text.h"
#include "core/text_format.h"
#include "model/meet_codes.h"
#include "scoring/panel.h"
#include "scoring/scoring_messages.h"

namespace velmora {
namespace {

// The maximum mark for primary and for secondary judge slots, and the precision that values are
// cut to and shown with.
struct ScaleInfo {
  double primaryMaximum;
  double secondaryMaximum;
  ScalePrecision precision;
};

// By scale: Aerials, AcroSki, Moguls, Duals, BigAir (and 10-point halfpipe),
// Halfpipe, Features.
constexpr std::array<ScaleInfo, kRuleSetCount> kScales = {{
    {7.0, 3.0, {10, 1}},
    {5.0, 20.0, {10, 1}},
    {20.0, 20.0, {10, 1}},
    {5.0, 5.0, {1, 0}},
    {10.0, 10.0, {10, 1}},
    {100.0, 100.0, {1, 0}},
    {100.0, 100.0, {1, 0}},
}};

// An index outside the table falls back to the first row.
const ScaleInfo& scaleInfo(RuleSet scale) {
  const std::size_t index = ruleSetIndex(scale);
  return kScales[index < kScales.size() ? index : 0];
}

}  // namespace

RuleSet ScoreScale(const Event& event) {
  if (event.ruleSet == RuleSet::Halfpipe && event.splitJudges) return RuleSet::BigAir;
  return event.ruleSet;
}

ScalePrecision scalePrecision(RuleSet scale) { return scaleInfo(scale).precision; }

bool isPrimarySlot(const Event& event, int slot) {
  return slot < panelCounts(event.judgeCount, event.splitJudges).primary;
}

double judgeMaximum(const Event& event, int slot) {
  // A single aerials panel marks air, form and landing together.
  if (event.ruleSet == RuleSet::Aerials && !event.splitJudges) return 10.0;
  // Split-judge halfpipe in these disciplines is marked out of 10 on every slot, whatever the
  // row's maxima.
  if (event.ruleSet == RuleSet::Halfpipe && event.splitJudges &&
      (event.discipline == Discipline::Slopestyle || event.discipline == Discipline::BigAir ||
       event.discipline == Discipline::Other)) {
    return 10.0;
  }
  const ScaleInfo& info = scaleInfo(ScoreScale(event));
  return isPrimarySlot(event, slot) ? info.primaryMaximum : info.secondaryMaximum;
}

bool impliedDecimalPoint(const Event& event) {
  switch (event.ruleSet) {
    case RuleSet::Aerials:
    case RuleSet::AcroSki:
    case RuleSet::Moguls: return true;
    case RuleSet::Halfpipe: return event.splitJudges;
    case RuleSet::Duals:
    case RuleSet::BigAir:
    case RuleSet::Features: return false;
  }
  return false;
}

double cutToScale(double value, const Event& event) {
  const double multiplier = scalePrecision(ScoreScale(event)).multiplier;
  // The allowance added before flooring keeps a value just below a step, as binary floating point
  // may store it, from dropping a whole step. With multiplier 10 and a small allowance, 7.46
  // becomes 7.4.
  return std::floor(value * multiplier + kRoundingAllowance) / multiplier;
}

std::string formatForScale(double value, const Event& event) {
  return formatFixed(value, scalePrecision(ScoreScale(event)).decimals);
}

JudgeValueCheck CheckJudgeValue(ProgramContext& ctx, double value, std::string_view formula,
                                int slot, const Event& event, const Meet& meet) {
  JudgeValueCheck check;
  check.value = value;
  const int judgeNumber = slot + 1;
  const double maximum = judgeMaximum(event, slot);
  // The accepted range is -4.1 up to the slot's maximum, and NaN is refused. A refused value is
  // returned uncut with focusBack set.
  if (value > maximum || value < -4.1 || std::isnan(value)) {
    ctx.say(formatRuntime(ctx.text(ScoringMsg::JudgeExceeds), judgeNumber, maximum), Buttons::Ok,
            Icon::Warning);
    check.focusBack = true;
    return check;
  }
  // Negative values pass this check; only marks from 0 up to just under 0.09 are refused.
  if (event.ruleSet == RuleSet::Moguls && isPrimarySlot(event, slot) && followsUsRules(meet) &&
      value >= 0 && value < 0.09) {
    ctx.say(formatRuntime(ctx.text(ScoringMsg::JudgeBelowTenth), judgeNumber), Buttons::Ok,
            Icon::Warning);
    check.focusBack = true;
    return check;
  }
  const double cut = cutToScale(value, event);
  // Without a formula the stored value becomes the cut one, and the user is told when cutting lost
  // more than the allowance. With a formula, check.value stays uncut and the formula is shown with
  // the cut value beside it.
  if (formula.empty()) {
    check.value = cut;
    check.shown = formatForScale(cut, event);
    if (value - cut > kRoundingAllowance)
      ctx.say(ScoringMsg::PrecisionLost, Buttons::Ok, Icon::Information);
  } else {
    check.shown = std::string(formula);
    check.beside = formatForScale(cut, event);
  }
  return check;
}

}  // namespace velmora
