#pragma once
// What the scorer types for a mogul run's air and time: the air judges' jump
// marks, the agreement between marks and jump codes, and the pace time from
// the pacesetters' runs.

#include <array>
#include <string>
#include <string_view>

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

struct JumpMarks {
  int mark1 = 0;  // tenths, 0..100
  int mark2 = 0;
  int state = 0;  // 1 valid, 0 empty (or cleared), -1 refused
};

// One air judge's marks as typed: "14/23" (one mark at Rocky meets). Points
// are dropped (with a once-per-run note); a mark above 100 or a third mark is
// refused with a message.
JumpMarks ParseJumpMarks(ProgramContext& ctx, std::string_view text);

// The field text of the marks: "%i/%i", or "%i" at a Rocky meet.
std::string FormatJumpMarks(const Meet& meet, int mark1, int mark2);

// Whether a mogul run's jump records agree with its jump codes ("DTS/3p"):
// every marked jump needs its code, and with two air judges both mark it or
// neither does; Rocky meets score one jump. A disagreement is shown (one
// message) and the run cannot be accepted.
bool CheckJumps(ProgramContext& ctx, const Meet& meet, int airJudges,
                const std::array<int, 4>& record1, const std::array<int, 4>& record2,
                std::string_view jumpCodes);

struct PacesetterPace {
  double pace = -1;     // -1 when no pace could be calculated
  std::string tabText;  // "(23.10 + 24.02) / 2 = 23.56" for the Stats tab
};

// The pace of one sex from the first run of the three best skiers of the first
// event of the qualifier chain, ranked on the judges' points alone. Only with
// the override on. The result becomes the event's typed pace for that sex.
PacesetterPace PaceFromPacesetters(ProgramContext& ctx, Meet& meet, int e, char sex,
                                   bool overrideOn);

}  // namespace velmora
