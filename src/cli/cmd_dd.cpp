// velmora-cli dd: the degree of difficulty of a jump code, as the score
// screens compute it.

#include <cstdio>
#include <string>

#include "cli/cli_command.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/cp1252.h"
#include "core/stderr_prompter.h"
#include "model/meet.h"
#include "model/meet_codes.h"
#include "scoring/jump_canonical.h"
#include "scoring/jump_dd.h"

namespace velmora::cli {
namespace {

struct DdRequest {
  std::string codes;  // Windows-1252
  bool mogul = false;
  char sex = 'M';
  int meetCode = kCodeDIV;
  int discipline = kDiscAerials;
};

// Reads the arguments; an error text when they do not make a request.
std::string parse(const Args& args, DdRequest& request) {
  bool haveCode = false;
  bool haveDiscipline = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool option = arg.size() > 2 && arg.compare(0, 2, "--") == 0;
    if (!option) {
      if (haveCode) return "more than one code given";
      request.codes = utf8ToCp1252(arg);
      haveCode = true;
      continue;
    }
    if (i + 1 >= args.size()) return arg + " needs a value";
    const std::string& value = args[++i];
    if (arg == "--mode") {
      if (value != "aerial" && value != "mogul") return "--mode takes aerial or mogul";
      request.mogul = value == "mogul";
    } else if (arg == "--sex") {
      if (value != "M" && value != "F") return "--sex takes M or F";
      request.sex = value[0];
    } else if (arg == "--meet") {
      request.meetCode = findMeetCode(upper1252(value));
      if (request.meetCode < 0) return "unknown meet code '" + value + "'";
    } else if (arg == "--discipline") {
      request.discipline = value.size() == 1 ? disciplineFromLetter(toUpper1252(value[0])) : -1;
      if (request.discipline < 0) return "--discipline takes one of the letters ATKMDHSBOX";
      haveDiscipline = true;
    } else {
      return "unknown option " + arg;
    }
  }
  if (!haveCode) return "no code given";
  if (request.mogul && !haveDiscipline) request.discipline = kDiscMoguls;
  return {};
}

}  // namespace

int runDd(const Args& args) {
  DdRequest request;
  if (const std::string problem = parse(args, request); !problem.empty()) return fail(problem);

  StderrPrompter prompter;
  SystemClock clock;
  ProgramContext ctx(prompter, clock);
  Meet meet;
  resetMeet(meet, ctx.settings);
  setMeetCode(meet, request.meetCode);
  const int e = addEvent(meet, request.mogul ? kMoguls : kAerials);
  meet.events[static_cast<std::size_t>(e)].discipline = request.discipline;
  const JumpModes modes = jumpModesFor(meet, meet.events[static_cast<std::size_t>(e)]);

  const std::string canonical = CanonicalJumpCode(request.codes, modes, request.sex);
  const std::size_t slash = request.mogul ? canonical.find('/') : std::string::npos;
  const std::string_view text = canonical;
  const DDResult first = ComputeDD(ctx, text.substr(0, slash), modes, request.sex);
  const bool two = slash != std::string::npos;
  const DDResult second =
      two ? ComputeDD(ctx, text.substr(slash + 1), modes, request.sex) : DDResult{};
  if (two) {
    std::printf("%d %d\n", first.dd, second.dd);
  } else {
    std::printf("%d\n", first.dd);
  }
  std::printf("canonical=%s\n", cp1252ToUtf8(canonical).c_str());
  std::printf("analysis=%s\n", cp1252ToUtf8(first.analysis).c_str());
  if (two) std::printf("analysis2=%s\n", cp1252ToUtf8(second.analysis).c_str());
  return first.failed() || second.failed() ? kExitFailure : kExitOk;
}

}  // namespace velmora::cli
