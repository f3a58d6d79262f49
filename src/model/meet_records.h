#pragma once
// The meet model: one competition in memory. Plain records with fixed
// capacities; events, runs and entrants are addressed by index. Text fields
// hold Windows-1252 bytes, exactly as the meet file does.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/event_types.h"
#include "model/meet_codes.h"
#include "model/run_status.h"

namespace velmora {

inline constexpr int kMaxEvents = 15;
inline constexpr int kMaxEntrants = 500;
inline constexpr int kRunSlots = 10;
inline constexpr int kMaxJudges = 7;
inline constexpr int kJudgeNameSlots = 15;
inline constexpr int kStatRows = 15;
inline constexpr int kCourseTexts = 10;
inline constexpr int kMaxFeatures = 5;
inline constexpr int kComponentSlots = 9;
inline constexpr int kLastBibs = 5;
inline constexpr int kMaxBib = 9999;

// Dual course of a run.
inline constexpr int kCourseNone = -1;
inline constexpr int kCourseRed = 0;
inline constexpr int kCourseBlue = 1;

// The record of an event's last random draw.
struct CRandStamp {
  int drawSeed = 0;
  std::int64_t drawTime = 0;
  bool operator==(const CRandStamp&) const = default;
};

// One statistics row printed with an event's results.
struct DiyRow {
  std::string name;
  std::string contents;
  bool left = false;
  double line = 0.0;  // orders the rows on the page; not stored
  bool operator==(const DiyRow&) const = default;
};

// The meet's table of aerial jump names; entry 0 is "()" and is never a jump.
struct JumpNameTable {
  static constexpr int kCapacity = 299;
  static constexpr std::size_t kMaxNameLength = 30;
  std::vector<std::string> names{"()"};
  bool operator==(const JumpNameTable&) const = default;
};

// A jump's index in the jump-name table is kept in a run value with this
// offset above the whole number, so the value never falls just below it.
inline constexpr double kJumpIndexOffset = 0.0001;

// One entrant's score record for one event and run.
struct RunScore {
  std::array<double, kMaxJudges> judge{-1, -1, -1, -1, -1, -1, -1};
  // The run value as the meet file keeps it; its meaning depends on the kind
  // of the event, and the accessors below say which meaning is read. Below 0:
  // not given.
  double runValue = -1;
  bool runValueGiven() const { return runValue >= 0; }
  // Moguls: the run time in seconds.
  double runTime() const { return runValue; }
  void setRunTime(double seconds) { runValue = seconds; }
  // Aerials-like runs: the index of jumpCode in the meet's jump-name table; 0
  // when the run holds no jump of the table. Setting a negative index ("-dns"
  // and "-rns" give -1 and -2) leaves the run value not given.
  int jumpIndex() const {
    return runValue >= 1 && runValue < JumpNameTable::kCapacity + 1 ? static_cast<int>(runValue)
                                                                    : 0;
  }
  void setJumpIndex(int index) { runValue = index + kJumpIndexOffset; }
  // Results of the scoring arithmetic, recomputed and never read from a file.
  double totalPoints = -1;
  double primaryPoints = -1;
  double secondaryPoints = -1;
  double extraPoints = -1;
  double runPoints = -1;
  double trimmedPrimary = -1;
  std::array<double, kComponentSlots> componentValues{-1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<int, kComponentSlots> droppedHigh{-1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<int, kComponentSlots> droppedLow{-1, -1, -1, -1, -1, -1, -1, -1, -1};

  RunStatus status = RunStatus::Ok;
  int runOrder = 0;
  int course = kCourseNone;
  std::string jumpCode;
  // Moguls jump record per air judge: DD 1 (thousandths), mark 1 (tenths),
  // DD 2, mark 2.
  std::array<int, 4> airStats1{};
  std::array<int, 4> airStats2{};
  // Feature marks of a Features run, per judge, 0..100 each.
  std::array<std::array<std::uint8_t, kMaxFeatures>, kMaxJudges> features{};
  // A judge value typed as a formula: the normalized formula, and the formula
  // with every parenthesized group replaced by its value.
  std::array<std::string, kMaxJudges> typedText;
  std::array<std::string, kMaxJudges> typedTextNormal;
  // The run's results went to paper in a "Changes only?" print; storing the
  // run's scores clears it. Held while the program runs, never in the file.
  bool printed = false;

  bool operator==(const RunScore&) const = default;
};

// An entrant's score records by event and run, each created on first use.
// Copies are deep: a copied entrant (the undo record of the entrants screen)
// owns records of its own, and a slot without a record stays without one.
class ScoreGrid {
 public:
  ScoreGrid() = default;
  ScoreGrid(const ScoreGrid& other);
  ScoreGrid& operator=(const ScoreGrid& other);
  ScoreGrid(ScoreGrid&&) noexcept = default;
  ScoreGrid& operator=(ScoreGrid&&) noexcept = default;
  ~ScoreGrid() = default;
  // Equal when the same slots hold records and those records are equal.
  bool operator==(const ScoreGrid& other) const;

  static constexpr bool contains(int e, int r) {
    return e >= 0 && e < kMaxEvents && r >= 0 && r < kRunSlots;
  }
  // The record of event e and run r; null when none was created or the slot
  // is outside the grid.
  const RunScore* find(int e, int r) const { return contains(e, r) ? slots_[e][r].get() : nullptr; }
  RunScore* find(int e, int r) { return contains(e, r) ? slots_[e][r].get() : nullptr; }
  // Calls visit(r, record) for runs 0..count-1 of event e, the record null
  // where none was created; runs and events outside the grid are not visited.
  template <typename Visit>
  void forEachRun(int e, int count, Visit&& visit) const {
    if (e < 0 || e >= kMaxEvents) return;
    const auto& runs = slots_[static_cast<std::size_t>(e)];
    const int n = count < kRunSlots ? count : kRunSlots;
    for (int r = 0; r < n; ++r) visit(r, static_cast<const RunScore*>(runs[r].get()));
  }
  // The record of a slot inside the grid, created when missing.
  RunScore& create(int e, int r);
  // Takes the record of a slot away; the slot is then without one.
  void remove(int e, int r) {
    if (contains(e, r)) slots_[e][r].reset();
  }
  // A fresh record that belongs to no slot, for an access outside the grid:
  // whatever is written to it is lost.
  RunScore& stray();

 private:
  std::array<std::array<std::unique_ptr<RunScore>, kRunSlots>, kMaxEvents> slots_;
  std::unique_ptr<RunScore> stray_;
};

struct Event {
  RuleSet ruleSet = RuleSet::Aerials;
  Discipline discipline = Discipline::Aerials;
  int judgeCount = 3;
  int featureCount = 1;
  int lastRunScored = -1;
  int qualifierEvent = -1;
  std::array<int, 3> dates{};  // month, day, year
  ElimMode elimMode = ElimMode::GreatestRunWins;
  bool usesHeats = false;
  bool hasTypedScores = false;
  bool hasDeductions = false;
  bool inCombined = true;
  // Events sharing a group letter count only the higher score in the
  // combined; 0 = no group. Kept in memory only.
  char combinedGroup = 0;
  bool splitJudges = false;
  bool dualHundred = false;
  int runoffFemale = 8;
  int runoffMale = 8;
  double paceTimeMale = 5.0;
  double paceTimeFemale = 5.0;
  std::array<std::string, kJudgeNameSlots> judgeNames;
  std::array<std::string, kCourseTexts> homologation;
  std::array<DiyRow, kStatRows> diyRows;
  std::string title;
  std::string code;
  std::string userEvent;
  std::string tdNumber;
  std::string tdNation;
  CRandStamp drawStamp;
  std::string eventIdFemale;
  std::string eventIdMale;
  std::string codexFemale;
  std::string codexMale;
  int watchFemale = 0;
  int watchMale = 0;
  int fspFemale = 100;
  int fspMale = 100;
  bool paceTimeFemaleAuto = true;
  bool paceTimeMaleAuto = true;
  // Run-order type per run, stored as type + 1; 0 = none.
  std::array<int, kRunSlots> orderType{};
  bool scoredFemale = false;
  bool scoredMale = false;
  bool scored = false;
  int heatsFemale = 2;
  int heatsMale = 2;

  // Working value, never stored: the longest mogul jump-code text seen when the
  // event was last scored, so reports can size the jumps column.
  int longestJumpCode = 0;

  bool operator==(const Event&) const = default;
};

// Copies of an entrant are whole, score records included: every field copies
// itself, so the undo record of the entrants screen keeps every field.
struct Entrant {
  // Score records by event and run, created on first access (runScore).
  ScoreGrid runs;
  std::string name;
  std::string location;
  std::string group = "?";
  std::string group2;
  std::string nationalId;
  std::string fisCode;
  std::string nameKey;
  std::string nation = "USA";
  int bib = 0;
  int totalCost = 0;
  int totalPaid = 0;
  int birthYear = 0;
  int birthMonth = 0;
  bool hasAlternates = false;
  char sex = '?';
  double combinedTotal = 0.0;

  std::array<double, kMaxEvents> eventScore{};
  // Points per event of the last combined computation (counting events).
  std::array<double, kMaxEvents> combinedPoints{};
  std::array<double, kMaxEvents> eventScore2{};
  std::array<int, kMaxEvents> alternate{};
  std::array<int, kMaxEvents> seed{};
  std::array<int, kMaxEvents> lastRun{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<int, kMaxEvents> eventBib{};
  std::array<bool, kMaxEvents> entered{};
  std::array<bool, kMaxEvents> disqualified{};
  std::array<bool, kMaxEvents> noShow{};
  std::array<std::string, kMaxEvents> dsqReason;

  // Working values of the ranking; never stored in the file.
  std::array<double, kMaxEvents> bestRunValue{};
  std::array<int, kMaxEvents> bestRunIndex{};
  std::array<int, kMaxEvents> secondRunIndex{};
  std::array<int, kMaxEvents> eventRank{};
  std::array<std::array<char, 3>, kMaxEvents> phaseCode{};
  int tieKey = 0;
  int place = 0;
  // The entrant takes part in the combined ranking (written by the combined
  // computation; places of the combined skip entrants without it).
  bool combinedEligible = true;

  // Working values of run-order draws and dual seeding; never stored. The
  // draw key is the random (or position-derived) key of the last draw; the
  // group key its two grouping characters (class or heat letter, then the
  // sex letter or a blank); the seed key orders dual seeds.
  int drawKey = 0;
  std::array<char, 2> groupKey{' ', ' '};
  double seedKey = 0.0;
  // The event's points count in the combined total.
  std::array<bool, kMaxEvents> countsInCombined{};

  bool operator==(const Entrant&) const = default;
};

// Which event and run the screens work on, with copies of the event's panel.
struct Selection {
  int event = 0;
  int run = 0;
  RuleSet ruleSet = RuleSet::Aerials;
  int judgeCount = 3;
  bool splitJudges = false;

  bool operator==(const Selection&) const = default;
};

// The age-class table chosen by the last age classification; reports print
// its labels.
enum class ClassTable : int { National, Canadian, CanadaJuniors, Australia, AustraliaCup };

// The meet's entrants in registration order. Two lists are equal when their
// entrants are, one by one.
struct EntrantList : std::vector<std::unique_ptr<Entrant>> {
  bool operator==(const EntrantList& other) const;
};

struct Meet {
  std::string title;
  std::string location;
  int meetCode = 0;
  MeetType meetType = MeetType::Ussa;
  int meetLevel = 0;
  bool isFisMeet = false;
  bool isSkateboard = false;
  int currentEvent = 0;
  int currentRun = 0;
  bool logos = true;
  bool bibsBySex = false;
  bool bibsByEvent = false;
  double manualFactor = 0.0;
  int randSeed = 0;
  int mogAirIn = 2;
  int dualRange = 5;
  std::string logoLeft;
  std::string logoRight;
  std::string logoBottom;
  int scaleLeft = 100;
  int scaleRight = 100;
  int scaleBottom = 100;
  std::array<int, kLastBibs> lastBib{-1, -1, -1, -1, -1};
  std::array<int, kMaxEvents> eventCost{};
  int nextBib = 300;
  int fileVersion = 0;
  int fileYear = 0;
  bool anyAlternates = false;

  std::array<Event, kMaxEvents> events;
  int eventCount = 0;
  EntrantList entrants;

  Selection selection;
  // Distinct entrant locations and official names, newest first.
  std::vector<std::string> locationList{"?"};
  std::vector<std::string> officialsList;
  JumpNameTable jumpNames;
  ClassTable currentClassTable = ClassTable::National;
  // The combined selection left some event with a group letter. Never
  // stored: a new or opened meet starts without groups.
  bool combinedGroupsInUse = false;

  int entrantCount() const { return static_cast<int>(entrants.size()); }
  Entrant& entrant(int index) { return *entrants[static_cast<std::size_t>(index)]; }
  const Entrant& entrant(int index) const { return *entrants[static_cast<std::size_t>(index)]; }

  // Field by field, entrants and their score records included: what a
  // round trip through the file must keep.
  bool operator==(const Meet&) const = default;
};

}  // namespace velmora
