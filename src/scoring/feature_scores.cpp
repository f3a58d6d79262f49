#include "scoring/feature_scores.h"

#include <algorithm>

#include "core/context.h"
#include "core/text_format.h"
#include "scoring/scoring_messages.h"

namespace velmora {
namespace {

constexpr std::string_view kSeparators = " /,\r\n\t";

// The whole-number value at the start of a field, as the scorer meant it;
// far too many digits read as a large (invalid) mark instead of wrapping.
long fieldValue(std::string_view field) {
  if (field.size() == 2 && field[0] == '1' && (field[1] == 'H' || field[1] == 'h')) return 100;
  std::size_t pos = 0;
  bool negative = false;
  if (pos < field.size() && (field[pos] == '+' || field[pos] == '-'))
    negative = field[pos++] == '-';
  long value = 0;
  for (; pos < field.size() && field[pos] >= '0' && field[pos] <= '9'; ++pos) {
    value = std::min(value * 10 + (field[pos] - '0'), 1000000L);
  }
  return negative ? -value : value;
}

int lastNonZero(const FeatureMarks& marks) {
  int count = 0;
  for (int k = 0; k < kMaxFeatures; ++k) {
    if (marks[static_cast<std::size_t>(k)] != 0) count = k + 1;
  }
  return count;
}

}  // namespace

FeatureScores ParseFeatureScores(std::string_view text) {
  FeatureScores scores;
  std::size_t pos = 0;
  for (std::size_t k = 0; k < scores.marks.size(); ++k) {
    pos = text.find_first_not_of(kSeparators, pos);
    if (pos == std::string_view::npos) break;
    std::size_t end = text.find_first_of(kSeparators, pos);
    if (end == std::string_view::npos) end = text.size();
    const long value = fieldValue(text.substr(pos, end - pos));
    if (value < 0 || value > 100) {
      scores.valid = false;
    } else {
      scores.marks[k] = static_cast<std::uint8_t>(value);
    }
    pos = end;
  }
  return scores;
}

int FeatureSum(const FeatureMarks& marks) {
  int sum = 0;
  for (std::uint8_t mark : marks) sum += mark;
  return sum;
}

std::string FormatFeatureScores(const FeatureMarks& marks, int count, FeatureStyle style) {
  const int shown = count > 0 ? std::min(count, kMaxFeatures) : lastNonZero(marks);
  std::string out;
  for (int k = 0; k < shown; ++k) {
    if (k > 0) out += '/';
    const int mark = marks[static_cast<std::size_t>(k)];
    if (style == FeatureStyle::Compact) {
      out += mark == 100 ? std::string("1H") : formatPrintf("%02i", mark);
    } else {
      out += formatPrintf("%i", mark);
    }
  }
  return out;
}

FeatureField LeaveFeatureField(ProgramContext& ctx, std::string_view text, const Event& event) {
  FeatureField field;
  field.scores = ParseFeatureScores(text);
  if (!field.scores.valid) {
    ctx.say(ScoringMsg::FeatureExceeds, Buttons::Ok, Icon::Warning);
    field.shown = std::string(text);
    field.focusBack = true;
    return field;
  }
  // Marks typed beyond the event's feature count still count in the sum, so
  // the field shows them rather than hide part of the judge's value.
  const int count = std::max(event.featureCount, lastNonZero(field.scores.marks));
  field.shown = FormatFeatureScores(field.scores.marks, count, FeatureStyle::Plain);
  return field;
}

}  // namespace velmora
