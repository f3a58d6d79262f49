/*
 * Implements the meet model's operations: a per-entrant grid of run records created on demand, and
 * events whose codes and titles are made distinct by repeat characters. Entrants are held as owned
 * pointers. Selecting an event copies its panel and, with bibs by event, loads each entrant's bib
 * for that event into the working bib.
 */
#include "model/meet.h"

#include <algorithm>

#include "core/check.h"
#include "core/context.h"
#include "core/cp1252.h"
#include "model/event_kinds.h"
#include "model/meet_codes.h"
#include "model/model_messages.h"

namespace velmora {
namespace {

// Index k+1 gives the suffix for k earlier events, so entries 0 and 1 are never used and 18
// earlier events is the most that still gets a suffix.
constexpr std::string_view kRepeatCharacters = "0123456789ABCDEFGHIJ";

}  // namespace

// --- score grid -----------------------------------------------------------------

ScoreGrid::ScoreGrid(const ScoreGrid& other) { *this = other; }

// Deep copy: each filled slot gets its own RunScore and empty slots stay empty; the scratch record
// is dropped rather than copied.
ScoreGrid& ScoreGrid::operator=(const ScoreGrid& other) {
  if (this == &other) return *this;
  for (int e = 0; e < kMaxEvents; ++e) {
    for (int r = 0; r < kRunSlots; ++r) {
      const auto& source = other.slots_[e][r];
      slots_[e][r] = source ? std::make_unique<RunScore>(*source) : nullptr;
    }
  }
  stray_.reset();
  return *this;
}

// Slots must match both in being filled and in value; the scratch record takes no part.
bool ScoreGrid::operator==(const ScoreGrid& other) const {
  for (int e = 0; e < kMaxEvents; ++e) {
    for (int r = 0; r < kRunSlots; ++r) {
      const RunScore* mine = slots_[e][r].get();
      const RunScore* theirs = other.slots_[e][r].get();
      if ((mine == nullptr) != (theirs == nullptr)) return false;
      if (mine && !(*mine == *theirs)) return false;
    }
  }
  return true;
}

// Compares entrants by value through their pointers, in list order.
bool EntrantList::operator==(const EntrantList& other) const {
  if (size() != other.size()) return false;
  for (std::size_t i = 0; i < size(); ++i) {
    if (!(*(*this)[i] == *other[i])) return false;
  }
  return true;
}

RunScore& ScoreGrid::create(int e, int r) {
  auto& slot = slots_[e][r];
  // Created only on first access, so an entrant holds records just for the runs that were touched.
  if (!slot) slot = std::make_unique<RunScore>();
  return *slot;
}

RunScore& ScoreGrid::stray() {
  // Each call replaces the previous scratch record with a fresh one.
  stray_ = std::make_unique<RunScore>();
  return *stray_;
}

// --- tables ---------------------------------------------------------------------

char repeatCharacter(int earlier) {
  // No suffix for the first event of a letter or for a negative count.
  if (earlier <= 0) return 0;
  const auto index = static_cast<std::size_t>(earlier + 1);
  return index < kRepeatCharacters.size() ? kRepeatCharacters[index] : 0;
}

// --- the meet -------------------------------------------------------------------

void resetEvent(Event& event) { event = Event{}; }

void setMeetCode(Meet& meet, int code) {
  // Falling back to DIV keeps the meetCodeInfo lookup inside its table.
  if (code < 0 || code >= kMeetCodeCount) code = kCodeDIV;
  const MeetCodeInfo& info = meetCodeInfo(code);
  meet.meetCode = code;
  meet.meetType = info.type;
  meet.meetLevel = info.level;
  meet.isFisMeet = info.type == MeetType::Fis;
  meet.isSkateboard = info.type == MeetType::Skateboard;
}

void resetMeet(Meet& meet, const Settings& settings) {
  // Assigning a fresh Meet frees every entrant through its owning pointer.
  meet = Meet{};
  setMeetCode(meet, settings.canadianMeet ? kCodeCAN : kCodeDIV);
}

int addEvent(Meet& meet, RuleSet ruleSet) {
  if (meet.eventCount >= kMaxEvents) return -1;
  const int e = meet.eventCount;
  // Counts earlier events of the same rule set to number the title: a third Moguls event has 2
  // earlier and is titled "Moguls3".
  int earlier = 0;
  for (int i = 0; i < e; ++i) {
    if (meet.events[i].ruleSet == ruleSet) ++earlier;
  }
  Event& event = meet.events[e];
  resetEvent(event);
  event.ruleSet = ruleSet;
  event.discipline = ruleSetDefaultDiscipline(ruleSet);
  event.title = std::string(ruleSetDefaultTitle(ruleSet));
  if (const char repeat = repeatCharacter(earlier)) event.title += repeat;
  event.paceTimeMale = 5.0;
  event.paceTimeFemale = 5.0;
  ++meet.eventCount;
  // Rebuilds every code, which gives the new event its own.
  recomputeEventCodes(meet);
  return e;
}

// Each event counts earlier events whose already rebuilt code starts with its letter, so events A,
// M, A get codes "A", "M", "A2"; userEvent is numbered the same way by discipline letter.
void recomputeEventCodes(Meet& meet) {
  for (int e = 0; e < meet.eventCount; ++e) {
    Event& event = meet.events[e];
    const char letter = ruleSetLetter(event.ruleSet);
    const char discLetter = disciplineLetter(event.discipline);
    int sameCode = 0;
    int sameDiscipline = 0;
    for (int i = 0; i < e; ++i) {
      const Event& earlier = meet.events[i];
      if (!earlier.code.empty() && earlier.code[0] == letter) ++sameCode;
      if (!earlier.userEvent.empty() && earlier.userEvent[0] == discLetter) ++sameDiscipline;
    }
    event.code = std::string(1, letter);
    if (const char repeat = repeatCharacter(sameCode)) event.code += repeat;
    event.userEvent = std::string(1, discLetter);
    if (const char repeat = repeatCharacter(sameDiscipline)) event.userEvent += repeat;
  }
}

int findEventByCode(const Meet& meet, std::string_view code) {
  // Every run line asks: compared in place rather than through an upper-cased copy.
  auto sameCode = [code](const std::string& eventCode) {
    if (eventCode.size() != code.size()) return false;
    for (std::size_t i = 0; i < code.size(); ++i) {
      if (toUpper1252(code[i]) != eventCode[i]) return false;
    }
    return true;
  };
  for (int e = 0; e < meet.eventCount; ++e) {
    if (sameCode(meet.events[e].code)) return e;
  }
  return -1;
}

int runsAllowed(const Meet& meet, int e) {
  if (e < 0 || e >= meet.eventCount) return 2;
  const Event& event = meet.events[e];
  const RuleSet rs = event.ruleSet;
  // Duals, Features and Halfpipe always allow 9 runs; phased events only when they have a
  // qualifier, Aerials only when the best two jumps are summed.
  if (rs == RuleSet::Duals || rs == RuleSet::Features || rs == RuleSet::Halfpipe) return 9;
  if (RunInPhases(event) && event.qualifierEvent != -1) return 9;
  if (event.elimMode == ElimMode::BestTwoJumps && rs == RuleSet::Aerials) return 9;
  return 2;
}

RuleSet runKind(const Event& event) {
  if (event.ruleSet == RuleSet::Duals && event.discipline == Discipline::Knockout) {
    return RuleSet::Aerials;
  }
  return event.ruleSet;
}

bool checkEvent(ProgramContext& ctx, const Meet& meet, int e, std::string_view unit, int line) {
  if (e >= 0 && e < meet.eventCount) return true;
  reportCheckFailure(ctx, unit, line, kCheckEventBounds);
  return false;
}

// --- score records --------------------------------------------------------------

RunScore& runScore(ProgramContext& ctx, Entrant& entrant, int e, int r) {
  if (!ScoreGrid::contains(e, r)) {
    reportCheckFailure(ctx, kUnitModel, __LINE__, kCheckScoreAccess);
    return entrant.runs.stray();
  }
  return entrant.runs.create(e, r);
}

const RunScore* findRunScore(const Entrant& entrant, int e, int r) {
  return entrant.runs.find(e, r);
}

RunScore* findRunScore(Entrant& entrant, int e, int r) { return entrant.runs.find(e, r); }

void markScored(Meet& meet, Entrant& entrant, int e, int r) {
  // Out-of-grid indices are dropped before lastRun and events are indexed with e.
  if (!ScoreGrid::contains(e, r)) return;
  // lastRun and lastRunScored only grow, so rescoring an earlier run keeps the later mark.
  entrant.lastRun[e] = std::max(entrant.lastRun[e], r);
  Event& event = meet.events[e];
  event.lastRunScored = std::max(event.lastRunScored, r);
  event.scored = true;
  // Scores stored again must show up in the next "Changes only?" print.
  if (RunScore* run = findRunScore(entrant, e, r)) run->printed = false;
  // Anything but 'M', including '?', marks the female side.
  if (entrant.sex == 'M') {
    event.scoredMale = true;
  } else {
    event.scoredFemale = true;
  }
}

// --- entrants and bibs ----------------------------------------------------------

int newEntrant(ProgramContext& ctx, Meet& meet) {
  // The limit is checked before appending, so the list never grows past kMaxEntrants.
  if (meet.entrantCount() >= kMaxEntrants) {
    ctx.say(ModelMsg::MaxEntrants);
    return -1;
  }
  meet.entrants.push_back(std::make_unique<Entrant>());
  return meet.entrantCount() - 1;
}

void refreshAlternateFlags(Meet& meet) {
  meet.anyAlternates = false;
  for (const auto& entrant : meet.entrants) {
    // An entrant has alternates when any alternate number is non-zero; the meet flag is set when
    // any entrant has them.
    entrant->hasAlternates = std::any_of(entrant->alternate.begin(), entrant->alternate.end(),
                                         [](int a) { return a != 0; });
    meet.anyAlternates = meet.anyAlternates || entrant->hasAlternates;
  }
}

bool deleteEntrant(Meet& meet, int index) {
  if (index < 0 || index >= meet.entrantCount()) return false;
  const auto at = static_cast<std::size_t>(index);
  // Order is not kept; at the last index the entrant is just freed by pop_back.
  meet.entrants[at] = std::move(meet.entrants.back());
  meet.entrants.pop_back();
  return true;
}

int findEntrantByBib(const Meet& meet, int bib, char sex, int skip, int first) {
  if (bib == 0) return -1;
  // A negative start is taken as 0; skip leaves out the entrant being edited.
  for (int i = std::max(first, 0); i < meet.entrantCount(); ++i) {
    if (i == skip) continue;
    const Entrant& entrant = meet.entrant(i);
    if (entrant.bib != bib) continue;
    // Sex matters only with bibs by sex, where a male and a female may both hold bib 7.
    if (meet.bibsBySex && entrant.sex != sex) continue;
    return i;
  }
  return -1;
}

void loadEventBibs(Meet& meet, int e) {
  // Without bibs by event the working bibs are left as they are.
  if (!meet.bibsByEvent || e < 0 || e >= kMaxEvents) return;
  for (auto& entrant : meet.entrants) entrant->bib = entrant->eventBib[e];
}

void storeEventBibs(Meet& meet, int e) {
  // Unlike loading, this writes even without bibs by event; the bound is the kMaxEvents slots, not
  // eventCount.
  if (e < 0 || e >= kMaxEvents) return;
  for (auto& entrant : meet.entrants) entrant->eventBib[e] = entrant->bib;
}

void setBib(ProgramContext& ctx, Entrant& entrant, int bib) {
  // Warns only when a held bib becomes 0; setting 0 on an entrant without a bib is silent.
  if (bib == 0 && entrant.bib != 0)
    ctx.say(ModelMsg::ZeroBibWarning, Buttons::Ok, Icon::Information);
  entrant.bib = bib;
}

void selectEvent(Meet& meet, int e) {
  // The bound is the slot count, so an event slot not in use can also be selected.
  if (e < 0 || e >= kMaxEvents) return;
  const Event& event = meet.events[e];
  meet.selection.event = e;
  meet.selection.ruleSet = event.ruleSet;
  meet.selection.judgeCount = event.judgeCount;
  meet.selection.splitJudges = event.splitJudges;
  loadEventBibs(meet, e);
}

// --- name lists -----------------------------------------------------------------

namespace {
void addFront(std::vector<std::string>& list, const std::string& item) {
  // Empty items and duplicates are ignored; new items go first, so the list reads newest first.
  if (item.empty() || std::find(list.begin(), list.end(), item) != list.end()) return;
  list.insert(list.begin(), item);
}
}  // namespace

void addLocation(Meet& meet, const std::string& location) { addFront(meet.locationList, location); }

void addOfficial(Meet& meet, const std::string& name) { addFront(meet.officialsList, name); }

}  // namespace velmora
