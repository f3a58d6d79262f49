#pragma once
// The automatic registration list ("&AutoReg"): every registry person beside
// the entrant that matches it, so that entrants can be added or corrected in
// bulk. In one-person mode the same list picks the person that fills the
// registration screen. The screen only draws these rows and forwards clicks
// and buttons to the functions below.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "model/meet_records.h"
#include "registry/people_records.h"
#include "registry/registry_messages.h"

namespace velmora {

enum class CountryChoice { Both, UsOnly, CanadaOnly };
enum class AutoregMode { List, OnePerson };
enum class AutoregMarker { None, Get, Add, Mod };

RegistryMsg countryChoiceText(CountryChoice country);
RegistryMsg markerText(AutoregMarker marker);

// The list's columns: marker, U/C, the person's name, national number, FIS
// code, sex and birth date, then the matched entrant's five.
enum AutoregColumn : int {
  kColMarker = 0,
  kColCountry = 1,
  kColPersonName = 2,
  kColPersonId = 3,
  kColPersonFis = 4,
  kColPersonSex = 5,
  kColPersonYear = 6,
  kColEntrantName = 7,
  kColEntrantId = 8,
  kColEntrantFis = 9,
  kColEntrantSex = 10,
  kColEntrantYear = 11,
};
inline constexpr int kAutoregColumns = 12;
// Columns 2 to 6 hold the person, 7 to 11 the entrant, pair by pair.
inline constexpr int kPersonColumns = 5;

struct AutoregColumnInfo {
  RegistryMsg title;
  int width;  // initial width in pixels
  bool rightAligned;
};
std::span<const AutoregColumnInfo> autoregColumns();
// The FIS columns are shown on FIS meets only.
bool autoregColumnShown(const Meet& meet, int column);

struct AutoregRow {
  const CUssaPerson* person = nullptr;
  // The entrant matched when the list was built, -1 when none.
  int matchedEntrant = -1;
  AutoregMarker marker = AutoregMarker::None;
};

struct AutoregList {
  AutoregMode mode = AutoregMode::List;
  CountryChoice country = CountryChoice::Both;
  // One-person mode: the name typed on the registration screen and the
  // entrant being edited (-1 for a new one).
  std::string lookFor;
  int editedEntrant = -1;

  std::vector<AutoregRow> rows;
  int selected = -1;
  int lastClicked = -1;
  bool changesPending = false;
  // The OK button reads "Apply".
  bool okIsApply = false;
};

// The country choice lasts while the program runs.
struct AutoregMemory : ContextPart {
  CountryChoice country = CountryChoice::Both;
};

// Opens the list with the remembered country choice and builds it.
AutoregList openAutoregList(ProgramContext& ctx, const Meet& meet, AutoregMode mode,
                            std::string lookFor = {}, int editedEntrant = -1);

// Loads the registry and makes one row per person of the country choice, in
// registry order, each matched with its entrant. In one-person mode the row
// of the name looked for is selected.
void BuildAutoregList(ProgramContext& ctx, const Meet& meet, AutoregList& list);

// The text of a cell: the marker in the screen language, 'U' or 'C' with ' '
// for this year or '?' for last year, the person's values, and the matched
// entrant's values, each in parentheses when it differs from the person's
// ("()" for an empty one). The meet is the one the list was built for.
std::string autoregCell(const ProgramContext& ctx, const Meet& meet, const AutoregRow& row,
                        int column);
// The prompt above the list.
RegistryMsg autoregPrompt(const AutoregList& list);

// A click on a row, or Enter on the selected one (-1: no row there): the row's
// marker goes on or off. In one-person mode only one row is marked, and a
// person who is another entrant is warned about.
void clickAutoregRow(ProgramContext& ctx, AutoregList& list, int row);

// "&Mark fixes": marks "Mod" on every row whose entrant differs from its
// person, shows "Found %d changes" and returns the count.
int markAutoregFixes(ProgramContext& ctx, const Meet& meet, AutoregList& list);

// "Find &Next": selects the next marked row after the selected one, wrapping
// once; none: "None flagged. ..." and no selection. Returns the row or -1.
int findNextMarkedRow(ProgramContext& ctx, AutoregList& list);

// "Find &Name:": selects the first row whose person name is not below the
// typed text (both in capitals, registry name order); the last row when
// every name is below. Returns the row or -1 for an empty list.
int findAutoregName(AutoregList& list, std::string_view typed);

// One-person mode, on OK: the person of the last clicked row while it is
// marked; null otherwise.
const CUssaPerson* chosenPerson(const AutoregList& list);

struct AppliedRows {
  int changed = 0;  // existing entrants that were written
  int added = 0;    // new entrants
  // An entrant's sex changed: its events must be ranked again.
  bool sexChanged = false;
  // The entrant limit stopped the apply; later rows were not applied.
  bool stoppedAtLimit = false;
  bool any() const { return changed > 0 || added > 0; }
};

// OK in list mode: every marked row's person is copied into its entrant, or
// into a new one, and the country choice is remembered. The caller marks
// the meet changed and ranks again when an entrant's sex changed.
AppliedRows ApplyMarkedRows(ProgramContext& ctx, Meet& meet, AutoregList& list);

// A new country choice: with changes pending in list mode, asks whether to
// apply them first ("No" drops them); then builds the list again.
AppliedRows changeAutoregCountry(ProgramContext& ctx, Meet& meet, AutoregList& list,
                                 CountryChoice country);

}  // namespace velmora
