#include "structure/draw_commit.h"

#include "model/meet.h"
#include "structure/event_stat_rows.h"
#include "structure/structure_messages.h"

namespace velmora {
namespace {

// The row names in both languages, so a meet drawn in one language and
// drawn again in the other keeps one row of each kind.
void removeRow(Event& event, StructureMsg name) {
  for (const Language language : {Language::English, Language::French}) {
    RemoveStatRow(event, messageText(name, language));
  }
}

void writeRow(DrawWork& work, StructureMsg name, const std::string& contents) {
  removeRow(work.event(), name);
  if (!contents.empty()) SetStatRow(work.event(), work.ctx.text(name), contents, true);
}

// Turning bibs per event on: every event starts with the bibs in force, so
// no other event loses its bibs when it is next selected.
void startBibsByEvent(Meet& meet) {
  for (auto& entrant : meet.entrants) entrant->eventBib.fill(entrant->bib);
  meet.bibsByEvent = true;
}

void copyPositionsToBibs(DrawWork& work, bool bibsByEventBefore) {
  Meet& meet = work.meet;
  const auto e = static_cast<std::size_t>(work.e);
  for (auto& entrant : meet.entrants) {
    const int position = runPosition(*entrant, work.e, work.run);
    int bib = position;
    // A shared bib number keeps skiers who do not start out of the way of
    // the new numbers without taking their bib away.
    if (!bibsByEventBefore && entrant->bib >= 1 && position == 0) bib = entrant->bib % 5000 + 5000;
    entrant->bib = bib;
    if (meet.bibsByEvent) entrant->eventBib[e] = bib;
  }
}

}  // namespace

void writePlan(DrawWork& work, const BibOptionChanges& options) {
  const bool bibsByEventBefore = work.meet.bibsByEvent;
  const auto e = static_cast<std::size_t>(work.e);
  for (int index = 0; index < work.meet.entrantCount(); ++index) {
    const auto i = static_cast<std::size_t>(index);
    Entrant& entrant = work.entrant(index);
    const int position = work.plan.position[i];
    if (position != DrawPlan::kKeep && (position != 0 || findRunScore(entrant, work.e, work.run))) {
      runScore(work.ctx, entrant, work.e, work.run).runOrder = position;
    }
    if (work.plan.heat[i] != DrawPlan::kKeep) entrant.seed[e] = work.plan.heat[i];
    if (work.plan.enter[i]) entrant.entered[e] = true;
  }
  if (work.plan.usesHeats) work.event().usesHeats = true;
  if (!work.request.copyToBibs) return;
  if (options.bibsBySex) work.meet.bibsBySex = true;
  if (options.bibsByEvent && !work.meet.bibsByEvent) startBibsByEvent(work.meet);
  copyPositionsToBibs(work, bibsByEventBefore);
}

void writeDrawRows(DrawWork& work, bool resultsOrder) {
  writeRow(work, StructureMsg::RowFemaleCutoff, work.request.cutoffTextFemale);
  writeRow(work, StructureMsg::RowMaleCutoff, work.request.cutoffTextMale);
  if (!resultsOrder) return;
  const bool bestFirst = work.request.finishOrder == FinishOrder::BestFirst;
  writeRow(work, StructureMsg::RowMaleBreakPoint,
           bestFirst ? std::to_string(work.request.bestFirstMale) : std::string());
  writeRow(work, StructureMsg::RowFemaleBreakPoint,
           bestFirst ? std::to_string(work.request.bestFirstFemale) : std::string());
}

}  // namespace velmora
