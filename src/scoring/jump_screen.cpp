/*
 * Handles the jump fields of the aerial and mogul score screens when they are left. Each typed
 * code is canonicalized, its DD is computed through ComputeDD, and display strings are built from
 * ctx text templates. Questions go through ctx.say, and a Yes answer sets backToField. Each entry
 * point first checks the event index with checkEvent and returns an empty result when that check
 * fails.
 */
#include "scoring/jump_screen.h"

#include "core/context.h"
#include "core/text_format.h"
#include "model/jump_names.h"
#include "model/meet.h"
#include "scoring/jump_canonical.h"
#include "scoring/jump_dd.h"
#include "scoring/jump_same.h"
#include "scoring/moguls.h"
#include "scoring/scoring_messages.h"

namespace velmora {
namespace {

inline constexpr std::string_view kUnitJumpScreen = "JumpScreen";

// The canonical form always drops blanks and outer slashes; only a change
// beyond that is worth a note.
std::string changedNote(const ProgramContext& ctx, std::string_view typed,
                        const std::string& canonical) {
  // If typed is " bLF " and the canonical code is "bLF", no note is made.
  if (withoutBlanksAndSlashes(typed) == canonical) return {};
  return formatRuntime(ctx.text(ScoringMsg::JumpChangedFrom), std::string(typed).c_str());
}

// The two jumps of a mogul field: before and after the first "/".
std::array<std::string_view, 2> splitJumps(std::string_view codes) {
  // Only the text between the first and second slash is the second jump, so "DTS/3p/x" gives "DTS"
  // and "3p". With no slash the second code is empty, which ComputeDD treats as no jump.
  const std::size_t slash = codes.find('/');
  if (slash == std::string_view::npos) return {codes, {}};
  return {codes.substr(0, slash), firstJump(codes.substr(slash + 1))};
}

}  // namespace

AerialJumpField LeaveAerialJumpField(ProgramContext& ctx, Meet& meet, int e, int r,
                                     const Entrant& entrant, std::string_view typed) {
  AerialJumpField out;
  if (!checkEvent(ctx, meet, e, kUnitJumpScreen, __LINE__)) return out;
  const Event& event = meet.events[static_cast<std::size_t>(e)];
  const JumpModes modes = jumpModesFor(meet, event);

  const std::string tidy = withoutBlanksAndSlashes(typed);
  // Markers skip canonicalization and are stored as tidied, so changedNote finds them equal and
  // leaves the note empty.
  const bool marker = tidy == "-dns" || tidy == "-rns";
  out.code = marker ? tidy : CanonicalJumpCode(typed, modes, entrant.sex);
  out.changedNote = changedNote(ctx, typed, out.code);

  DDResult result;
  if (!out.code.empty()) {
    // Only a positive index gets a DD, so markers and codes without an index keep DD 0 and show no
    // error box.
    out.jumpIndex = JumpNameIndex(meet, out.code);
    // The DD of the entry as stored, so the screen shows what the run will score.
    if (out.jumpIndex > 0) result = ComputeDD(ctx, jumpNameAt(meet, out.jumpIndex), modes, 'M');
  }
  out.dd = result.dd;
  out.ddText = formatRuntime(ctx.text(ScoringMsg::AerialDdText), out.dd / 1000.0);
  out.analysisLine = formatRuntime(ctx.text(ScoringMsg::AerialJumpAnalysis), out.code.c_str(),
                                   out.dd / 1000.0, result.analysis.c_str());

  // Every other run of the event is scanned, and the first repeat found asks the only question, so
  // later repeats go unreported.
  if (event.discipline == Discipline::Knockout || out.code.empty()) return out;
  for (int k = 0; k < runsAllowed(meet, e); ++k) {
    if (k == r) continue;
    const RunScore* other = findRunScore(entrant, e, k);
    if (other == nullptr || !SameJump(out.code, other->jumpCode, meet.meetType)) continue;
    const std::string question =
        formatRuntime(ctx.text(ScoringMsg::SameJumpAsRun), k + 1, other->jumpCode.c_str());
    out.backToField = ctx.say(question, Buttons::YesNo, Icon::Question) == Answer::Yes;
    break;
  }
  return out;
}

MogulJumpsField LeaveMogulJumpsField(ProgramContext& ctx, const Meet& meet, int e, char sex,
                                     std::string_view typed) {
  MogulJumpsField out;
  if (!checkEvent(ctx, meet, e, kUnitJumpScreen, __LINE__)) return out;
  const JumpModes modes = jumpModesFor(meet, meet.events[static_cast<std::size_t>(e)]);
  const bool rocky = meet.meetType == MeetType::Rocky;

  out.code = CanonicalJumpCode(typed, modes, sex);
  out.changedNote = changedNote(ctx, typed, out.code);
  const auto [code1, code2] = splitJumps(out.code);
  // An empty code counts as no jump, and ComputeDD gives it DD 0 without failing.
  out.jumpCount = (code1.empty() ? 0 : 1) + (code2.empty() ? 0 : 1);

  // One error box at a time: the second code is checked silently after a
  // failing first one.
  const DDResult first = ComputeDD(ctx, code1, modes, sex);
  DDOptions secondOptions;
  secondOptions.silent = first.failed();
  const DDResult second = ComputeDD(ctx, code2, modes, sex, secondOptions);
  out.dd1 = first.dd;
  out.dd2 = second.dd;
  // A failure sends the scorer back without the same-jumps question or the hint, because both are
  // guarded by backToField.
  out.backToField = first.failed() || second.failed();

  if (!out.backToField && out.jumpCount == 2 && SameJump(code1, code2, meet.meetType)) {
    out.backToField =
        ctx.say(ScoringMsg::SameMogulJumps, Buttons::YesNo, Icon::Question) == Answer::Yes;
  }
  if (!out.backToField && out.jumpCount == 1 && !rocky && !ctx.hints.singleMogulJump) {
    // The flag is set before the box is shown, so the hint does not come back while the flag stays
    // set.
    ctx.hints.singleMogulJump = true;
    ctx.say(ScoringMsg::SingleMogulJump, Buttons::Ok, Icon::Information);
  }

  out.ddText =
      rocky ? formatRuntime(ctx.text(ScoringMsg::MogulDdSingle), out.dd1 / 1000.0)
            : formatRuntime(ctx.text(ScoringMsg::MogulDdPair), out.dd1 / 1000.0, out.dd2 / 1000.0);
  if (!code1.empty()) {
    out.analysis1 =
        formatRuntime(ctx.text(ScoringMsg::MogulJump1Analysis), std::string(code1).c_str(),
                      out.dd1 / 1000.0, first.analysis.c_str());
  }
  if (!code2.empty()) {
    out.analysis2 =
        formatRuntime(ctx.text(ScoringMsg::MogulJump2Analysis), std::string(code2).c_str(),
                      out.dd2 / 1000.0, second.analysis.c_str());
  }
  return out;
}

std::array<int, 2> MogulJumpDDs(ProgramContext& ctx, const Meet& meet, int e, char sex,
                                std::string_view codes) {
  if (!checkEvent(ctx, meet, e, kUnitJumpScreen, __LINE__)) return {0, 0};
  const JumpModes modes = jumpModesFor(meet, meet.events[static_cast<std::size_t>(e)]);
  const auto [code1, code2] = splitJumps(codes);
  // Neither call is silent, so two failing codes show two error boxes, and each failing code gives
  // 0.
  return {ComputeDD(ctx, code1, modes, sex).dd, ComputeDD(ctx, code2, modes, sex).dd};
}

std::string MogulPointsLine(const ProgramContext& ctx, int dd1, int dd2,
                            std::span<const std::array<int, 2>> airMarks, int firstJudgeNumber) {
  std::string line;
  // The number advances before the skip, so every judge keeps its screen number. With
  // firstJudgeNumber 3 and the middle of three judges blank, the line shows J-3 and J-5.
  int number = firstJudgeNumber;
  for (const auto& [mark1, mark2] : airMarks) {
    const int judge = number++;
    if (mark1 == 0 && mark2 == 0) continue;
    // A mark of zero or less earns that jump 0 points here, while AirJudgeValue receives both
    // marks as they are.
    const double points1 = mark1 > 0 ? JumpPoints(dd1, mark1) : 0.0;
    const double points2 = mark2 > 0 ? JumpPoints(dd2, mark2) : 0.0;
    const double value = AirJudgeValue({dd1, mark1, dd2, mark2});
    if (!line.empty()) line += "   ";
    line +=
        formatRuntime(ctx.text(ScoringMsg::MogulJudgeAirPoints), judge, points1, points2, value);
  }
  return line;
}

}  // namespace velmora
