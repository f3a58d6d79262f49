// velmora-cli judge: one judge's entry, checked and evaluated as the score
// screen does when the scorer leaves a judge field.

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_command.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/cp1252.h"
#include "core/stderr_prompter.h"
#include "model/meet.h"
#include "model/meet_codes.h"
#include "scoring/judge_entry.h"

namespace velmora::cli {
namespace {

struct JudgeOptions {
  std::optional<std::string> entry;  // UTF-8, as typed on the command line
  int ruleSet = -1;
  int judges = 3;
  bool split = false;
  int slot = 1;
  int discipline = -1;  // -1: the rule set's usual discipline
  int meetCode = kCodeDIV;
};

std::optional<int> parseCount(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int letterIndex(std::string_view text, int (*fromLetter)(char)) {
  if (text.size() != 1) return -1;
  return fromLetter(toUpper1252(text[0]));
}

// Reads the options; returns the reason when they are not usable.
std::optional<std::string> parseOptions(const Args& args, JudgeOptions& options) {
  bool optionsEnded = false;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& arg = args[k];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (!optionsEnded && arg == "--split") {
      options.split = true;
      continue;
    }
    const bool takesValue = arg == "--rule" || arg == "--judges" || arg == "--slot" ||
                            arg == "--discipline" || arg == "--meet";
    if (!optionsEnded && takesValue) {
      if (k + 1 >= args.size()) return arg + " needs a value";
      const std::string& value = args[++k];
      if (arg == "--rule") {
        options.ruleSet = letterIndex(value, ruleSetFromLetter);
        if (options.ruleSet < 0) return "--rule takes one letter of ASMDTHB";
      } else if (arg == "--discipline") {
        options.discipline = letterIndex(value, disciplineFromLetter);
        if (options.discipline < 0) return "--discipline takes one letter of ATKMDHSBOX";
      } else if (arg == "--meet") {
        options.meetCode = findMeetCode(upper1252(value));
        if (options.meetCode < 0) return "unknown meet code '" + value + "'";
      } else {
        const std::optional<int> count = parseCount(value);
        if (!count || *count < 1 || *count > kMaxJudges) return arg + " takes a number from 1 to 7";
        (arg == "--judges" ? options.judges : options.slot) = *count;
      }
      continue;
    }
    if (!optionsEnded && arg.size() > 2 && arg.starts_with("--")) {
      return "unknown option '" + arg + "'";
    }
    if (options.entry) return "one entry only";
    options.entry = arg;
  }
  if (!options.entry) return "no entry given";
  if (options.ruleSet < 0) return "--rule is required";
  if (options.slot > options.judges) return "--slot is beyond the judges of the panel";
  return std::nullopt;
}

void printLine(std::string_view key, const std::string& cp1252Text) {
  std::printf("%.*s=%s\n", static_cast<int>(key.size()), key.data(),
              cp1252ToUtf8(cp1252Text).c_str());
}

}  // namespace

int runJudge(const Args& args) {
  JudgeOptions options;
  if (const auto reason = parseOptions(args, options)) {
    fail("judge: " + *reason);
    std::fprintf(stderr,
                 "usage: velmora-cli judge ENTRY --rule R [--judges N] [--split] [--slot K] "
                 "[--discipline D] [--meet CODE]\n");
    return kExitUsage;
  }

  StderrPrompter prompter;
  SystemClock clock;
  ProgramContext ctx(prompter, clock);
  Meet meet;
  resetMeet(meet, ctx.settings);
  setMeetCode(meet, options.meetCode);
  const int e = addEvent(meet, options.ruleSet);
  Event& event = meet.events[static_cast<std::size_t>(e)];
  if (options.discipline >= 0) event.discipline = options.discipline;
  event.judgeCount = options.judges;
  event.splitJudges = options.split;
  selectEvent(meet, e);

  const JudgeField field =
      LeaveJudgeField(ctx, meet, e, options.slot - 1, utf8ToCp1252(*options.entry));
  const JudgeEntry& entry = field.entry;
  if (entry.offending) {
    printLine("error", std::string(1, *entry.offending));
    return kExitOk;
  }
  printLine("normalized", entry.normalized);
  printLine("reduced", entry.reduced);
  std::printf("value=%.4f\n", entry.value);
  std::printf("components=%d\nterms=%d\nminus=%d\n", entry.components, entry.terms,
              entry.minusCount);
  std::printf("checked=%.4f\n", field.value);
  return kExitOk;
}

}  // namespace velmora::cli
