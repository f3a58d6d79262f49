/*
 * Handles a judged event's point scale: run points from the judges' total, where secondary judges
 * sit on the screen, and the switch between halfpipe scales. ChangeHalfpipeScale asks for a factor
 * only when the event is already scored. ScaleJudgeValues then multiplies each positive judge
 * value and recomputes the event, and WarnTenPointScale shows the notes for the ten-point scale.
 */
#include "scoring/points_scale.h"

#include <algorithm>
#include <numeric>

#include "core/context.h"
#include "model/meet.h"
#include "model/meet_codes.h"
#include "scoring/panel.h"
#include "scoring/run_score.h"
#include "scoring/scoring_messages.h"

namespace velmora {

double PointsScaleRunPoints(const Event& event, double total) {
  if (total < 0) return -1;
  // With split judges the total stands; otherwise it is divided per judge and per feature.
  // Example: 243 from 3 judges gives 81.0, and 150 from 3 judges over 2 features gives 25.0.
  if (event.splitJudges) return total;
  const int judges = std::max(event.judgeCount, 1);
  const int features = event.ruleSet == RuleSet::Features ? std::max(event.featureCount, 1) : 1;
  return cutTenths(total / judges / features);
}

double FeatureJudgeValue(const std::array<std::uint8_t, kMaxFeatures>& marks) {
  return std::accumulate(marks.begin(), marks.end(), 0.0);
}

int FeatureJudgeSlot(const Event& event, int screenSlot) {
  if (screenSlot < 5) return screenSlot;
  if (!event.splitJudges) return screenSlot;
  // Screen slots from 5 on hold the secondary judges. Example: 5 split judges have 3 primary, so
  // screen slot 5 maps to judge 3.
  return panelCounts(event.judgeCount, true).primary + (screenSlot - 5);
}

ScoringMsg PointsScaleNote(const Event& event) {
  if (event.ruleSet == RuleSet::Features) {
    return event.featureCount > 1 ? ScoringMsg::NoteMultipleFeatures
                                  : ScoringMsg::NoteSetFeatureCount;
  }
  if (event.ruleSet == RuleSet::Halfpipe && !event.splitJudges)
    return ScoringMsg::NoteMaximumHundred;
  return ScoringMsg::NoteMaximumTen;
}

void ScaleJudgeValues(ProgramContext& ctx, Meet& meet, int e, double factor) {
  if (!checkEvent(ctx, meet, e, "PointsScale", __LINE__)) return;
  const int runs = runsAllowed(meet, e);
  const int judges = std::clamp(meet.events[e].judgeCount, 0, kMaxJudges);
  for (auto& entrant : meet.entrants) {
    for (int r = 0; r < runs; ++r) {
      RunScore* run = findRunScore(*entrant, e, r);
      if (!run) continue;
      for (int j = 0; j < judges; ++j) {
        // Zero and missing values stay as they are; only given marks are scaled.
        if (run->judge[j] <= 0) continue;
        run->judge[j] *= factor;
        // A typed formula no longer gives the mark, and the file would bring
        // the old value back from it.
        run->typedText[j].clear();
        run->typedTextNormal[j].clear();
      }
    }
  }
  RecomputeEvent(ctx, meet, e);
}

std::optional<double> AskHalfpipeScaleFactor(ProgramContext& ctx, bool toTenPoint) {
  const Answer answer =
      ctx.say(toTenPoint ? ScoringMsg::HalfpipeToTenPoint : ScoringMsg::HalfpipeFromTenPoint,
              Buttons::YesNoCancel, Icon::Question, Answer::Yes);
  // No keeps the values and changes only the scale (factor 1). Yes, the default, scales by 0.1 or
  // 10.
  if (answer == Answer::Cancel) return std::nullopt;
  if (answer == Answer::No) return 1.0;
  return toTenPoint ? 0.1 : 10.0;
}

void WarnTenPointScale(ProgramContext& ctx, const Meet& meet, Discipline discipline,
                       int judgeCount) {
  const bool wideScale = discipline == Discipline::Slopestyle || discipline == Discipline::BigAir;
  ctx.say(wideScale ? ScoringMsg::SplitJudgesWideScale : ScoringMsg::SplitJudgesTenScale,
          Buttons::Ok, Icon::Information);
  // The judge-count warning appears only under US rules, for a named discipline with fewer than 3
  // or more than 5 judges.
  if (discipline != Discipline::Other && (judgeCount < 3 || judgeCount > 5) &&
      followsUsRules(meet)) {
    ctx.say(ScoringMsg::TenPointJudgeCount, Buttons::Ok, Icon::Warning);
  }
}

bool ChangeHalfpipeScale(ProgramContext& ctx, Meet& meet, int e, bool toTenPoint,
                         Discipline discipline, int judgeCount) {
  if (!checkEvent(ctx, meet, e, "PointsScale", __LINE__)) return false;
  // An unscored event has no values to scale, so no question is asked. Cancel returns false before
  // anything changes.
  if (meet.events[e].scored) {
    const std::optional<double> factor = AskHalfpipeScaleFactor(ctx, toTenPoint);
    if (!factor) return false;
    if (*factor != 1) ScaleJudgeValues(ctx, meet, e, *factor);
  }
  if (toTenPoint) WarnTenPointScale(ctx, meet, discipline, judgeCount);
  return true;
}

}  // namespace velmora
