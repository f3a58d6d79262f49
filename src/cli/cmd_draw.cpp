// velmora-cli draw MEET.vlm --event CODE --run N --type T ... --out OUT.vlm:
// one run-order draw as the run-order wizard hands it over, with the
// wizard's checks and questions on the way; the meet goes to OUT.

#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "cli/cli_session.h"
#include "document/meet_file.h"
#include "model/event_kinds.h"
#include "model/meet.h"
#include "structure/draw.h"
#include "structure/draw_checks.h"
#include "structure/draw_results.h"

namespace velmora::cli {
namespace {

// "F,M" as two whole numbers.
std::optional<std::pair<int, int>> numberPair(const std::optional<std::string>& text) {
  // The text is split at the first comma: "3,4" gives (3,4), while "3" or "3,x" gives nullopt. Any
  // second comma lands in the male part, for wholeNumber to judge.
  if (!text) return std::nullopt;
  const std::size_t comma = text->find(',');
  if (comma == std::string::npos) return std::nullopt;
  const auto female = wholeNumber<int>(text->substr(0, comma));
  const auto male = wholeNumber<int>(text->substr(comma + 1));
  if (!female || !male) return std::nullopt;
  return std::pair{*female, *male};
}

// The wizard's pages that follow the Type page, as far as the request shows
// them: From Event, Which Groups (heats by age group), Cutoff.
bool acceptPages(CliSession& session, RunOrderRequest& request) {
  Meet& meet = session.meet;
  ProgramContext& ctx = session.ctx;
  // A heats draw counts as finals when the event has a qualifier. Three cases show the From Event
  // page: finals, a results order on the first run (run is 0-based), and dual seeding from an
  // event.
  const bool finals =
      request.orderType == OrderType::ByHeat && QualifierOf(meet, request.event) >= 0;
  const bool firstRunResults = request.orderType == OrderType::ByResults && request.run == 0;
  const bool dualFromEvent = request.orderType == OrderType::DualFromEvent;
  if ((finals || firstRunResults || dualFromEvent) && !acceptSourceEvent(ctx, meet, request)) {
    return false;
  }
  // Age-group heats are checked only for a heats draw that is not a finals.
  if (request.orderType == OrderType::ByHeat && !finals &&
      request.heatAssignment == HeatAssignment::AgeGroup &&
      !checkAgeGroupHeats(ctx, meet, request)) {
    return false;
  }
  // Cutoffs are asked for a results order on any run, but for heats only in finals. A false answer
  // from any page means no draw is made.
  if (request.orderType == OrderType::ByResults || finals || dualFromEvent) {
    return acceptCutoffs(ctx, meet, request);
  }
  return true;
}

}  // namespace

int runDraw(CommandLine& line) {
  const auto eventCode = line.required("--event");
  // --run counts from 1 up to the run slots. --type runs from 0 to DualNational's number.
  const auto runNumber = line.number("--run", 1, kRunSlots);
  const auto type = line.number("--type", 0, orderTypeNumber(OrderType::DualNational));
  const auto seed = line.number("--seed", 0, std::numeric_limits<int>::max());
  const auto sexText = line.value("--sex");
  const auto insertText = line.value("--insert");
  const auto heatsText = line.value("--heats");
  const auto assignText = line.value("--assign");
  const auto sourceCode = line.value("--source");
  const auto cutoffText = line.value("--cutoff");
  const auto byeText = line.value("--bye");
  const auto finishText = line.value("--finish");
  const auto people = line.value("--people");
  const auto out = line.required("--out");
  const bool currentRegistration = line.flag("--current-registration");
  const bool copyToBibs = line.flag("--copy-to-bibs");
  const bool answerYes = line.flag("--yes");
  // A missing number option comes back empty, so these two are refused here. usageError() then
  // reports all refusals together.
  if (!runNumber) line.refuse("--run is required");
  if (!type) line.refuse("--type is required");
  if (!line.error().empty()) return line.usageError();

  // wanted gathers the parsed choices with their defaults. Each of its fields later replaces what
  // newRunOrderRequest set, whether or not the option was given.
  RunOrderRequest wanted;
  if (sexText) {
    if (*sexText == "F")
      wanted.sexScope = SexScope::Female;
    else if (*sexText == "M")
      wanted.sexScope = SexScope::Male;
    else if (*sexText != "both")
      return line.usageError("--sex takes F, M or both");
  }
  if (insertText) {
    if (*insertText == "front")
      wanted.insertAt = InsertAt::Front;
    else if (*insertText == "back")
      wanted.insertAt = InsertAt::Back;
    else if (*insertText == "random")
      wanted.insertAt = InsertAt::Random;
    else
      return line.usageError("--insert takes front, back or random");
  }
  if (assignText) {
    if (*assignText == "random")
      wanted.heatAssignment = HeatAssignment::Random;
    else if (*assignText == "ranking")
      wanted.heatAssignment = HeatAssignment::UsRanking;
    else if (*assignText == "age")
      wanted.heatAssignment = HeatAssignment::AgeGroup;
    else if (*assignText == "keep")
      wanted.heatAssignment = HeatAssignment::KeepExisting;
    else
      return line.usageError("--assign takes random, ranking, age or keep");
  }
  const auto heats = numberPair(heatsText);
  // Both counts must lie from 1 to kMaxHeats, and both must be present.
  if (heatsText && (!heats || heats->first < 1 || heats->first > kMaxHeats || heats->second < 1 ||
                    heats->second > kMaxHeats)) {
    return line.usageError("--heats takes F,M heat counts from 1 to 64");
  }
  const auto cutoff = numberPair(cutoffText);
  if (cutoffText && !cutoff) return line.usageError("--cutoff takes F,M");
  const auto bye = numberPair(byeText);
  if (byeText && !bye) return line.usageError("--bye takes F,M");
  // The "best:" prefix is cut off before parsing, so "best:2,3" puts 2 women and 3 men first. Any
  // other text, including "best:" with a bad pair, is a usage error.
  if (finishText) {
    if (*finishText == "reverse") {
      wanted.finishOrder = FinishOrder::StraightReverse;
    } else if (*finishText == "random") {
      wanted.finishOrder = FinishOrder::Random;
    } else if (const auto best = numberPair(finishText->starts_with("best:")
                                                ? std::optional(finishText->substr(5))
                                                : std::nullopt)) {
      wanted.finishOrder = FinishOrder::BestFirst;
      wanted.bestFirstFemale = best->first;
      wanted.bestFirstMale = best->second;
    } else {
      return line.usageError("--finish takes reverse, best:F,M or random");
    }
  }

  CliSession session;
  // The answer setting is made before the meet is opened, so it is in place before any question
  // can be asked.
  session.prompter.setAnswerYes(answerYes);
  // --people sets the home directory before the meet is read.
  if (people) session.ctx.settings.homeDir = *people;
  if (const int status = session.openOrFail(line.argument(0)); status != kExitOk) return status;
  Meet& meet = session.meet;
  const int e = findEventOrFail(meet, *eventCode);
  if (e < 0) return kExitFailure;
  if (!runOfEventOrFail(meet, e, *runNumber, *eventCode)) return kExitFailure;
  int source = -1;
  if (sourceCode) {
    source = findEventOrFail(meet, *sourceCode);
    if (source < 0) return kExitFailure;
  }

  selectEvent(meet, e);
  // selection.run is 0-based, so --run 2 selects index 1. newRunOrderRequest below reads this
  // selection.
  meet.selection.run = static_cast<int>(*runNumber) - 1;
  RunOrderRequest request = newRunOrderRequest(session.ctx, meet);
  request.orderType = orderTypeFromNumber(static_cast<int>(*type));
  // Without --seed, the request keeps the seed that newRunOrderRequest gave it.
  if (seed) request.seed = static_cast<int>(*seed);
  request.sexScope = wanted.sexScope;
  request.insertAt = wanted.insertAt;
  request.heatAssignment = wanted.heatAssignment;
  request.finishOrder = wanted.finishOrder;
  request.bestFirstFemale = wanted.bestFirstFemale;
  request.bestFirstMale = wanted.bestFirstMale;
  request.copyToBibs = copyToBibs;
  request.useCurrentRegistration = currentRegistration;
  if (source >= 0) request.sourceEvent = source;
  // Heats finals start from the qualifier's heats.
  const int qualifier = QualifierOf(meet, e);
  if (request.orderType == OrderType::ByHeat && qualifier >= 0) {
    request.heatsFemale = meet.events[qualifier].heatsFemale;
    request.heatsMale = meet.events[qualifier].heatsMale;
  }
  // A given --heats overrides the qualifier's counts copied above, because it is applied after
  // them.
  if (heats) std::tie(request.heatsFemale, request.heatsMale) = *heats;
  if (cutoff) std::tie(request.cutoffFemale, request.cutoffMale) = *cutoff;
  if (bye) std::tie(request.byeFemale, request.byeMale) = *bye;

  if (!checkOrderType(session.ctx, meet, request)) return fail("the draw was not made");
  // Types from DualFromEvent on are the dual seedings. A dual event must get one of them, and any
  // other event must not.
  const bool dualType = request.orderType >= OrderType::DualFromEvent;
  if ((meet.events[e].ruleSet == RuleSet::Duals) != dualType) {
    return fail(dualType ? "types 9 to 11 seed dual events only"
                         : "dual events are seeded with types 9 to 11");
  }
  // This repeats acceptPages' test for the From Event page, so --source is refused when that page
  // would not be shown.
  const bool fromEventPage = (request.orderType == OrderType::ByHeat && qualifier >= 0) ||
                             (request.orderType == OrderType::ByResults && request.run == 0) ||
                             request.orderType == OrderType::DualFromEvent;
  if (sourceCode && !fromEventPage) {
    return line.usageError("--source is for a results order on run 1 or the heats of a finals");
  }
  if (!acceptPages(session, request)) {
    return fail("the draw was not made");
  }
  if (request.orderType == OrderType::AddDelete && request.insertAt == InsertAt::Random) {
    // For a random insert in an add/delete draw, the highest order per sex is the count of skiers
    // available in the run.
    const SexCounts highest = CountAvailable(meet, e, request.run, "", true);
    request.maxOrderFemale = highest.female;
    request.maxOrderMale = highest.male;
  }
  // The missing insert place is refused only after acceptPages, so that step's checks and
  // questions come first.
  if (request.orderType == OrderType::AddDelete && request.insertAt == InsertAt::None) {
    return line.usageError("--insert is needed for type 8");
  }
  if (!DrawFromWizard(session.ctx, meet, request)) return fail("the draw was not made");
  // The file is written only after a successful draw; a draw that fails leaves --out untouched.
  if (!saveMeetFile(session.ctx, meet, *out)) return fail("cannot write " + *out);
  return kExitOk;
}

}  // namespace velmora::cli
