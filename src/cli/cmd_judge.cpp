// velmora-cli judge: one judge's entry, checked and evaluated as the score
// screen does when the scorer leaves a judge field.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_session.h"
#include "core/cp1252.h"
#include "core/text_format.h"
#include "model/meet.h"
#include "model/meet_codes.h"
#include "scoring/feature_scores.h"
#include "scoring/judge_entry.h"

namespace velmora::cli {
namespace {

struct JudgeOptions {
  std::string entry;  // UTF-8, as typed on the command line
  RuleSet ruleSet = RuleSet::Aerials;
  int judges = 3;
  bool split = false;
  int slot = 1;
  std::optional<Discipline> discipline;  // none: the rule set's usual discipline
  int meetCode = kCodeDIV;
};

template <typename Value>
std::optional<Value> fromOneLetter(const std::string& text,
                                   std::optional<Value> (*fromLetter)(char)) {
  if (text.size() != 1) return std::nullopt;
  return fromLetter(toUpper1252(text[0]));
}

// Reads the options; false (with the usage error recorded) when they are not usable.
bool parseOptions(CommandLine& line, JudgeOptions& options) {
  if (const auto rule = line.required("--rule")) {
    const auto ruleSet = fromOneLetter(*rule, ruleSetFromLetter);
    if (!ruleSet) line.refuse("--rule takes one letter of ASMDTHB");
    options.ruleSet = ruleSet.value_or(RuleSet::Aerials);
  }
  if (const auto discipline = line.value("--discipline")) {
    options.discipline = fromOneLetter(*discipline, disciplineFromLetter);
    if (!options.discipline) line.refuse("--discipline takes one letter of ATKMDHSBOX");
  }
  if (const auto code = line.value("--meet")) {
    options.meetCode = findMeetCode(upper1252(*code));
    if (options.meetCode < 0) line.refuse("unknown meet code '" + *code + "'");
  }
  options.judges = static_cast<int>(line.number("--judges", 1, kMaxJudges).value_or(3));
  options.slot = static_cast<int>(line.number("--slot", 1, kMaxJudges).value_or(1));
  // Every moguls event splits its judges into turn and air judges.
  options.split = line.flag("--split") || options.ruleSet == RuleSet::Moguls;
  if (options.slot > options.judges) line.refuse("--slot is beyond the judges of the panel");
  options.entry = line.argument(0);
  return line.error().empty();
}

// A multi-feature judge's marks, "56/21/1H".
int printFeatureField(ProgramContext& ctx, const Event& event, const std::string& entry) {
  const FeatureField field = LeaveFeatureField(ctx, entry, event);
  if (field.focusBack) {
    printLine("error=" + field.shown);
    return kExitFailure;
  }
  const int sum = FeatureSum(field.scores.marks);
  printLine("features=" + field.shown);
  printLine(formatPrintf("value=%.4f", static_cast<double>(sum)));
  printLine(formatPrintf("checked=%.4f", static_cast<double>(sum)));
  return kExitOk;
}

}  // namespace

int runJudge(CommandLine& line) {
  JudgeOptions options;
  if (!parseOptions(line, options)) return line.usageError();

  CliSession session;
  Meet& meet = session.meet;
  setMeetCode(meet, options.meetCode);
  const int e = addEvent(meet, options.ruleSet);
  Event& event = meet.events[static_cast<std::size_t>(e)];
  if (options.discipline) event.discipline = *options.discipline;
  event.judgeCount = options.judges;
  event.splitJudges = options.split;
  selectEvent(meet, e);

  const std::string entryText = utf8ToCp1252(options.entry);
  if (options.ruleSet == RuleSet::Features) return printFeatureField(session.ctx, event, entryText);

  const JudgeField field = LeaveJudgeField(session.ctx, meet, e, options.slot - 1, entryText);
  const JudgeEntry& entry = field.entry;
  if (entry.offending) {
    printLine("error=" + std::string(1, *entry.offending));
    return kExitFailure;
  }
  printLine("normalized=" + entry.normalized);
  printLine("reduced=" + entry.reduced);
  printLine(formatPrintf("value=%.4f", entry.value));
  printLine("components=" + std::to_string(entry.components));
  printLine("terms=" + std::to_string(entry.terms));
  printLine("minus=" + std::to_string(entry.minusCount));
  printLine(formatPrintf("checked=%.4f", field.value));
  // The score screen would keep the focus on the field: the entry is refused.
  return field.focusBack ? kExitFailure : kExitOk;
}

}  // namespace velmora::cli
