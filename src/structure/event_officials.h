#pragma once
// The Officials page of an event's options: the fifteen official slots, the
// names offered in each box, and storing the page with its copy to other
// events.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/messages.h"
#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

// Slots of judgeNames: the seven judges, then the other officials.
inline constexpr int kHeadJudgeSlot = 7;
inline constexpr int kTechDelegateSlot = 9;
inline constexpr int kStartSlot = 12;
inline constexpr int kTimingSlot = 13;

Message officialSlotLabel(int slot);

// Whether the page shows slot's box for event e: judges up to the event's
// number of judges, the start and timing officials only for moguls.
bool officialSlotShown(const Meet& meet, int e, int slot);

struct OfficialsValues {
  std::array<std::string, kJudgeNameSlots> names;
  std::string tdNumber;
  std::string tdNation;
  // Copy the head judge and the other officials (not the judges) into every
  // other event whose same slot is empty.
  bool copyToOtherEvents = false;
};

OfficialsValues OpenOfficials(const Meet& meet, int e);

// The names offered in every box: the meet's known officials, then the
// national officials not among them.
std::vector<std::string> officialChoices(ProgramContext& ctx, const Meet& meet);

// A name typed into a box, in its normal form; added to the front of the
// choices when new. An empty text gives an empty name.
std::string addTypedOfficial(ProgramContext& ctx, std::vector<std::string>& choices,
                             std::string_view typed);

// Stores the page: every name in its normal form (a missing number is taken
// from the national officials once they are loaded, as opening the page does),
// each non-empty one added to
// the meet's officials; the TD's nation in capitals, at most 3 characters.
void ApplyOfficials(ProgramContext& ctx, Meet& meet, int e, const OfficialsValues& values);

}  // namespace velmora
