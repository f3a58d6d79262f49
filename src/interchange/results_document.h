#pragma once
// The results document of one event and sex, in the FIS freestyle results
// layout extended with the national association's identifiers, and the
// counts the export asks of an event before writing it.

#include <string>
#include <string_view>

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;
class ValueChecks;

inline constexpr char kFemale = 'F';
inline constexpr char kMale = 'M';

// The entrant of this sex took part in event e: registered in it, or in its
// qualifier event, with a result there other than DNS or no-show.
bool countedInResults(const Meet& meet, const Entrant& entrant, int e, char sex);
// How many entrants of the sex took part in event e.
int resultCount(const Meet& meet, int e, char sex);

// The association's code of a discipline ("MO", "AE", ...).
std::string_view disciplineCode(Discipline discipline);

// A year of the event dates in full: two-digit years 90..99 are the 1990s,
// 0..9 the 2000s.
int fullEventYear(int year);

// The meet belongs to the Canadian association (its type, or the Canadian
// FIS series code), which sends its own identifiers.
bool canadianResults(const Meet& meet);

// Recalculates event e for the export, ranks it and writes the document
// (UTF-8). Values go through the checks, which also carry the item being
// written. `fisOnly` leaves out skiers without a FIS code.
std::string writeResultsDocument(ProgramContext& ctx, Meet& meet, int e, char sex, bool fisOnly,
                                 ValueChecks& checks);

}  // namespace velmora
