#pragma once
// The jump fields of the score screens. The screen hands over what was typed
// when the field is left and draws what comes back; the questions and notes
// are asked here, through the context.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

struct AerialJumpField {
  std::string code;          // canonical code, to put back in the field
  std::string changedNote;   // "Jump changed from '...'" when it was rewritten, else empty
  int jumpIndex = 0;         // jump-name table index; 0 no jump, -1 "-dns", -2 "-rns"
  int dd = 0;                // thousandths
  std::string ddText;        // "dd=%.3f"
  std::string analysisLine;  // "Jump: %s = %.3f = %s"
  bool backToField = false;  // the scorer answered Yes to a repeated jump
};

// Leaving the jump field of skier `entrant` in run r of event e: the code is
// canonicalized, entered in the meet's jump-name table and its DD computed (a
// failing code shows its error). Unless the event is a dual aerials knockout,
// a jump equal to the skier's jump in another run of the event asks "Same
// jump as Run %i (%s). Hit 'No' to force an entry."; Yes sends the scorer
// back to the field.
AerialJumpField LeaveAerialJumpField(ProgramContext& ctx, Meet& meet, int e, int r,
                                     const Entrant& entrant, std::string_view typed);

struct MogulJumpsField {
  std::string code;         // canonical "DTS/3p"
  std::string changedNote;  // "Jump changed from '...'" or empty
  int jumpCount = 0;        // codes in the field: 0, 1 or 2
  int dd1 = 0;              // thousandths
  int dd2 = 0;
  std::string ddText;        // "DD = %.3f / %.3f", "DD = %.3f" at Rocky meets
  std::string analysis1;     // "Jump1: %s = %.2f = %s"; empty without a jump
  std::string analysis2;     // "Jump2: ..."; empty without a second jump
  bool backToField = false;  // a code failed, or Yes to "Same jumps"
};

// Leaving the jumps field of a mogul run: both codes are canonicalized and
// their DDs computed with the tables of the skier's sex. A failing code
// shows its error and sends the scorer back; two equal jumps ask "Same jumps
// (hit No to force an entry)."; a single jump gets a once-per-run hint that
// two jumps are written "DTS/3p" (not at Rocky meets, which score one jump).
MogulJumpsField LeaveMogulJumpsField(ProgramContext& ctx, const Meet& meet, int e, char sex,
                                     std::string_view typed);

// The DDs of a mogul run's codes with the tables of the skier's sex, each 0
// when missing or failing (failures are shown).
std::array<int, 2> MogulJumpDDs(ProgramContext& ctx, const Meet& meet, int e, char sex,
                                std::string_view codes);

// The points line under the air judges: per judge with marks (mark of jump
// 1, mark of jump 2, in tenths) "J-%i: %.2f + %.2f = %.2f", the judges'
// screen numbers starting at firstJudgeNumber, joined by blanks.
std::string MogulPointsLine(const ProgramContext& ctx, int dd1, int dd2,
                            std::span<const std::array<int, 2>> airMarks, int firstJudgeNumber);

}  // namespace velmora
