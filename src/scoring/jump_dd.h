#pragma once
// Degree of difficulty of jump codes.
//
// A jump is written as a short code ("bLF", "DTS", "3p"); its DD comes from
// tables of what each letter, and each number of inverts, uprights and half
// turns, is worth. DDs are whole thousandths (3150 is 3.150). A code that
// cannot be read gives 0 and one of the engine's error codes.

#include <cstddef>
#include <string>
#include <string_view>

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

// How an event reads its jump codes.
struct JumpModes {
  bool mogul = false;  // mogul tables (by sex); otherwise the aerial tables
  bool fis = false;    // FIS adjustments; aerials only
  MeetType meetType = MeetType::Ussa;
};

// Moguls read codes with the mogul tables; every other event (Aerials, a
// dual aerials knockout, and events that hold no jumps) with the aerial ones.
// FIS adjustments apply to aerial jumps at NorAm, Australian Continental Cup,
// World Cup, Canada FIS Series and Canadian-rule meets, except on table tops.
JumpModes jumpModesFor(const Meet& meet, const Event& event);

inline constexpr int kNoJumpError = -1;
inline constexpr int kJumpErrorCount = 17;

struct DDResult {
  int dd = 0;                 // thousandths; 0 when the code fails or is empty
  int error = kNoJumpError;   // 0..16 when the code fails
  std::size_t shownUpTo = 0;  // characters of the code written before " ? "
  // Every non-zero contribution, " %+.3f(%s)" for aerials and " %+.2f(%s)"
  // for moguls, with the value in units and its label.
  std::string analysis;

  bool failed() const { return error != kNoJumpError; }
};

// The first jump of a text: everything before the first "/".
std::string_view firstJump(std::string_view codes);

// The engine itself: reads one jump (up to "/" or the end) and never talks.
// 'F' reads the women's mogul tables, any other sex the men's. An empty code
// is no jump: DD 0 without error.
DDResult EvaluateJumpCode(std::string_view code, const JumpModes& modes, char sex);

// The text shown for a failed code: the error text + ":  " + the code up to
// the failing character + " ? " + the rest; while a whole event is
// recomputed, "\n   (" + skier and event + ")" follows.
std::string jumpErrorMessage(const ProgramContext& ctx, std::string_view code,
                             const DDResult& result, std::string_view whileRecomputing = {});

struct DDOptions {
  bool silent = false;                // no message for a failing code
  std::string_view whileRecomputing;  // "NAME,Given: Aerials" during a recompute
};

// EvaluateJumpCode, showing the error of a failing code in a plain box unless
// silent.
DDResult ComputeDD(ProgramContext& ctx, std::string_view code, const JumpModes& modes, char sex,
                   const DDOptions& options = {});

// The DD (thousandths) of the jump held at a jump-name index, in the modes of
// event e (men's tables). A failing code is reported and gives 0; while a whole
// event is recomputed `whileRecomputing` names the skier and event
// ("NAME,Given: Aerials") in the report.
int DDOfJumpIndex(ProgramContext& ctx, const Meet& meet, int e, int jumpIndex,
                  std::string_view whileRecomputing = {});

}  // namespace velmora
