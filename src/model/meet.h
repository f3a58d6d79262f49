#pragma once
// Operations on the meet model: reset, events, score records, entrants, bibs
// and the selection.

#include <string>
#include <string_view>

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;
struct Settings;

// Names of the source units that report failed index checks.
inline constexpr std::string_view kUnitModel = "velmora";

// --- tables -----------------------------------------------------------------

// The character appended to the k-th repeat (k earlier events share the
// letter): none for 0, '2' for 1, ..., 'A' for 9, ... ; 0 when none.
char repeatCharacter(int earlier);

// --- the meet ---------------------------------------------------------------

// Gives every field its reset value and frees the entrants. The Canadian-meet
// setting picks CAN instead of DIV.
void resetMeet(Meet& meet, const Settings& settings);

// Sets meetCode and the values derived from it (type letter, level, FIS and
// skateboard flags). An index outside the table gives DIV.
void setMeetCode(Meet& meet, int code);

// Resets one event slot.
void resetEvent(Event& event);

// Fills the next free slot with a new event of the rule set and returns its
// index. The caller checks the limit of 15 first; a full meet returns -1.
int addEvent(Meet& meet, RuleSet ruleSet);

void recomputeEventCodes(Meet& meet);

// Index of the event whose code equals the text (case-insensitive), or -1.
int findEventByCode(const Meet& meet, std::string_view code);

// 2 or 9. An index outside the events gives 2.
int runsAllowed(const Meet& meet, int e);

// The kind of arithmetic a run of the event follows: the rule set, except that
// a Duals event run as a dual aerials knockout counts as Aerials.
RuleSet runKind(const Event& event);

// False, after the check report, when e is not an event in use.
bool checkEvent(ProgramContext& ctx, const Meet& meet, int e, std::string_view unit, int line);

// --- score records ----------------------------------------------------------

// The entrant's record for event e and run r, created on first access. An
// index outside the 15 x 10 grid is reported and answered with a scratch
// record that belongs to no run, so the caller cannot touch the grid.
RunScore& runScore(ProgramContext& ctx, Entrant& entrant, int e, int r);

// The record if it exists; never creates one. Null outside the grid.
const RunScore* findRunScore(const Entrant& entrant, int e, int r);
RunScore* findRunScore(Entrant& entrant, int e, int r);

// Records that the entrant has a score in run r of event e; every path that
// stores a run's scores calls it, so it also clears the run's printed mark.
void markScored(Meet& meet, Entrant& entrant, int e, int r);

// --- entrants and bibs ------------------------------------------------------

// Appends a new entrant and returns its index; at the limit shows
// "Maximum of 500 entrants reached. Aborting!" and returns -1.
int newEntrant(ProgramContext& ctx, Meet& meet);

// Frees entrant `index` and moves the last entrant into its place, so the
// indices of the last entrant change. False when there is no such entrant.
bool deleteEntrant(Meet& meet, int index);

// The entrants' and the meet's "has alternates" marks, taken again from the
// alternate numbers the entrants hold.
void refreshAlternateFlags(Meet& meet);

// Index of the first entrant at index `first` or later, other than `skip`,
// holding the bib (and the sex, with bibs by sex); -1 when none. Bib 0 finds
// nobody.
int findEntrantByBib(const Meet& meet, int bib, char sex, int skip = -1, int first = 0);

// With bibs by event: every entrant's working bib becomes its bib of event e.
void loadEventBibs(Meet& meet, int e);
// Every entrant's working bib becomes its bib of event e.
void storeEventBibs(Meet& meet, int e);

// Stores a bib, warning when a bib is taken away.
void setBib(ProgramContext& ctx, Entrant& entrant, int bib);

// Makes event e current (copies its panel) and loads its bibs.
void selectEvent(Meet& meet, int e);

// --- name lists -------------------------------------------------------------

// Adds a non-empty location at the front of the location list when missing.
void addLocation(Meet& meet, const std::string& location);
// Adds a non-empty official's name at the front of the officials list when missing.
void addOfficial(Meet& meet, const std::string& name);

}  // namespace velmora
