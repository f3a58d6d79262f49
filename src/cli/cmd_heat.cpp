// velmora-cli heat MEET.vlm --event CODE --round R --bib B --judges 3,2,4,1,3
// ... --out OUT.vlm: one dual heat entered as the two-at-a-time heat screen
// accepts it; the meet, with the bracket brought up to date, goes to OUT.

#include <optional>
#include <string>
#include <vector>

#include "cli/cli_session.h"
#include "cli/dual_cli.h"
#include "model/meet.h"
#include "scoring/duals.h"
#include "structure/bracket.h"
#include "structure/dual_heat.h"

namespace velmora::cli {
namespace {

// Only these exact lower-case names are recognised; "OK" or "Dns" gives no status and the caller
// reports a usage error.
std::optional<RunStatus> statusNamed(const std::string& name) {
  if (name == "ok") return RunStatus::Ok;
  if (name == "dns") return RunStatus::Dns;
  if (name == "dnf") return RunStatus::Dnf;
  if (name == "dsq") return RunStatus::Dsq;
  if (name == "nos") return RunStatus::NoShow;
  return std::nullopt;
}

// "3,2,4,1,3": whole numbers, a minus sign allowed.
std::optional<std::vector<int>> judgeValues(const std::string& text) {
  std::vector<int> values;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    // When no comma remains, comma - start wraps to a huge length and substr takes the rest of the
    // text; any piece wholeNumber refuses rejects the whole list.
    const auto value = wholeNumber<int>(text.substr(start, comma - start), true);
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (comma == std::string::npos) return values;
    start = comma + 1;
  }
}

// The skier with the bib, one holding a position in run r first (with
// bibs by sex a woman and a man may share it).
int skierWithBib(const Meet& meet, int bib, int e, int r) {
  // The first bib match is kept as a fallback, but a match holding a position in run r wins at
  // once: woman 4 with bib 12 and no position, then man 9 with bib 12 at position 3, gives 9; no
  // match gives -1.
  int found = -1;
  for (int i = 0; i < meet.entrantCount(); ++i) {
    if (meet.entrant(i).bib != bib) continue;
    if (BracketPosition(meet.entrant(i), e, r) > 0) return i;
    if (found < 0) found = i;
  }
  return found;
}

}  // namespace

int runHeat(CommandLine& line) {
  const auto eventCode = line.required("--event");
  const auto round = line.number("--round", 1, kRunSlots);
  const auto bib = line.number("--bib", 1, kMaxBib);
  const auto judgesText = line.value("--judges");
  const auto statusText = line.value("--status");
  const auto otherStatusText = line.value("--other-status");
  const auto out = line.required("--out");
  const bool autofill = line.flag("--autofill");
  const bool answerYes = line.flag("--yes");
  const bool answerNo = line.flag("--no");
  // number() yields nothing for an absent --round or --bib, so these refusals make both mandatory
  // before anything is dereferenced.
  if (!round) line.refuse("--round is required");
  if (!bib) line.refuse("--bib is required");
  if (!line.error().empty()) return line.usageError();
  if (answerYes && answerNo) return line.usageError("--yes and --no exclude each other");
  std::optional<std::vector<int>> judges;
  if (judgesText) {
    judges = judgeValues(*judgesText);
    if (!judges) return line.usageError("--judges takes whole numbers separated by commas");
  }
  std::optional<RunStatus> status;
  std::optional<RunStatus> otherStatus;
  // The status is assigned inside the test, so it is set only when --status was given, and an
  // unknown name stops the command.
  if (statusText && !(status = statusNamed(*statusText))) {
    return line.usageError("--status takes ok, dns, dnf, dsq or nos");
  }
  if (otherStatusText && !(otherStatus = statusNamed(*otherStatusText))) {
    return line.usageError("--other-status takes ok, dns, dnf, dsq or nos");
  }

  CliSession session;
  // The forced answers are set before any step that may prompt, so every question is answered from
  // --yes or --no.
  session.prompter.setAnswerYes(answerYes);
  session.prompter.setAnswerNo(answerNo);
  if (const int opened = session.openOrFail(line.argument(0)); opened != kExitOk) return opened;
  Meet& meet = session.meet;
  ProgramContext& ctx = session.ctx;
  const int e = findDualEvent(meet, *eventCode);
  if (e < 0) return kExitFailure;
  if (meet.events[static_cast<std::size_t>(e)].discipline == Discipline::Knockout) {
    return fail("event " + *eventCode + " is a dual aerials knockout, scored one skier at a time");
  }
  // --round is one-based; kRunSlots bounds it, but the event may allow fewer rounds, hence the
  // second check.
  const int r = static_cast<int>(*round) - 1;
  if (r >= runsAllowed(meet, e)) {
    return fail("round " + std::to_string(*round) + " is not a round of event " + *eventCode);
  }
  selectEvent(meet, e);
  meet.selection.run = r;
  // The bracket is brought up to date first so that skierWithBib sees the positions of run r; it
  // is advanced again after storing so the saved meet carries the new result.
  AdvanceBoth(ctx, meet, e, false);
  const int picked = skierWithBib(meet, static_cast<int>(*bib), e, r);
  if (picked < 0) return fail("no skier with bib " + std::to_string(*bib));
  WarnIncompleteRound(ctx, meet, e, r);

  DualHeatForm form;
  switch (openDualHeat(ctx, meet, e, r, picked, form)) {
    case HeatOpening::Opened: break;
    case HeatOpening::NoOpponent:
      return fail("bib " + std::to_string(*bib) + " has no opponent in round " +
                  std::to_string(*round));
    case HeatOpening::NotEligible: return fail("the heat was not opened");
  }
  form.autofill = autofill;
  if (judges) {
    const int judgeCount = meet.events[static_cast<std::size_t>(e)].judgeCount;
    // More values than the panel has judges are refused; fewer leave the remaining judge fields as
    // the heat opened them.
    if (static_cast<int>(judges->size()) > judgeCount) {
      return fail("event " + *eventCode + " has " + std::to_string(judgeCount) + " judges");
    }
    for (std::size_t j = 0; j < judges->size(); ++j) {
      // Values go in order into judge slots 0, 1, ... of side 0, each checked as leaving that
      // field on the screen would check it.
      if (!leaveJudgeField(ctx, meet, form, 0, static_cast<int>(j), (*judges)[j])) {
        return fail("the heat was not stored");
      }
    }
  }
  if (status) form.side[0].status = *status;
  if (otherStatus) form.side[1].status = *otherStatus;
  if (acceptDualHeat(ctx, meet, form) != HeatAcceptance::Stored) {
    return fail("the heat was not stored");
  }
  AdvanceBoth(ctx, meet, e, false);
  if (const int saved = session.saveOrFail(*out); saved != kExitOk) return saved;
  // One line per side, bib then tab then points, printed only after the save succeeded; with no
  // run score the points text is asked for -1.
  for (const DualHeatSide& side : form.side) {
    const Entrant& skier = meet.entrant(side.entrant);
    const RunScore* run = findRunScore(skier, e, r);
    printLine(std::to_string(skier.bib) + "\t" + heatPointsText(run ? run->runPoints : -1));
  }
  return kExitOk;
}

}  // namespace velmora::cli
