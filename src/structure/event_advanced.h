#pragma once
// The Advanced page of an event's options: the score to watch and the
// combined weighting per sex.

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

struct EventAdvancedValues {
  int watchFemale = 0;
  int watchMale = 0;
  int fspFemale = 100;
  int fspMale = 100;
};

EventAdvancedValues OpenEventAdvanced(const Meet& meet, int e);
void ApplyEventAdvanced(ProgramContext& ctx, Meet& meet, int e, const EventAdvancedValues& values);

}  // namespace velmora
