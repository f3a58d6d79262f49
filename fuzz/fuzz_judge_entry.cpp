// Arbitrary bytes as one judge's entry. The first four bytes choose the meet
// code, the event (rule set, judges, split panel, discipline) and the judge
// slot; the rest is the text the scorer typed. The entry goes through the
// whole field sequence, and the raw text also through the reduction the meet
// file reader uses, which must agree with the literal reduction.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "../tests/scoring/reduce_reference.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/scripted_prompter.h"
#include "model/meet.h"
#include "model/meet_codes.h"
#include "scoring/feature_scores.h"
#include "scoring/judge_entry.h"
#include "scoring/score_scale.h"
#include "scoring/time_text.h"

namespace {

using namespace velmora;

// The literal reduction is quadratic; compare on texts of a usual size.
constexpr std::size_t kCompareLimit = 512;

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  ScriptedPrompter prompter;
  FixedClock clock(0);
  ProgramContext ctx(prompter, clock);
  Meet meet;
  resetMeet(meet, ctx.settings);
  setMeetCode(meet, data[0] % kMeetCodeCount);
  const int e = addEvent(meet, static_cast<RuleSet>(data[1] % kRuleSetCount));
  Event& event = meet.events[static_cast<std::size_t>(e)];
  event.judgeCount = data[2] % kMaxJudges + 1;
  event.splitJudges = (data[2] & 0x80) != 0;
  event.discipline = static_cast<Discipline>((data[2] >> 3) % kDisciplineCount);
  event.hasDeductions = (data[1] & 0x80) != 0;
  const int slot = data[3] % event.judgeCount;
  ctx.hints.decimalPointNotNeeded = (data[3] & 0x80) != 0;
  ctx.hints.mogulDeductionsExpected = (data[3] & 0x40) != 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 4), size - 4);

  const JudgeEntry entry = EvaluateJudgeEntry(ctx, text, event);
  if (!entry.offending) {
    require(entry.value >= 0 && !std::isnan(entry.value));
    require(entry.terms == entry.components + entry.minusCount);
    const JudgeValueCheck check =
        CheckJudgeValue(ctx, entry.value, entry.formula, slot, event, meet);
    require(!std::isnan(check.value));
    require(check.focusBack || check.value <= judgeMaximum(event, slot));
  } else {
    require(entry.value == 0);
  }
  const JudgeField field = LeaveJudgeField(ctx, meet, e, slot, text);
  require(field.focusBack || !field.shown.empty() || field.entry.normalized.empty());

  // The meet file reader reduces stored formulas, which may hold anything.
  const std::string reduced = ReduceParentheses(ctx, text);
  if (text.size() <= kCompareLimit) {
    require(reduced == reference::reduceLiterally(text).text);
    require(NormalizeEntry(text, event).size() <= 4 * text.size() + 4);
  }
  require(!std::isnan(EvaluateTerms(text)));

  const FeatureScores features = ParseFeatureScores(text);
  for (std::uint8_t mark : features.marks) require(mark <= 100);
  FormatFeatureScores(features.marks, data[0] % 6, FeatureStyle::Compact);
  const double seconds = ParseTimeText(text);
  require(seconds >= 0 && seconds <= 99.99);
  const double kept = AcceptedRunTime(seconds);
  require(kept >= 0 && kept < 99.99);
  return 0;
}
