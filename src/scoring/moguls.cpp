/*
 * Computes the numbers of a mogul run: air judges' jump values, time points against the pace time,
 * hand-timed run times and pace times from a course length. MogulRunPoints brings them together by
 * deciding from the meet, the sex and the pace whether time points count. All results are cut with
 * the panel's helpers rather than rounded.
 */
#include "scoring/moguls.h"

#include <algorithm>
#include <cmath>

#include "core/context.h"
#include "core/decimal_text.h"
#include "core/text_format.h"
#include "model/meet_codes.h"
#include "scoring/panel.h"
#include "scoring/scoring_messages.h"

namespace velmora {

double JumpPoints(int dd, int mark) {
  // dd is in thousandths and mark in tenths, so dd / 10000 x mark is the product in points.
  // Example: DD 530 and mark 75 give 3.975, which is cut to 3.97.
  const double points = cutJumpHundredths(dd / 10000.0 * mark);
  return std::min(points, 10.0);
}

double AirJudgeValue(const std::array<int, 4>& record) {
  const auto [dd1, mark1, dd2, mark2] = record;
  if (dd1 < 0 || mark1 < 0 || dd2 < 0 || mark2 < 0) return -1;
  double value = 0;
  // A first jump with either a DD or a mark needs a mark of 1 to 100. A second jump without a
  // first makes the record invalid. A second DD with mark 0 adds nothing.
  if (dd1 != 0 || mark1 != 0) {
    if (mark1 < 1 || mark1 > 100) return -1;
    value = JumpPoints(dd1, mark1);
  } else if (dd2 != 0 || mark2 != 0) {
    return -1;
  }
  if (mark2 >= 1 && mark2 <= 100) value += JumpPoints(dd2, mark2);
  return value;
}

void SetMogulAirJudgeValues(const Event& event, RunScore& run) {
  const PanelCounts panel = panelCounts(event.judgeCount, event.splitJudges);
  // The air judges sit right after the primary judges. Example: seven split judges give 5 primary,
  // so the two records go to slots 5 and 6.
  if (panel.secondary >= 1) run.judge[panel.primary] = AirJudgeValue(run.airStats1);
  if (panel.secondary >= 2) run.judge[panel.primary + 1] = AirJudgeValue(run.airStats2);
}

double mogulPace(const Event& event, char sex) {
  return sex == 'M' ? event.paceTimeMale : event.paceTimeFemale;
}

bool MogulPaceUsable(const Meet& meet, const Event& event, char sex) {
  return mogulPace(event, sex) >= 10 || meet.meetType == MeetType::Rocky;
}

namespace {
constexpr double kNoTimeSeconds = 990;
}  // namespace

double comparedRunTime(double time) { return time > 0 ? time : kNoTimeSeconds; }

double TimePoints(double time, double pace) {
  if (time == 0) time = kNoTimeSeconds;
  // Example: pace 25 s and time 23.4 s give 48 - 29.952 = 18.048, which is cut to 18.04.
  const double t = std::clamp(48 - time * 32 / pace, 0.0, 20.0);
  return cutHundredths(t);
}

MogulPoints MogulRunPoints(const Meet& meet, const Event& event, char sex, double runTime,
                           double total) {
  // The checks run in this order: a negative total gives -1, an unknown sex gives 0, an unusable
  // pace gives the judges' total alone, and a negative time gives 0.
  if (total < 0) return {-1, 0};
  if (sex != 'M' && sex != 'F') return {0, 0};
  if (!MogulPaceUsable(meet, event, sex)) return {cutHundredths(total), 0};
  if (runTime < 0) return {0, 0};
  const double timePoints = TimePoints(runTime, mogulPace(event, sex));
  return {timePoints + cutHundredths(total), timePoints};
}

double ManualTime(double h1, double h2, double factor) {
  // Example: h1 23.41 and h2 0.47 make h2 23.47. Their mean 23.44 plus a factor of 0.05 gives
  // 23.49. When one time is 0, the other is used alone.
  if (h2 > 0 && h2 < 1) h2 += std::floor(h1);
  double average;
  if (h2 == 0) {
    average = h1;
  } else if (h1 == 0) {
    average = h2;
  } else {
    average = (h1 + h2) / 2;
  }
  return cutHundredths(factor + average);
}

bool PaceFromCourseLength(ProgramContext& ctx, Meet& meet, int e, std::string_view lengthText) {
  const double length = parseDouble(lengthText);
  if (length < 100 || length > 300) {
    ctx.say(ScoringMsg::IllegalCourseLength, Buttons::Ok, Icon::Warning);
    return false;
  }
  double menSpeed = 10.3;
  double womenSpeed = 8.8;
  if (meet.meetType == MeetType::Eqs) {
    menSpeed = 7.91;
    womenSpeed = 7.21;
  } else if (followsUsRules(meet)) {
    menSpeed = 9.7;
    womenSpeed = 8.2;
  }
  Event& event = meet.events[e];
  if (event.paceTimeMaleAuto) event.paceTimeMale = cutHundredths(length / menSpeed);
  if (event.paceTimeFemaleAuto) event.paceTimeFemale = cutHundredths(length / womenSpeed);
  return true;
}

std::string FormatMogulTime(double seconds) {
  if (seconds == 0) return std::string();
  if (seconds < 60) return formatPrintf("%5.2f", seconds);
  // Adding 40 turns 83.45 into " 123.45". Replacing its first two characters with "1:" gives
  // "1:23.45".
  std::string text = formatPrintf("%7.2f", seconds + 40);
  text.replace(0, 2, "1:");
  return text;
}

}  // namespace velmora
