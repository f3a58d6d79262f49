#pragma once
// The Date + ID page of an event's options: the event's date and its
// sanction identifiers.

#include <string>

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

struct EventDateIdValues {
  int month = 1;
  int day = 1;
  int year = 2000;
  std::string eventIdFemale;
  std::string eventIdMale;
  std::string codexFemale;
  std::string codexMale;
};

// Which identifier fields the page shows for the meet.
struct EventDateIdLayout {
  bool showCodex = false;        // FIS meets
  bool showNationalIds = false;  // not in Canadian meets nor the Canada FIS series
};
EventDateIdLayout eventDateIdLayout(const Meet& meet);

// The values the page opens with: the event's date, or today's when the event
// has none yet (the date is stored only when the page is accepted). A year
// below 100 counts from 1900.
EventDateIdValues OpenEventDateId(const ProgramContext& ctx, const Meet& meet, int e);

// Stores the date and the identifiers, trimmed and in capitals.
void ApplyEventDateId(ProgramContext& ctx, Meet& meet, int e, const EventDateIdValues& values);

}  // namespace velmora
