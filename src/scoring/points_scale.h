#pragma once
// Points-scale events (AcroSki, BigAir, Halfpipe, Features): run points from
// the panel total, feature marks, and the change between the 10-point added
// and the 100-point averaged halfpipe scales.

#include <array>
#include <cstdint>
#include <optional>

#include "core/messages.h"
#include "model/meet_records.h"
#include "scoring/scoring_messages.h"

namespace velmora {

class ProgramContext;

// Run points of a BigAir, Halfpipe or Features run from the panel total: with
// split judges (the 10-point added scale) the total itself; otherwise the mean
// per judge and feature, cut to tenths. -1 when the total is missing.
double PointsScaleRunPoints(const Event& event, double total);

// A Features judge's value: the sum of the judge's five feature marks.
double FeatureJudgeValue(const std::array<std::uint8_t, kMaxFeatures>& marks);

// The judge slot of a Features score-screen judge (0-based screen slot): the
// first five screen judges are slots 0..4; the sixth and seventh are the
// secondary slots with split judges, slots 5 and 6 without.
int FeatureJudgeSlot(const Event& event, int screenSlot);

// The note at the top of the score screen of a points-scale event.
ScoringMsg PointsScaleNote(const Event& event);

// Multiplies every positive judge value of every run of event e (up to
// runsAllowed, judges up to judgeCount) by the factor, then recomputes the
// event. Missing values and zeros stay.
void ScaleJudgeValues(ProgramContext& ctx, Meet& meet, int e, double factor);

// The options of Halfpipe event e are about to be applied with the 10-point
// scale switched on (toTenPoint) or off, with the discipline and judge count
// being applied. When the event has scores, asks whether to convert them: Yes
// converts, No keeps them, Cancel abandons the change (returns false). When
// the 10-point scale is applied, shows the scale warnings. Returns whether
// the options may be applied.
bool ChangeHalfpipeScale(ProgramContext& ctx, Meet& meet, int e, bool toTenPoint,
                         Discipline discipline, int judgeCount);

// Asks whether the scores of a halfpipe event changing to (or from) the
// 10-point scale are to be converted: the factor to multiply them by (1 keeps
// them), nothing when the change is cancelled.
std::optional<double> AskHalfpipeScaleFactor(ProgramContext& ctx, bool toTenPoint);

// The warnings shown when the 10-point scale is applied to an event of this
// discipline and judge count.
void WarnTenPointScale(ProgramContext& ctx, const Meet& meet, Discipline discipline,
                       int judgeCount);

}  // namespace velmora
