/*
 * Copies the meet's combined settings into an editable selection, fills or clears its group
 * letters on request, and on acceptance checks the selection and writes it back to the events.
 * OpenCombinedSelection seeds the screen, standardCombinedGroups and clearCombinedGroups change
 * only the selection, and only SelectCombined touches the meet, after its checks pass.
 */
#include "structure/combined_selection.h"

#include "core/context.h"
#include "model/event_kinds.h"
#include "structure/structure_messages.h"

namespace velmora {
namespace {

// A blank typed as the letter is stored as 0, so a blank and 0 both mean no group in the event.
char groupLetter(char typed) { return typed == ' ' ? 0 : typed; }

}  // namespace

CombinedSelection OpenCombinedSelection(const Meet& meet) {
  CombinedSelection selection;
  for (int e = 0; e < meet.eventCount; ++e) {
    selection.counts[e] = meet.events[e].inCombined;
    selection.group[e] = meet.events[e].combinedGroup;
  }
  return selection;
}

void standardCombinedGroups(const Meet& meet, CombinedSelection& selection) {
  for (int e = 0; e < meet.eventCount; ++e) {
    const Event& event = meet.events[e];
    char letter = 0;
    switch (event.ruleSet) {
      case RuleSet::Aerials: letter = 'a'; break;
      case RuleSet::Moguls: letter = 'm'; break;
      case RuleSet::Halfpipe: letter = event.discipline == Discipline::BigAir ? 'a' : 's'; break;
      default: break;
    }
    selection.group[e] = letter;
  }
}

void clearCombinedGroups(CombinedSelection& selection) { selection.group.fill(0); }

PageOutcome SelectCombined(ProgramContext& ctx, Meet& meet, const CombinedSelection& selection) {
  bool anyCounts = false;
  for (int e = 0; e < meet.eventCount; ++e) {
    if (!selection.counts[e]) continue;
    anyCounts = true;
    const Event& event = meet.events[e];
    // The question comes once for each counting non-dual event with a qualifier, and the first
    // Cancel stops before anything is written.
    if (QualifierOf(meet, e) != -1 && event.ruleSet != RuleSet::Duals &&
        ctx.say(ctx.text(StructureMsg::FinalsNotInCombined) + event.title, Buttons::OkCancel,
                Icon::Warning) == Answer::Cancel) {
      return PageOutcome::StaysOpen;
    }
  }
  if (!anyCounts) {
    ctx.say(StructureMsg::SelectOneEvent, Buttons::Ok, Icon::Warning);
    return PageOutcome::StaysOpen;
  }
  // The flag is worked out again from the letters, so clearing every letter turns group use off.
  meet.combinedGroupsInUse = false;
  for (int e = 0; e < meet.eventCount; ++e) {
    Event& event = meet.events[e];
    event.inCombined = selection.counts[e];
    event.combinedGroup = groupLetter(selection.group[e]);
    if (event.combinedGroup != 0) meet.combinedGroupsInUse = true;
  }
  return PageOutcome::Accepted;
}

}  // namespace velmora
