/*
 * Builds and edits the automatic registration list. BuildAutoregList loads the registry and pairs
 * each person of the chosen country with a meet entrant found by one EntrantMatcher. The screen
 * then reads cells through autoregCell and forwards clicks and buttons to the other functions.
 * Those functions change only the list's markers, selection and flags. Entrants change only when
 * applyRows copies the marked rows, either on OK through ApplyMarkedRows or before a country
 * change rebuilds the list. Rows point at the registry's persons, so a list must not be used after
 * FreeNationalLists.
 */
#include "registry/autoreg_list.h"

#include "core/cp1252.h"
#include "core/text_format.h"
#include "model/age_classes.h"
#include "model/meet.h"
#include "model/names.h"
#include "registry/entrant_match.h"
#include "registry/national_registry.h"
#include "registry/person_values.h"

namespace velmora {
namespace {

// Twelve entries in AutoregColumn order. The entrant's five repeat the person's titles and widths
// so that each pair lines up, and only the two birth columns are right-aligned.
constexpr std::array<AutoregColumnInfo, kAutoregColumns> kColumns = {{
    {RegistryMsg::AutoregColMarker, 65, false},
    {RegistryMsg::AutoregColCountry, 35, false},
    {RegistryMsg::AutoregColName, 140, false},
    {RegistryMsg::AutoregColId, 65, false},
    {RegistryMsg::AutoregColFis, 65, false},
    {RegistryMsg::AutoregColSex, 30, false},
    {RegistryMsg::AutoregColYear, 80, true},
    {RegistryMsg::AutoregColName, 140, false},
    {RegistryMsg::AutoregColId, 65, false},
    {RegistryMsg::AutoregColFis, 65, false},
    {RegistryMsg::AutoregColSex, 30, false},
    {RegistryMsg::AutoregColYear, 80, true},
}};

// Both, and any other value, lists every person; CanadaOnly lists every person not flagged as US.
bool listed(CountryChoice country, const CUssaPerson& person) {
  switch (country) {
    case CountryChoice::UsOnly: return person.isUs;
    case CountryChoice::CanadaOnly: return !person.isUs;
    default: return true;
  }
}

// A month of 0 means no month: birth year 2008 with month 3 gives "2008-03", and with month 0 just
// "2008".
std::string birthText(const Entrant& entrant) {
  return entrant.birthMonth != 0 ? formatPrintf("%d-%02d", entrant.birthYear, entrant.birthMonth)
                                 : formatPrintf("%d", entrant.birthYear);
}

// The entrant's value as is when it equals the person's, else in parentheses.
std::string differenceCell(const std::string& entrantValue, const std::string& personValue) {
  return entrantValue == personValue ? entrantValue : "(" + entrantValue + ")";
}

// The person's value shown in a column of 2 to 6.
const std::string& personValue(const CUssaPerson& person, int column) {
  // Column 6, and any column not named above, gives the birth date; autoregCell passes only 2 to 6
  // here.
  switch (column) {
    case kColPersonName: return person.name;
    case kColPersonId: return person.nationalId;
    case kColPersonFis: return person.fisCode;
    case kColPersonSex: return person.sex;
    default: return person.birthDate;
  }
}

// The entrant's value shown in a column of 7 to 11.
std::string entrantValue(const Entrant& entrant, int column) {
  // Column 11, and any column not named above, gives the birth text, which is compared with the
  // person's birth date string in column 6.
  switch (column) {
    case kColEntrantName: return entrant.name;
    case kColEntrantId: return entrant.nationalId;
    case kColEntrantFis: return entrant.fisCode;
    case kColEntrantSex: return std::string(1, entrant.sex);
    default: return birthText(entrant);
  }
}

// The row a one-person list opens on: the first whose name is not below the
// name looked for, in byte order; the last when there is none.
int rowOfName(const AutoregList& list, std::string_view name) {
  // The rows are in registry name order, but this test is a plain byte comparison. For an empty
  // list the result is -1, which validRow treats as no selection.
  for (std::size_t i = 0; i < list.rows.size(); ++i) {
    if (list.rows[i].person->name >= name) return static_cast<int>(i);
  }
  return static_cast<int>(list.rows.size()) - 1;
}

bool validRow(const AutoregList& list, int row) {
  return row >= 0 && row < static_cast<int>(list.rows.size());
}

// Copies the person's values into the entrant; empty values leave the
// entrant's as they were.
void copyPerson(ProgramContext& ctx, Meet& meet, const CUssaPerson& person, Entrant& entrant,
                AppliedRows& applied) {
  // Only a changed name gets a new phonetic key; an unchanged name keeps its key.
  if (!person.name.empty() && entrant.name != person.name) {
    entrant.name = person.name;
    entrant.nameKey = phoneticKey(entrant.name);
  }
  if (!person.nationalId.empty()) entrant.nationalId = person.nationalId;
  if (!person.fisCode.empty()) entrant.fisCode = person.fisCode;
  const char sexBefore = entrant.sex;
  // The registry's sex goes into group as one capital letter. entrant.sex itself is only compared
  // after classifyAge has run.
  if (!person.sex.empty()) entrant.group = std::string(1, toUpper1252(person.sex[0]));
  // Nation is overwritten on every copy, unlike the fields above, which keep the entrant's values
  // when the person's are empty.
  entrant.nation = std::string(NationOf(person));
  // A location the entrant already has is kept; only an empty one or "?" is filled, and a new
  // location is also added to the meet.
  if (entrant.location.empty() || entrant.location == "?") {
    const std::string location = locationByMeetLevel(meet, person);
    if (!location.empty()) {
      entrant.location = location;
      addLocation(meet, location);
    }
  }
  if (!person.birthDate.empty()) {
    entrant.birthYear = birthYearOf(person.birthDate);
    // A birth date without a readable month leaves the entrant's previous month in place.
    if (const auto month = birthMonthOf(person.birthDate)) entrant.birthMonth = *month;
  }
  // The class follows sex and birth year; without one, group is the sex alone.
  classifyAge(ctx, meet, entrant);
  // sexBefore was taken before any change, so this flags a sex that differs after the copy and the
  // classification. The flag tells the caller to rank again.
  if (entrant.sex != sexBefore) applied.sexChanged = true;
}

AppliedRows applyRows(ProgramContext& ctx, Meet& meet, AutoregList& list) {
  AppliedRows applied;
  for (AutoregRow& row : list.rows) {
    // Unmarked rows are skipped; Get, Add and Mod rows are all applied the same way.
    if (row.marker == AutoregMarker::None) continue;
    int index = row.matchedEntrant;
    // An index outside the meet's entrants counts as no match, so the person becomes a new
    // entrant.
    if (index < 0 || index >= meet.entrantCount()) {
      index = newEntrant(ctx, meet);
      // A negative index means the entrant limit is reached. The loop stops, so later rows stay
      // unapplied though still marked.
      if (index < 0) {
        applied.stoppedAtLimit = true;
        break;
      }
      // A second apply of the same list must not add the person again.
      row.matchedEntrant = index;
      ++applied.added;
    } else {
      ++applied.changed;
    }
    // The entrant is fetched after newEntrant, so for an added row it is the entrant just created.
    copyPerson(ctx, meet, *row.person, meet.entrant(index), applied);
  }
  return applied;
}

}  // namespace

RegistryMsg countryChoiceText(CountryChoice country) {
  switch (country) {
    case CountryChoice::UsOnly: return RegistryMsg::AutoregCountryUs;
    case CountryChoice::CanadaOnly: return RegistryMsg::AutoregCountryCanada;
    default: return RegistryMsg::AutoregCountryBoth;
  }
}

RegistryMsg markerText(AutoregMarker marker) {
  switch (marker) {
    case AutoregMarker::Get: return RegistryMsg::AutoregMarkGet;
    case AutoregMarker::Add: return RegistryMsg::AutoregMarkAdd;
    case AutoregMarker::Mod: return RegistryMsg::AutoregMarkMod;
    default: return RegistryMsg::AutoregMarkNone;
  }
}

std::span<const AutoregColumnInfo> autoregColumns() { return kColumns; }

bool autoregColumnShown(const Meet& meet, int column) {
  // The FIS pair is tested first, so columns 4 and 9 are hidden on a non-FIS meet. Every other
  // index from 0 to 11 is shown.
  if (column == kColPersonFis || column == kColEntrantFis) return meet.isFisMeet;
  return column >= 0 && column < kAutoregColumns;
}

AutoregList openAutoregList(ProgramContext& ctx, const Meet& meet, AutoregMode mode,
                            std::string lookFor, int editedEntrant) {
  AutoregList list;
  list.mode = mode;
  // The country comes from the memory set by the last OK, not from any earlier list.
  list.country = ctx.part<AutoregMemory>().country;
  list.lookFor = std::move(lookFor);
  list.editedEntrant = editedEntrant;
  BuildAutoregList(ctx, meet, list);
  return list;
}

void BuildAutoregList(ProgramContext& ctx, const Meet& meet, AutoregList& list) {
  const NationalRegistry& registry = LoadNationalLists(ctx);
  list.rows.clear();
  const EntrantMatcher matcher(meet);
  const auto people = registry.people();
  const int total = static_cast<int>(people.size());
  for (int i = 0; i < total; ++i) {
    ctx.showProgress(i, total, RegistryMsg::AutoregBuilding);
    const CUssaPerson& person = *people[static_cast<std::size_t>(i)];
    if (listed(list.country, person)) {
      // One matcher serves every person, so the entrants are indexed only once per build.
      list.rows.push_back({&person, matcher.find(person.name, person.nationalId)});
    }
  }
  // In list mode nothing is selected. Rebuilding starts from fresh rows, so every marker is
  // dropped and the click and pending flags are reset.
  list.selected = list.mode == AutoregMode::OnePerson ? rowOfName(list, list.lookFor) : -1;
  list.lastClicked = -1;
  list.changesPending = false;
  list.okIsApply = false;
}

std::string autoregCell(const ProgramContext& ctx, const Meet& meet, const AutoregRow& row,
                        int column) {
  const CUssaPerson& person = *row.person;
  if (column == kColMarker) return ctx.text(markerText(row.marker));
  if (column == kColCountry) {
    // Two characters: "U " for a current-year US person, "C?" for a Canadian person who is not
    // from the current year.
    return std::string(1, person.isUs ? 'U' : 'C') + (person.currentYear ? ' ' : '?');
  }
  if (column >= kColPersonName && column < kColEntrantName) return personValue(person, column);
  // An empty cell covers a column outside 7 to 11 and a row whose matched entrant is not a valid
  // index. markAutoregFixes relies on this to skip unmatched rows.
  if (column < kColEntrantName || column >= kAutoregColumns || row.matchedEntrant < 0 ||
      row.matchedEntrant >= meet.entrantCount()) {
    return {};
  }
  // Column 7+k pairs with 2+k: for example, column 9 (the entrant's FIS code) is compared with
  // column 4 (the person's FIS code).
  return differenceCell(entrantValue(meet.entrant(row.matchedEntrant), column),
                        personValue(person, column - kPersonColumns));
}

RegistryMsg autoregPrompt(const AutoregList& list) {
  return list.mode == AutoregMode::OnePerson ? RegistryMsg::AutoregPromptOne
                                             : RegistryMsg::AutoregPromptList;
}

void clickAutoregRow(ProgramContext& ctx, AutoregList& list, int row) {
  if (!validRow(list, row)) {
    ctx.say(RegistryMsg::AutoregClickOnEntry);
    return;
  }
  AutoregRow& clicked = list.rows[static_cast<std::size_t>(row)];
  const bool onePerson = list.mode == AutoregMode::OnePerson;
  AutoregMarker marker = AutoregMarker::None;
  // A marked row is unmarked by keeping None. An unmarked row gets Get in one-person mode;
  // otherwise it gets Mod when it has an entrant and Add when it has none.
  if (clicked.marker == AutoregMarker::None) {
    marker = onePerson                     ? AutoregMarker::Get
             : clicked.matchedEntrant >= 0 ? AutoregMarker::Mod
                                           : AutoregMarker::Add;
  }
  if (onePerson) {
    // Only one person can fill the registration screen.
    if (validRow(list, list.lastClicked) && list.lastClicked != row) {
      // The previous mark is cleared before this row is set. Because of this, a second click on
      // the same row toggles it off rather than leaving it marked.
      list.rows[static_cast<std::size_t>(list.lastClicked)].marker = AutoregMarker::None;
    }
    // The warning comes only when marking, and not when the match is the entrant being edited. The
    // mark is set anyway.
    if (marker != AutoregMarker::None && clicked.matchedEntrant >= 0 &&
        clicked.matchedEntrant != list.editedEntrant) {
      ctx.say(RegistryMsg::AutoregMatchesExisting, Buttons::Ok, Icon::Information);
    }
  }
  clicked.marker = marker;
  list.lastClicked = row;
  list.selected = row;
  // Any valid click, whether marking or unmarking, turns OK into Apply and counts as a pending
  // change.
  list.okIsApply = true;
  list.changesPending = true;
}

int markAutoregFixes(ProgramContext& ctx, const Meet& meet, AutoregList& list) {
  int count = 0;
  for (AutoregRow& row : list.rows) {
    // An empty entrant name cell means the row has no valid matched entrant.
    if (autoregCell(ctx, meet, row, kColEntrantName).empty()) continue;
    for (int k = 0; k < kPersonColumns; ++k) {
      const std::string entrantCell = autoregCell(ctx, meet, row, kColEntrantName + k);
      // A differing value shows in parentheses, so comparing the two cell texts finds it. For
      // example, entrant sex "M" against person "F" shows "(M)" and marks the row, while two empty
      // values give an empty cell and are skipped.
      if (entrantCell.empty() || entrantCell == autoregCell(ctx, meet, row, kColPersonName + k)) {
        continue;
      }
      // Mod overwrites any marker already set, and each row is counted once, at its first
      // difference.
      row.marker = AutoregMarker::Mod;
      ++count;
      break;
    }
  }
  if (count > 0) {
    list.okIsApply = true;
    // Marked rows are changes a new country choice must not drop unasked.
    list.changesPending = true;
  }
  // The message is shown even when the count is 0.
  ctx.say(formatRuntime(ctx.text(RegistryMsg::AutoregFoundChanges), count));
  return count;
}

int findNextMarkedRow(ProgramContext& ctx, AutoregList& list) {
  const int count = static_cast<int>(list.rows.size());
  // The search starts after the selected row, or at row 0 when there is none. With no rows the
  // loop never runs, so the modulus is never taken.
  const int start = validRow(list, list.selected) ? list.selected + 1 : 0;
  for (int k = 0; k < count; ++k) {
    // With 5 rows and row 3 selected, the rows tried are 4, 0, 1, 2 and then 3, so the selected
    // row itself comes last.
    const int row = (start + k) % count;
    if (list.rows[static_cast<std::size_t>(row)].marker != AutoregMarker::None) {
      list.selected = row;
      return row;
    }
  }
  ctx.say(RegistryMsg::AutoregNoneFlagged);
  list.selected = -1;
  return -1;
}

int findAutoregName(AutoregList& list, std::string_view typed) {
  if (list.rows.empty()) return -1;
  // Both sides are put in capitals before folding, so this comparison ignores case. The list
  // itself is ordered case-sensitively.
  const std::string wanted = foldAccents(upper1252(typed));
  int row = static_cast<int>(list.rows.size()) - 1;
  for (std::size_t i = 0; i < list.rows.size(); ++i) {
    if (foldAccents(upper1252(list.rows[i].person->name)) >= wanted) {
      row = static_cast<int>(i);
      break;
    }
  }
  list.selected = row;
  return row;
}

const CUssaPerson* chosenPerson(const AutoregList& list) {
  if (!validRow(list, list.lastClicked)) return nullptr;
  const AutoregRow& row = list.rows[static_cast<std::size_t>(list.lastClicked)];
  // After a second click on the same row has unmarked it, the last clicked row gives null.
  return row.marker == AutoregMarker::None ? nullptr : row.person;
}

AppliedRows ApplyMarkedRows(ProgramContext& ctx, Meet& meet, AutoregList& list) {
  const AppliedRows applied = applyRows(ctx, meet, list);
  // The country is remembered even when the apply stopped at the entrant limit.
  ctx.part<AutoregMemory>().country = list.country;
  return applied;
}

AppliedRows changeAutoregCountry(ProgramContext& ctx, Meet& meet, AutoregList& list,
                                 CountryChoice country) {
  AppliedRows applied;
  // The question is asked only in list mode with pending changes. In one-person mode, or after
  // "No", the rebuild below drops the markers and applied stays all zero.
  if (list.mode == AutoregMode::List && list.changesPending &&
      ctx.say(RegistryMsg::AutoregApplyPending, Buttons::YesNo, Icon::Question) == Answer::Yes) {
    applied = applyRows(ctx, meet, list);
  }
  list.country = country;
  BuildAutoregList(ctx, meet, list);
  return applied;
}

}  // namespace velmora
