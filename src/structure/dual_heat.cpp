/*
 * Works the dual heat screen on a DualHeatForm. openDualHeat fills both sides from the stored run
 * scores and keeps their flags and statuses, the edit functions change only the form, and
 * acceptDualHeat checks the form in a fixed order before storeHeat writes it to the meet.
 * acceptDualHeat writes statuses and elimination flags before its last questions, so an abandoned
 * heat goes through cancelDualHeat to put back the kept values.
 */
#include "structure/dual_heat.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/text_format.h"
#include "model/meet.h"
#include "scoring/dual_entry.h"
#include "scoring/duals.h"
#include "scoring/run_score.h"
#include "scoring/scoring_messages.h"
#include "structure/bracket.h"

namespace velmora {
namespace {

// Lowest judge value accepted, both when a field is left and when the heat is accepted; the
// highest is the meet's dualRange.
constexpr int kLowestJudgeValue = -4;

int judgeCountOf(const Meet& meet, int e) {
  return std::clamp(meet.events[static_cast<std::size_t>(e)].judgeCount, 1, kMaxJudges);
}

// Clamping before the cast keeps the int conversion in range, and the cast drops the fraction
// toward zero: 3.7 gives 3 and -2.5 gives -2.
int wholeValue(double value) { return static_cast<int>(std::clamp(value, -1e6, 1e6)); }

bool okToGoOn(ProgramContext& ctx, ScoringMsg question) {
  return ctx.say(question, Buttons::OkCancel, Icon::Question) == Answer::Ok;
}

// Yes, No or Cancel to a warning question.
Answer ask(ProgramContext& ctx, const std::string& question) {
  return ctx.say(question, Buttons::YesNoCancel, Icon::Warning);
}

// Needed because acceptDualHeat may already have written statuses and elimination flags into the
// meet before the question that led here.
HeatAcceptance abandon(Meet& meet, const DualHeatForm& form) {
  cancelDualHeat(meet, form);
  return HeatAcceptance::Abandoned;
}

// The statuses a knockout round records, Competitor1 first; false after a
// Cancel.
bool settleRoundStatuses(ProgramContext& ctx, const Meet& meet, DualHeatForm& form) {
  // Each side whose status differs from what roundStatus gives for its first or later round costs
  // one question. A side changed before a later Cancel keeps its new status in the form.
  for (DualHeatSide& side : form.side) {
    const bool first = isFirstDualRound(meet, form.e, form.r, side.entrant);
    const RunStatus wanted = roundStatus(side.status, first);
    if (wanted == side.status) continue;
    if (!okToGoOn(ctx, first ? ScoringMsg::DualDnsToNoShow : ScoringMsg::DualNoShowToDns)) {
      return false;
    }
    side.status = wanted;
  }
  return true;
}

// DSQ and NoShow are the eliminating statuses. Each eliminated side gets its own question,
// Competitor1's first, and Cancel on either stops the accept.
bool confirmEliminations(ProgramContext& ctx, const DualHeatForm& form) {
  for (int s = 0; s < 2; ++s) {
    const RunStatus status = form.side[static_cast<std::size_t>(s)].status;
    if (status != RunStatus::Dsq && status != RunStatus::NoShow) continue;
    if (!okToGoOn(ctx, s == 0 ? ScoringMsg::DualEliminate1 : ScoringMsg::DualEliminate2)) {
      return false;
    }
  }
  return true;
}

// One warning per judge row with findings; true when any row warned.
bool judgeRowsWarn(ProgramContext& ctx, const Meet& meet, const DualHeatForm& form) {
  // Within a row the last finding wins. Competitor2's finding replaces Competitor1's, and for one
  // skier an out-of-range value replaces the no-show finding, so each row shows at most one
  // warning.
  bool warned = false;
  for (int j = 0; j < judgeCountOf(meet, form.e); ++j) {
    std::string finding;
    for (const DualHeatSide& side : form.side) {
      const Entrant& skier = meet.entrant(side.entrant);
      const int v = side.judges[static_cast<std::size_t>(j)];
      if (skier.noShow[static_cast<std::size_t>(form.e)] && v > 0) {
        finding = formatRuntime(ctx.text(ScoringMsg::DualJudgeNoShow), j + 1, skier.bib);
      }
      if (v > meet.dualRange || v < kLowestJudgeValue) {
        finding =
            formatRuntime(ctx.text(ScoringMsg::DualJudgeOutside), j + 1, meet.dualRange, skier.bib);
      }
    }
    if (finding.empty()) continue;
    ctx.say(finding, Buttons::Ok, Icon::Warning);
    warned = true;
  }
  return warned;
}

// Unlike dualHeatSums, negative values count as they are, so judges 2 and -2 sum to 0 and bring up
// the zero-scores question.
int plainSum(const DualHeatSide& side, int judgeCount) {
  int sum = 0;
  for (int j = 0; j < judgeCount; ++j) sum += side.judges[static_cast<std::size_t>(j)];
  return sum;
}

// Run scores are computed in a second pass, after both sides' judges are in place. Every judge
// slot of the run is copied and its typed texts are cleared.
void storeHeat(ProgramContext& ctx, Meet& meet, const DualHeatForm& form) {
  const int e = form.e;
  const int r = form.r;
  for (const DualHeatSide& side : form.side) {
    Entrant& skier = meet.entrant(side.entrant);
    RunScore& run = runScore(ctx, skier, e, r);
    markScored(meet, skier, e, r);
    for (std::size_t j = 0; j < run.judge.size(); ++j) {
      run.judge[j] = side.judges[j];
      run.typedText[j].clear();
      run.typedTextNormal[j].clear();
    }
    skier.dsqReason[static_cast<std::size_t>(e)] = side.dsqReason;
  }
  for (const DualHeatSide& side : form.side)
    ComputeRunScore(ctx, meet, meet.entrant(side.entrant), e, r);
  const Entrant& first = meet.entrant(form.side[0].entrant);
  const int rounds = DualRoundsFor(meet, e, inMenBracket(first));
  // The round count comes from Competitor1's bracket; a heat of the last round places the
  // finalists.
  if (r >= rounds - 1) PlaceFinalists(meet, e, inMenBracket(first));
  if (form.firstOnBlue != form.firstOnBlueAtOpening) {
    runScore(ctx, meet.entrant(form.side[0].entrant), e, r).course =
        form.firstOnBlue ? kCourseBlue : kCourseRed;
    runScore(ctx, meet.entrant(form.side[1].entrant), e, r).course =
        form.firstOnBlue ? kCourseRed : kCourseBlue;
  }
}

}  // namespace

HeatOpening openDualHeat(ProgramContext& ctx, const Meet& meet, int e, int r, int entrantIndex,
                         DualHeatForm& form) {
  const int opponent = DualOpponent(meet, e, r, entrantIndex);
  if (opponent < 0) return HeatOpening::NoOpponent;
  const Entrant& picked = meet.entrant(entrantIndex);
  if (BracketPosition(picked, e, r) == 0 || r >= DualRoundsFor(meet, e, inMenBracket(picked))) {
    ctx.say(ScoringMsg::DualNotEligible, Buttons::Ok, Icon::Warning);
    return HeatOpening::NotEligible;
  }
  form = DualHeatForm{};
  form.e = e;
  form.r = r;
  const std::array<int, 2> skiers{entrantIndex, opponent};
  for (std::size_t s = 0; s < 2; ++s) {
    DualHeatSide& side = form.side[s];
    const Entrant& skier = meet.entrant(skiers[s]);
    side.entrant = skiers[s];
    side.noShowBefore = skier.noShow[static_cast<std::size_t>(e)];
    side.disqualifiedBefore = skier.disqualified[static_cast<std::size_t>(e)];
    side.dsqReason = skier.dsqReason[static_cast<std::size_t>(e)];
    if (const RunScore* run = findRunScore(skier, e, r)) {
      for (std::size_t j = 0; j < side.judges.size(); ++j)
        side.judges[j] = wholeValue(run->judge[j]);
      side.statusBefore = run->status;
    }
    side.status = side.statusBefore;
  }
  const std::string label = HeatLabel(meet, picked, e, r);
  // Competitor1 starts on blue when the heat label's second-to-last character is 'b'. A label
  // shorter than two characters counts as red.
  form.firstOnBlueAtOpening = label.size() >= 2 && label[label.size() - 2] == 'b';
  form.firstOnBlue = form.firstOnBlueAtOpening;
  return HeatOpening::Opened;
}

// Example with two judges: left 3 and 4, right 2 and -1 give rows 5 and 4, left 7, right 2, grand
// 9. A judgeCount outside 0..kMaxJudges is clamped.
DualHeatSums dualHeatSums(const DualHeatForm& form, int judgeCount) {
  DualHeatSums sums;
  for (int j = 0; j < std::clamp(judgeCount, 0, kMaxJudges); ++j) {
    const auto slot = static_cast<std::size_t>(j);
    const int left = std::max(form.side[0].judges[slot], 0);
    const int right = std::max(form.side[1].judges[slot], 0);
    sums.row[slot] = left + right;
    sums.left += left;
    sums.right += right;
  }
  sums.grand = sums.left + sums.right;
  return sums;
}

bool leaveJudgeField(ProgramContext& ctx, const Meet& meet, DualHeatForm& form, int side, int j,
                     int value) {
  if (value > meet.dualRange || value < kLowestJudgeValue) {
    ctx.say(ScoringMsg::DualScoreOutsideRange, Buttons::Ok, Icon::Warning);
    return false;
  }
  const auto slot = static_cast<std::size_t>(j);
  form.side[static_cast<std::size_t>(side)].judges[slot] = value;
  // Only a value of 0 or more fills the other side. With dualRange 10, entering 3 sets the other
  // field to 7, so each row adds up to the range that acceptDualHeat expects in total.
  if (form.autofill && value >= 0) {
    form.side[static_cast<std::size_t>(1 - side)].judges[slot] = meet.dualRange - value;
  }
  return true;
}

// The default answer is Cancel. After OK the statuses become OK rather than those kept at opening,
// and dsqReason stays as typed.
void clearDualHeat(ProgramContext& ctx, DualHeatForm& form) {
  if (ctx.say(ScoringMsg::DualClearAll, Buttons::OkCancel, Icon::Question, Answer::Cancel) !=
      Answer::Ok) {
    return;
  }
  for (DualHeatSide& side : form.side) {
    side.judges.fill(-1);
    side.status = RunStatus::Ok;
  }
  form.firstOnBlue = form.firstOnBlueAtOpening;
}

HeatAcceptance acceptDualHeat(ProgramContext& ctx, Meet& meet, DualHeatForm& form) {
  const int judgeCount = judgeCountOf(meet, form.e);
  // When either side is not OK, every judge field of both sides becomes 0 before any question. The
  // fields stay 0 in the form if the heat is reopened.
  if (form.side[0].status != RunStatus::Ok || form.side[1].status != RunStatus::Ok) {
    for (DualHeatSide& side : form.side) {
      std::fill(side.judges.begin(), side.judges.begin() + judgeCount, 0);
    }
  }
  if (!settleRoundStatuses(ctx, meet, form)) return HeatAcceptance::Reopen;
  if (!confirmEliminations(ctx, form)) return HeatAcceptance::Reopen;
  // Statuses and then elimination flags reach the meet here, before the judge and sum checks. A
  // later Reopen leaves them written; abandon or cancelDualHeat puts them back.
  for (const DualHeatSide& side : form.side) {
    runScore(ctx, meet.entrant(side.entrant), form.e, form.r).status = side.status;
  }
  for (const DualHeatSide& side : form.side) {
    if (!SetEliminationFlags(meet, meet.entrant(side.entrant), form.e, form.r, side.status)) {
      ctx.say(ScoringMsg::DualNoShowWithScores, Buttons::Ok, Icon::Warning);
      return HeatAcceptance::Reopen;
    }
  }
  if (judgeRowsWarn(ctx, meet, form)) return HeatAcceptance::Reopen;
  if (form.side[0].status == RunStatus::Ok && form.side[1].status == RunStatus::Ok) {
    const DualHeatSums sums = dualHeatSums(form, judgeCount);
    // Each judge row is expected to add up to the range: 5 judges with range 10 expect 50. Yes
    // goes on, No reopens and Cancel abandons the heat.
    if (sums.grand != judgeCount * meet.dualRange) {
      const Answer answer =
          ask(ctx, formatRuntime(ctx.text(ScoringMsg::DualSumQuestion), sums.grand));
      if (answer == Answer::No) return HeatAcceptance::Reopen;
      if (answer != Answer::Yes) return abandon(meet, form);
    }
    if (sums.left == sums.right) {
      ctx.say(ScoringMsg::DualTied, Buttons::Ok, Icon::Warning);
      return HeatAcceptance::Reopen;
    }
    if (plainSum(form.side[0], judgeCount) == 0 || plainSum(form.side[1], judgeCount) == 0) {
      const Answer answer = ask(ctx, ctx.text(ScoringMsg::DualZeroScores));
      if (answer == Answer::No) return HeatAcceptance::Reopen;
      if (answer != Answer::Yes) return abandon(meet, form);
    }
  }
  storeHeat(ctx, meet, form);
  return HeatAcceptance::Stored;
}

// Only noShow, disqualified and the run status go back. Judge values and dsqReason stay as stored,
// and a missing run score is not created.
void cancelDualHeat(Meet& meet, const DualHeatForm& form) {
  for (const DualHeatSide& side : form.side) {
    Entrant& skier = meet.entrant(side.entrant);
    const auto slot = static_cast<std::size_t>(form.e);
    skier.noShow[slot] = side.noShowBefore;
    skier.disqualified[slot] = side.disqualifiedBefore;
    if (RunScore* run = findRunScore(skier, form.e, form.r)) run->status = side.statusBefore;
  }
}

DualPick pickDualSkier(ProgramContext& ctx, Meet& meet, int e, int currentRun, int entrantIndex,
                       bool singleEntry) {
  const Entrant& skier = meet.entrant(entrantIndex);
  const int rounds = DualRoundsFor(meet, e, inMenBracket(skier));
  // latest becomes the last round, searched downward and kept below kRunSlots, in which the skier
  // has an opponent; it stays -1 when there is none.
  int latest = -1;
  for (int r = std::min(rounds, kRunSlots) - 1; r >= 0 && latest < 0; --r) {
    if (DualOpponent(meet, e, r, entrantIndex) >= 0) latest = r;
  }
  DualPick pick{DualEntryScreen::None, currentRun};
  if (latest < 0) {
    ctx.say(ScoringMsg::DualNoCompetition, Buttons::Ok, Icon::Information);
    return pick;
  }
  bool open = true;
  // Trace: current run 1 and latest 2 ask about round 3 (latest + 1). Yes moves the pick to run 2
  // and opens only if the skier holds no position in run 1; No opens run 1, because latest is
  // ahead.
  if (latest != currentRun) {
    const bool heldPosition = BracketPosition(skier, e, currentRun) > 0;
    const ScoringMsg question = latest > currentRun ? ScoringMsg::DualHasScoresChange
                                : heldPosition      ? ScoringMsg::DualNoCompetitorChange
                                                    : ScoringMsg::DualNotEligibleChange;
    if (ctx.say(formatRuntime(ctx.text(question), latest + 1), Buttons::YesNo, Icon::Question) ==
        Answer::Yes) {
      pick.run = latest;
      open = !heldPosition;
    } else {
      open = latest > currentRun;
    }
  }
  if (!open) return pick;
  if (meet.events[static_cast<std::size_t>(e)].discipline == Discipline::Knockout) {
    pick.screen = DualEntryScreen::Knockout;
  } else {
    pick.screen = singleEntry ? DualEntryScreen::SingleSkier : DualEntryScreen::Heat;
  }
  return pick;
}

bool enterKnockoutRun(ProgramContext& ctx, Meet& meet, int e, int r, int entrantIndex,
                      const std::function<bool()>& screen) {
  Event& event = meet.events[static_cast<std::size_t>(e)];
  // The rule set changes only while the screen runs and is put back before the run is computed
  // again, so the final computation uses the event's own rule set. The computation runs even when
  // the screen returned false.
  const RuleSet ruleSet = event.ruleSet;
  event.ruleSet = RuleSet::Aerials;
  const bool stored = screen();
  event.ruleSet = ruleSet;
  ComputeRunScore(ctx, meet, meet.entrant(entrantIndex), e, r);
  return stored;
}

void finishSingleSkierHeat(ProgramContext& ctx, Meet& meet, int e, int r, int entrantIndex,
                           bool courseChanged, bool onBlue) {
  Entrant& skier = meet.entrant(entrantIndex);
  const int opponentIndex = DualOpponent(meet, e, r, entrantIndex);
  if (opponentIndex >= 0) {
    Entrant& opponent = meet.entrant(opponentIndex);
    if (courseChanged) {
      runScore(ctx, skier, e, r).course = onBlue ? kCourseBlue : kCourseRed;
      runScore(ctx, opponent, e, r).course = onBlue ? kCourseRed : kCourseBlue;
    }
    const RunScore* run = findRunScore(skier, e, r);
    RunScore& other = runScore(ctx, opponent, e, r);
    // Applies only when the skier's run is DNF and the opponent's runPoints are below 0. The
    // opponent's first judgeCount judges then become 0 and its run is computed again.
    if (run && run->status == RunStatus::Dnf && other.runPoints < 0) {
      std::fill(other.judge.begin(), other.judge.begin() + judgeCountOf(meet, e), 0.0);
      markScored(meet, opponent, e, r);
      ComputeRunScore(ctx, meet, opponent, e, r);
    }
  }
  const int rounds = DualRoundsFor(meet, e, inMenBracket(skier));
  if (r >= rounds - 1) PlaceFinalists(meet, e, inMenBracket(skier));
}

}  // namespace velmora
