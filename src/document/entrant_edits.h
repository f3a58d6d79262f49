#pragma once
// The entrant form: what the entrants screen hands over once every field has
// passed its check, and storing it into an entrant.

#include <array>
#include <string>

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

// What the entrant form holds once every field has passed its check.
struct EntrantForm {
  std::string name;
  std::string nationalId;
  std::string fisCode;
  std::string nation;
  std::string location;
  int birthYear = 0;
  int birthMonth = 0;
  std::string sex;  // "M", "F", "?"; empty counts as "?"
  std::array<bool, kMaxEvents> entered{};
  int bib = 0;
  // One bib per event, used instead of `bib` when the meet has bibs by event.
  std::array<int, kMaxEvents> eventBibs{};
};

// The form filled with an entrant's values, for editing it.
EntrantForm entrantFormFrom(const Entrant& entrant);

// Stores the form into the entrant: names and numbers, nation, location,
// birth, sex and age class, events, bibs; an edit that changes the sex
// recomputes every event. The location joins the meet's location list.
void storeEntrantForm(ProgramContext& ctx, Meet& meet, const EntrantForm& form, Entrant& entrant);

}  // namespace velmora
