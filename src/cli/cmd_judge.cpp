// velmora-cli judge: one judge's entry, checked and evaluated as the score
// screen does when the scorer leaves a judge field.

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_session.h"
#include "core/cp1252.h"
#include "core/text_format.h"
#include "model/meet.h"
#include "model/meet_codes.h"
#include "scoring/judge_entry.h"

namespace velmora::cli {
namespace {

constexpr std::string_view kUsage =
    "usage: velmora-cli judge ENTRY --rule R [--judges N] [--split] [--slot K] "
    "[--discipline D] [--meet CODE]\n"
    "       (an entry that starts with \"--\" goes last, after \"--\")";

struct JudgeOptions {
  std::string entry;  // UTF-8, as typed on the command line
  std::optional<RuleSet> ruleSet;
  int judges = 3;
  bool split = false;
  int slot = 1;
  std::optional<Discipline> discipline;  // none: the rule set's usual discipline
  int meetCode = kCodeDIV;
};

std::optional<int> parseCount(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < 1 || value > kMaxJudges) return std::nullopt;
  return value;
}

template <typename Value>
std::optional<Value> fromOneLetter(const std::string& text,
                                   std::optional<Value> (*fromLetter)(char)) {
  if (text.size() != 1) return std::nullopt;
  return fromLetter(toUpper1252(text[0]));
}

// Reads the options; returns the reason when they are not usable.
std::optional<std::string> parseOptions(const Args& args, JudgeOptions& options) {
  OptionList list(args);
  if (const auto rule = list.take("--rule")) {
    options.ruleSet = fromOneLetter(*rule, ruleSetFromLetter);
    if (!options.ruleSet) return "--rule takes one letter of ASMDTHB";
  }
  if (const auto discipline = list.take("--discipline")) {
    options.discipline = fromOneLetter(*discipline, disciplineFromLetter);
    if (!options.discipline) return "--discipline takes one letter of ATKMDHSBOX";
  }
  if (const auto code = list.take("--meet")) {
    options.meetCode = findMeetCode(upper1252(*code));
    if (options.meetCode < 0) return "unknown meet code '" + *code + "'";
  }
  const std::pair<const char*, int*> counts[] = {{"--judges", &options.judges},
                                                 {"--slot", &options.slot}};
  for (const auto& [name, target] : counts) {
    if (const auto text = list.take(name)) {
      const std::optional<int> count = parseCount(*text);
      if (!count) return std::string(name) + " takes a number from 1 to 7";
      *target = *count;
    }
  }
  options.split = list.takeFlag("--split");
  if (const auto unknown = list.unknownOption()) return "unknown option " + *unknown;
  if (list.rest().size() != 1) return "one entry is needed";
  if (!options.ruleSet) return "--rule is required";
  if (options.slot > options.judges) return "--slot is beyond the judges of the panel";
  options.entry = list.rest()[0];
  return std::nullopt;
}

}  // namespace

int runJudge(const Args& args) {
  JudgeOptions options;
  if (const auto reason = parseOptions(args, options)) {
    fail("judge: " + *reason);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(kUsage.size()), kUsage.data());
    return kExitUsage;
  }

  CliSession session;
  Meet& meet = session.meet;
  setMeetCode(meet, options.meetCode);
  const int e = addEvent(meet, *options.ruleSet);
  Event& event = meet.events[static_cast<std::size_t>(e)];
  if (options.discipline) event.discipline = *options.discipline;
  event.judgeCount = options.judges;
  event.splitJudges = options.split;
  selectEvent(meet, e);

  const JudgeField field =
      LeaveJudgeField(session.ctx, meet, e, options.slot - 1, utf8ToCp1252(options.entry));
  const JudgeEntry& entry = field.entry;
  if (entry.offending) {
    printLine("error=" + std::string(1, *entry.offending));
    return kExitOk;
  }
  printLine("normalized=" + entry.normalized);
  printLine("reduced=" + entry.reduced);
  printLine(formatPrintf("value=%.4f", entry.value));
  printLine("components=" + std::to_string(entry.components));
  printLine("terms=" + std::to_string(entry.terms));
  printLine("minus=" + std::to_string(entry.minusCount));
  printLine(formatPrintf("checked=%.4f", field.value));
  return kExitOk;
}

}  // namespace velmora::cli
