/*
 * Reads an event's official names and technical delegate details into an OfficialsValues for the
 * page, decides which slot boxes the page shows and how each is labelled, builds the names offered
 * in the boxes, and writes the page back into the meet. officialChoices and addTypedOfficial work
 * on one choices vector that the page keeps while it is open. ApplyOfficials normalises every
 * typed name, passes each to addOfficial, and stores the delegate's number and nation. When
 * copyToOtherEvents is set, it then fills only the empty head-judge and later slots of every other
 * event from this one.
 */
#include "structure/event_officials.h"

#include <algorithm>

#include "core/context.h"
#include "model/meet.h"
#include "model/names.h"
#include "registry/national_registry.h"
#include "structure/event_text.h"
#include "structure/structure_messages.h"

namespace velmora {
namespace {

// Nation codes are capitalised and then cut to this many characters: " can " becomes "CAN", and
// "Canada" becomes "CANADA" and then "CAN".
constexpr std::size_t kNationLength = 3;

bool contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

Message officialSlotLabel(int slot) {
  static constexpr std::array<StructureMsg, kJudgeNameSlots> kLabels{
      StructureMsg::OfficialJudge1,       StructureMsg::OfficialJudge2,
      StructureMsg::OfficialJudge3,       StructureMsg::OfficialJudge4,
      StructureMsg::OfficialJudge5,       StructureMsg::OfficialJudge6,
      StructureMsg::OfficialJudge7,       StructureMsg::OfficialHeadJudgeSlot,
      StructureMsg::OfficialChiefOfComp,  StructureMsg::OfficialTechDel,
      StructureMsg::OfficialChiefScoring, StructureMsg::OfficialChiefCourse,
      StructureMsg::OfficialStart,        StructureMsg::OfficialTiming,
      StructureMsg::OfficialCmpSecretary};
  // Out-of-range slots are clamped rather than refused: -1 gets the first judge's label and 99
  // gets the last slot's label.
  return kLabels[static_cast<std::size_t>(std::clamp(slot, 0, kJudgeNameSlots - 1))];
}

bool officialSlotShown(const Meet& meet, int e, int slot) {
  if (e < 0 || e >= meet.eventCount || slot < 0 || slot >= kJudgeNameSlots) return false;
  const Event& event = meet.events[e];
  // Judge slots show only up to the event's judge count: with 5 judges, slots 0 to 4 are shown and
  // slots 5 and 6 are hidden.
  if (slot < kHeadJudgeSlot) return slot < event.judgeCount;
  if (slot == kStartSlot || slot == kTimingSlot) return event.ruleSet == RuleSet::Moguls;
  return true;
}

OfficialsValues OpenOfficials(const Meet& meet, int e) {
  OfficialsValues values;
  // An invalid event index gives default values, with every name empty.
  if (e < 0 || e >= meet.eventCount) return values;
  const Event& event = meet.events[e];
  values.names = event.judgeNames;
  values.tdNumber = event.tdNumber;
  values.tdNation = event.tdNation;
  return values;
}

std::vector<std::string> officialChoices(ProgramContext& ctx, const Meet& meet) {
  std::vector<std::string> choices = meet.officialsList;
  for (std::string& national : OfficialChoices(ctx)) {
    // A national name is appended only when it is not already offered, so the meet's own officials
    // keep the first places.
    if (!contains(choices, national)) choices.push_back(std::move(national));
  }
  return choices;
}

std::string addTypedOfficial(ProgramContext& ctx, std::vector<std::string>& choices,
                             std::string_view typed) {
  if (trimmed(typed).empty()) return {};
  std::string name = normalizeOfficialName(ctx, typed);
  // When normalizeOfficialName gives an empty name, nothing is inserted, but the empty name is
  // still returned.
  if (!name.empty() && !contains(choices, name)) choices.insert(choices.begin(), name);
  return name;
}

void ApplyOfficials(ProgramContext& ctx, Meet& meet, int e, const OfficialsValues& values) {
  if (!checkEvent(ctx, meet, e, "EventOptions", __LINE__)) return;
  Event& event = meet.events[e];
  for (int slot = 0; slot < kJudgeNameSlots; ++slot) {
    const std::string& typed = values.names[slot];
    // Blank boxes stay empty without a call to normalizeOfficialName; addOfficial is still called
    // for every slot, blank ones included, with the name as stored.
    std::string name = trimmed(typed).empty() ? std::string() : normalizeOfficialName(ctx, typed);
    addOfficial(meet, name);
    event.judgeNames[slot] = std::move(name);
  }
  event.tdNumber = trimmed(values.tdNumber);
  event.tdNation = upperTrimmed(values.tdNation).substr(0, kNationLength);

  if (!values.copyToOtherEvents) return;
  for (int other = 0; other < meet.eventCount; ++other) {
    if (other == e) continue;
    // Copying starts at kHeadJudgeSlot, so the seven judge slots are never copied, and a target
    // slot that already holds a name keeps it.
    for (int slot = kHeadJudgeSlot; slot < kJudgeNameSlots; ++slot) {
      std::string& target = meet.events[other].judgeNames[slot];
      if (target.empty()) target = event.judgeNames[slot];
    }
  }
}

}  // namespace velmora
