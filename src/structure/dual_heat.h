#pragma once
// Entering a dual heat: the two-at-a-time heat screen as functions. The
// screen opens a form for the picked skier (Competitor1) and its opponent
// (Competitor2), edits it, and hands it to acceptDualHeat on OK until the
// heat is stored or abandoned.

#include <array>
#include <functional>
#include <string>

#include "core/context.h"
#include "model/meet_records.h"

namespace velmora {

struct DualHeatSide {
  int entrant = -1;
  // Whole-number judge fields; -1 = not given.
  std::array<int, kMaxJudges> judges{-1, -1, -1, -1, -1, -1, -1};
  RunStatus status = RunStatus::Ok;
  std::string dsqReason;
  // As the screen opened, put back by Cancel and by an abandoned heat.
  bool noShowBefore = false;
  bool disqualifiedBefore = false;
  RunStatus statusBefore = RunStatus::Ok;
};

struct DualHeatForm {
  int e = 0;
  int r = 0;
  std::array<DualHeatSide, 2> side;  // Competitor1, Competitor2
  // Competitor1 is on the blue course; as the screen opened, and now.
  bool firstOnBlueAtOpening = true;
  bool firstOnBlue = true;
  // "Velmora automatically fills in other competitor".
  bool autofill = true;
};

enum class HeatOpening { Opened, NoOpponent, NotEligible };

// Opens the heat of the picked skier in run r of event e ("Not eligible to
// run in this round" when it holds no position or the round is past the
// bracket).
HeatOpening openDualHeat(ProgramContext& ctx, const Meet& meet, int e, int r, int entrantIndex,
                         DualHeatForm& form);

struct DualHeatSums {
  std::array<int, kMaxJudges> row{};
  int left = 0;
  int right = 0;
  int grand = 0;
};
// The screen's sums; a negative value counts 0.
DualHeatSums dualHeatSums(const DualHeatForm& form, int judgeCount);

// Leaving judge field j (0-based) of a side with value v: false after "Score
// outside range" (the field takes the focus back); with autofill the other
// side's field of the judge becomes the range less v.
bool leaveJudgeField(ProgramContext& ctx, const Meet& meet, DualHeatForm& form, int side, int j,
                     int value);

// "Clear": after OK every judge field is -1, both statuses OK and the
// courses as they opened.
void clearDualHeat(ProgramContext& ctx, DualHeatForm& form);

enum class HeatAcceptance { Stored, Reopen, Abandoned };

// OK of the screen: the statuses of the round, the elimination questions
// and flags, the judge checks, the sum, tie and zero questions, then the
// heat stored whole. Reopen leaves the form as entered.
HeatAcceptance acceptDualHeat(ProgramContext& ctx, Meet& meet, DualHeatForm& form);

// Cancel: the flags and statuses as the screen opened them.
void cancelDualHeat(Meet& meet, const DualHeatForm& form);

// --- picking a skier on the score list ------------------------------------------

enum class DualEntryScreen { None, Heat, SingleSkier, Knockout };

struct DualPick {
  DualEntryScreen screen = DualEntryScreen::None;
  // The run the heat opens in (the current run after any change).
  int run = 0;
};

// Which heat the picked skier's entry opens, asking to change the round when
// the skier's latest heat is in another one; `singleEntry` is the meet option
// "Old dual single entry".
DualPick pickDualSkier(ProgramContext& ctx, Meet& meet, int e, int currentRun, int entrantIndex,
                       bool singleEntry);

// A dual aerials knockout skier's run on the single-skier screen: the event
// counts as Aerials while `screen` runs; then its rule set is put back and the
// run computed again. Returns what the screen returned.
bool enterKnockoutRun(ProgramContext& ctx, Meet& meet, int e, int r, int entrantIndex,
                      const std::function<bool()>& screen);

// After the single-skier entry stored a heat: a DNF against an opponent
// without points gives the opponent the heat (all judges 0); a heat of the
// last round places the finalists. The changed course is stored for both.
void finishSingleSkierHeat(ProgramContext& ctx, Meet& meet, int e, int r, int entrantIndex,
                           bool courseChanged, bool onBlue);

}  // namespace velmora
