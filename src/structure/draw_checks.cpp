/*
 * Holds the Next checks of the run-order wizard's pages; each shows its own warning or question
 * through the context and returns false to keep the page open. checkOrderType and
 * checkAgeGroupHeats only read the request, while acceptSourceEvent may change the event's
 * qualifier and bibs, and acceptCutoffs fills unset cutoffs, trims one that is too high, may
 * change the event's elimination mode and stores the cutoff texts the draw later writes as
 * statistics rows.
 */
#include "structure/draw_checks.h"

#include <algorithm>
#include <string>

#include "core/text_format.h"
#include "model/age_classes.h"
#include "model/event_kinds.h"
#include "model/meet.h"
#include "structure/draw_results.h"
#include "structure/structure_messages.h"

namespace velmora {
namespace {

// Always false, so a check can refuse and return in one step.
bool refuse(ProgramContext& ctx, Message message) {
  ctx.say(message, Buttons::Ok, Icon::Warning);
  return false;
}

bool yes(ProgramContext& ctx, const std::string& text, Answer preselected) {
  return ctx.say(text, Buttons::YesNo, Icon::Question, preselected) == Answer::Yes;
}

// A run counts as scored when any entrant has a status other than Ok or any judge value of 0 or
// more; negative judge values are not counted.
bool runHasScores(const Meet& meet, int e, int r) {
  for (const auto& entrant : meet.entrants) {
    const RunScore* run = findRunScore(*entrant, e, r);
    if (!run) continue;
    if (run->status != RunStatus::Ok) return true;
    for (double value : run->judge) {
      if (value >= 0) return true;
    }
  }
  return false;
}

// The cutoff's text for the statistics rows: empty when it is the default.
std::string cutoffText(const ProgramContext& ctx, const RunOrderRequest& request, bool male,
                       int available, bool phases) {
  const int cutoff = cutoffOf(request, male);
  // For example a cutoff of 40 with 40 available gives an empty text, and writeDrawRows then
  // removes the row.
  if (cutoff == available) return std::string();
  std::string text = formatPrintf("%i", cutoff);
  const int bye = byeOf(request, male);
  // With a bye the number is followed by the bye text: for example a cutoff of 24 with a bye of 8
  // becomes "24" plus the phases text filled with 8, or the heats text filled with 8 and the sex's
  // heat count.
  if (bye > 0) {
    text += phases ? formatRuntime(ctx.text(StructureMsg::CutoffQ1ToF1), bye)
                   : formatRuntime(ctx.text(StructureMsg::CutoffFromHeats), bye,
                                   heatsOf(request, male));
  }
  return text;
}

}  // namespace

bool checkOrderType(ProgramContext& ctx, const Meet& meet, const RunOrderRequest& request) {
  const int e = request.event;
  if (!checkEvent(ctx, meet, e, "RunOrder", __LINE__)) return false;
  if (request.run < 0 || request.run >= runsAllowed(meet, e)) return false;
  const OrderType type = request.orderType;
  // A dual event with scores in this run is refused before any other check.
  if (isDualEvent(meet.events[e]) && runHasScores(meet, e, request.run)) {
    return refuse(ctx, StructureMsg::DrawDualWithScores);
  }
  if (type == OrderType::ByCopy && request.run == 0) {
    return refuse(ctx, StructureMsg::DrawCopyOnlyRunTwo);
  }
  if (type == OrderType::AddDelete &&
      !yes(ctx, ctx.text(StructureMsg::DrawAddDelConfirm), Answer::Yes)) {
    return false;
  }
  if (type == OrderType::ByResults && request.run == 0 && QualifierOf(meet, e) < 0) {
    return refuse(ctx, StructureMsg::DrawEliminationsOnly);
  }
  // The bib question preselects No, unlike the Yes of add/delete, so accepting it takes a
  // deliberate answer.
  if (request.copyToBibs && !yes(ctx, ctx.text(StructureMsg::DrawDestroyBibs), Answer::No)) {
    return false;
  }
  return true;
}

bool acceptSourceEvent(ProgramContext& ctx, Meet& meet, const RunOrderRequest& request) {
  const int e = request.event;
  if (!checkEvent(ctx, meet, e, "RunOrder", __LINE__)) return false;
  if (meet.eventCount < 2) return refuse(ctx, StructureMsg::NoOtherEvent);
  const int source = request.sourceEvent;
  if (source == e) return refuse(ctx, StructureMsg::SourceIsSameEvent);
  // The source is checked only after the same-event test, so a source equal to the event always
  // gets the same-event warning.
  if (!checkEvent(ctx, meet, source, "RunOrder", __LINE__)) return false;

  Event& event = meet.events[static_cast<std::size_t>(e)];
  const std::string& sourceTitle = meet.events[static_cast<std::size_t>(source)].title;
  // Asked only for a source other than the qualifier, with No preselected; No leaves the qualifier
  // as it was and the page still goes on.
  if (source != event.qualifierEvent &&
      yes(ctx, formatRuntime(ctx.text(StructureMsg::IsThisAFinalsFor), sourceTitle.c_str()),
          Answer::No)) {
    event.qualifierEvent = source;
  }
  // Without bibs per event there are no per-event bibs to copy, and the page is accepted.
  if (!meet.bibsByEvent) return true;
  if (!yes(ctx,
           formatRuntime(ctx.text(StructureMsg::CopyBibsFromSource), sourceTitle.c_str(),
                         event.title.c_str()),
           Answer::No)) {
    return true;
  }
  const auto se = static_cast<std::size_t>(source);
  const auto ce = static_cast<std::size_t>(e);
  const bool hasBibs = std::any_of(meet.entrants.begin(), meet.entrants.end(),
                                   [&](const auto& entrant) { return entrant->eventBib[ce] != 0; });
  // If any entrant already has a bib in this event, Cancel, the preselected answer, skips the copy
  // but still accepts the page.
  if (hasBibs && ctx.say(StructureMsg::NewEventHasBibs, Buttons::OkCancel, Icon::Warning,
                         Answer::Cancel) != Answer::Ok) {
    return true;
  }
  int changed = 0;
  for (auto& entrant : meet.entrants) {
    // Only entrants whose bibs differ are changed and counted, so the reported number is the bibs
    // actually replaced; the entrant's current bib becomes the source bib as well.
    if (entrant->eventBib[se] == entrant->eventBib[ce]) continue;
    entrant->eventBib[ce] = entrant->eventBib[se];
    entrant->bib = entrant->eventBib[se];
    ++changed;
  }
  ctx.say(formatRuntime(ctx.text(StructureMsg::PeopleChanged), changed), Buttons::Ok,
          Icon::Information);
  return true;
}

bool acceptCutoffs(ProgramContext& ctx, Meet& meet, RunOrderRequest& request) {
  const int e = request.event;
  if (!checkEvent(ctx, meet, e, "RunOrder", __LINE__)) return false;
  const SexCounts available = cutoffDefaults(meet, request);
  for (const bool male : {true, false}) {
    int& cutoff = male ? request.cutoffMale : request.cutoffFemale;
    // An unset (negative) cutoff becomes the number available for that sex, even for a sex outside
    // the scope.
    if (cutoff < 0) cutoff = available.of(male);
    if (!sexInScope(request.sexScope, male)) continue;
    // The first cutoff that is too high is reset to the maximum and refused: a male cutoff of 50
    // with 40 available becomes 40, so the next Next passes unless the female one is too high too.
    if (cutoff > available.of(male)) {
      cutoff = available.of(male);
      return refuse(ctx,
                    male ? StructureMsg::MaleCutoffTooHigh : StructureMsg::FemaleCutoffTooHigh);
    }
  }
  Event& event = meet.events[static_cast<std::size_t>(e)];
  const bool cut = request.cutoffMale < available.male || request.cutoffFemale < available.female;
  // Only a non-dual greatest-run-wins event on its second or later run with a cut is asked; Yes
  // switches it to second-run-wins.
  if (event.elimMode == ElimMode::GreatestRunWins && !isDualEvent(event) && request.run >= 1 &&
      cut && yes(ctx, ctx.text(StructureMsg::NotAnEliminationEvent), Answer::No)) {
    event.elimMode = ElimMode::SecondRunWins;
  }
  const ResultStage stage = resultStageOf(meet, request);
  const bool phases =
      stage == ResultStage::PhasesQualificationRun2 || stage == ResultStage::PhasesFinal;
  request.cutoffTextFemale = cutoffText(ctx, request, false, available.female, phases);
  request.cutoffTextMale = cutoffText(ctx, request, true, available.male, phases);
  return true;
}

bool checkAgeGroupHeats(ProgramContext& ctx, const Meet& meet, const RunOrderRequest& request) {
  const auto labels = currentClassLabels(meet);
  // Only as many columns as there are class labels are checked, and never more than
  // kAgeGroupColumns.
  const int columns = std::min<int>(kAgeGroupColumns, static_cast<int>(labels.size()));
  for (const bool male : {false, true}) {
    const auto& table = male ? request.ageGroupHeatsMale : request.ageGroupHeatsFemale;
    const int heats = heatsOf(request, male);
    for (int c = 0; c < columns; ++c) {
      const int heat = table[static_cast<std::size_t>(c)];
      // Heats are 1-based here: with 3 heats a 0 or 4 is refused, naming the group as the sex
      // letter plus the class label; women are checked first and the first bad entry stops the
      // check.
      if (heat >= 1 && heat <= heats) continue;
      const std::string group = (male ? "M" : "F") + std::string(labels[c]);
      ctx.say(formatRuntime(ctx.text(StructureMsg::HeatOutOfRange), group.c_str(), heats),
              Buttons::Ok, Icon::Warning);
      return false;
    }
  }
  return true;
}

}  // namespace velmora
