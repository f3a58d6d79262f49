// velmora-cli dd CODE: the degree of difficulty of a jump code, as the score
// screens compute it.

#include <optional>
#include <string>

#include "cli/cli_session.h"
#include "core/cp1252.h"
#include "model/meet.h"
#include "model/meet_codes.h"
#include "scoring/jump_canonical.h"
#include "scoring/jump_dd.h"

namespace velmora::cli {

int runDd(CommandLine& line) {
  // With no options, a code is rated as a men's aerial jump under the DIV meet code.
  const std::string mode = line.value("--mode").value_or("aerial");
  const std::string sexText = line.value("--sex").value_or("M");
  const std::string meetText = line.value("--meet").value_or("DIV");
  const std::optional<std::string> disciplineText = line.value("--discipline");
  if (mode != "aerial" && mode != "mogul") return line.usageError("--mode takes aerial or mogul");
  if (sexText != "M" && sexText != "F") return line.usageError("--sex takes M or F");
  // The meet code is matched in upper case, so "div" and "DIV" find the same code.
  const int meetCode = findMeetCode(upper1252(meetText));
  if (meetCode < 0) return line.usageError("unknown meet code '" + meetText + "'");
  const bool mogul = mode == "mogul";
  Discipline discipline = mogul ? Discipline::Moguls : Discipline::Aerials;
  if (disciplineText) {
    // Only a value of exactly one letter is looked up, after upper-casing; an empty or longer
    // value is a usage error.
    const std::optional<Discipline> given =
        disciplineText->size() == 1 ? disciplineFromLetter(toUpper1252((*disciplineText)[0]))
                                    : std::nullopt;
    if (!given) return line.usageError("--discipline takes one of the letters ATKMDHSBOX");
    discipline = *given;
  }
  const std::string codes = utf8ToCp1252(line.argument(0));
  const char sex = sexText[0];

  // The DD is computed against a new meet holding just one event of the chosen rule set. The jump
  // modes therefore come only from the meet code and the discipline.
  CliSession session;
  setMeetCode(session.meet, meetCode);
  const int e = addEvent(session.meet, mogul ? RuleSet::Moguls : RuleSet::Aerials);
  Event& event = session.meet.events[static_cast<std::size_t>(e)];
  event.discipline = discipline;
  const JumpModes modes = jumpModesFor(session.meet, event);

  const std::string canonical = CanonicalJumpCode(codes, modes, sex);
  // A code of blanks or slashes names no jump: nothing to give a DD to.
  if (canonical.empty()) return fail("no jump code given");
  const std::string_view text = canonical;
  // Only a mogul code is split, at its first slash, into two jumps; "A/B" gives "A" and "B". An
  // aerial code goes whole, since substr(0, npos) takes all of it.
  const std::size_t slash = mogul ? text.find('/') : std::string_view::npos;
  const bool two = slash != std::string_view::npos;
  const DDResult first = ComputeDD(session.ctx, text.substr(0, slash), modes, sex);
  const DDResult second =
      two ? ComputeDD(session.ctx, text.substr(slash + 1), modes, sex) : DDResult{};

  printLine(two ? std::to_string(first.dd) + " " + std::to_string(second.dd)
                : std::to_string(first.dd));
  printLine("canonical=" + canonical);
  printLine("analysis=" + first.analysis);
  if (two) printLine("analysis2=" + second.analysis);
  // Every line is printed first; a failure in either jump then makes the exit kExitFailure.
  return first.failed() || second.failed() ? kExitFailure : kExitOk;
}

}  // namespace velmora::cli
