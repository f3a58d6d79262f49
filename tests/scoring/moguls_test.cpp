/*
 * Exercises the mogul arithmetic and the panel helpers it rests on. It covers how a judge count
 * splits into turn and air judges, how marks are averaged or summed per rule set, and how values
 * are cut, not rounded, to hundredths or tenths. It also covers how an air judge's jump record
 * becomes points and how a time against the pace becomes time points and run points. The last
 * tests derive the pace from a course length per meet type and refuse course lengths that are no
 * number.
 */
#include "scoring/moguls.h"

#include <gtest/gtest.h>

#include "model/meet_codes.h"
#include "scoring/panel.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::TestWorld;

TEST(Panel, SplitCountsAndAverages) {
  // Split panels: index n is the judge count, primary is the turn judges and secondary the air
  // judges, so 5 judges are 3 + 2 and 7 are 5 + 2. Without a split every judge is primary.
  const PanelCounts expected[] = {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}};
  for (int n = 0; n <= 7; ++n) {
    EXPECT_EQ(panelCounts(n, true).primary, expected[n].primary) << n;
    EXPECT_EQ(panelCounts(n, true).secondary, expected[n].secondary) << n;
    EXPECT_EQ(panelCounts(n, false).primary, n);
  }
  const double four[] = {1, 2, 3, 4};
  // For moguls the turn judges are averaged: (1+2+3+4)/4 = 2.5, and three turn judges averaged
  // then times 3 give 3.5 x 3 = 10.5.
  EXPECT_DOUBLE_EQ(AverageJudges(RuleSet::Moguls, true, four), 2.5);
  const double three[] = {3.4, 3.6, 3.5};
  EXPECT_DOUBLE_EQ(AverageJudges(RuleSet::Moguls, true, three) * 3, 10.5);
  const double five[] = {4.0, 4.5, 3.5, 5.0, 3.0};
  EXPECT_DOUBLE_EQ(AverageJudges(RuleSet::AcroSki, false, five), 4.0);
  const double six[] = {10, 20, 30, 40, 50, 60};
  // Halfpipe and big air add the marks: 10+20+...+60 = 210, and the split flag does not change
  // this.
  EXPECT_DOUBLE_EQ(AverageJudges(RuleSet::Halfpipe, false, six), 210);
  EXPECT_DOUBLE_EQ(AverageJudges(RuleSet::Halfpipe, true, six), 210);  // split: the plain sum
  EXPECT_DOUBLE_EQ(AverageJudges(RuleSet::BigAir, false, five), 20);
  const double missing[] = {3, -1, 4};
  // A single missing mark (-1), or no marks at all, gives -1 rather than a partial average.
  EXPECT_EQ(AverageJudges(RuleSet::Aerials, false, missing), -1);
  EXPECT_EQ(AverageJudges(RuleSet::Aerials, false, {}), -1);
}

TEST(Panel, CuttingKeepsTheLastHundredth) {
  // 0.29 x 100 comes out just under 29 in binary doubles, so a bare floor would give 0.28; the cut
  // keeps 0.29.
  EXPECT_DOUBLE_EQ(cutHundredths(0.29), 0.29);
  EXPECT_DOUBLE_EQ(cutHundredths(16.29), 16.29);
  EXPECT_DOUBLE_EQ(cutHundredths(4.125), 4.12);
  EXPECT_DOUBLE_EQ(cutHundredths(0.1 + 0.2), 0.3);
  // 7.4999 is cut to 7.4, but 7.49999 is close enough to 7.5 to count as 7.5.
  EXPECT_DOUBLE_EQ(cutTenths(7.4999), 7.4);
  EXPECT_DOUBLE_EQ(cutTenths(7.49999), 7.5);  // within the allowance
}

TEST(MogulAir, JumpRecordsGiveTheAirJudgeValue) {
  struct Case {
    std::array<int, 4> record;
    double expected;
  };
  // Value x mark / 10000 per jump, cut to hundredths: 550 x 75 gives 4.125, cut 4.12, and 600 x 80
  // gives 4.80. 2000 x 80 gives 16, which counts as 10.00. A jump 2 without jump 1, a value
  // without a mark, a mark over 100 or a negative value each make the whole record -1.
  const Case cases[] = {
      {{550, 75, 600, 80}, 4.12 + 4.80},
      {{2000, 80, 0, 0}, 10.0},   // more than 10 points counts 10.00
      {{0, 0, 600, 80}, -1},      // only jump 2 marked
      {{0, 0, 0, 0}, 0},          // nothing marked
      {{550, 0, 0, 0}, -1},       // a jump without a mark
      {{550, 101, 0, 0}, -1},     // mark out of range
      {{550, 75, 600, 0}, 4.12},  // jump 2 unmarked does not count
      {{-1, 75, 600, 80}, -1},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(AirJudgeValue(c.record), c.expected);
}

// Five split judges are 3 turn plus 2 air. The air values fill slots 3 and 4, and slot 2, the
// third turn judge, has no mark here and reads -1.
TEST(MogulAir, AirJudgesAreTheSecondarySlots) {
  Event event;
  event.ruleSet = RuleSet::Moguls;
  event.judgeCount = 5;
  event.splitJudges = true;
  RunScore run;
  run.airStats1 = {550, 75, 600, 80};
  run.airStats2 = {550, 70, 600, 70};
  SetMogulAirJudgeValues(event, run);
  EXPECT_EQ(run.judge[2], -1);
  EXPECT_DOUBLE_EQ(run.judge[3], 8.92);
  // Judge 2: 550 x 70 / 10000 = 3.85 and 600 x 70 / 10000 = 4.20.
  EXPECT_DOUBLE_EQ(run.judge[4], 3.85 + 4.20);
}

TEST(MogulTime, TimePointsAgainstThePace) {
  struct Case {
    double time;
    double expected;
  };
  // Time points are 48 - time x 32 / pace, kept between 0 and 20. With pace 25: 25.0 gives 48 - 32
  // = 16, 21.875 gives 20, 20.0 gives 22.4 capped at 20, 37.5 gives 0, 40.0 gives -3.2 raised to
  // 0, and 30.0 gives 9.6. A time of 0 counts as no time.
  const Case cases[] = {{25.0, 16.0}, {21.875, 20.0}, {20.0, 20.0}, {40.0, 0.0},
                        {37.5, 0.0},  {0.0, 0.0},     {30.0, 9.6}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(TimePoints(c.time, 25.0), c.expected) << c.time;
}

TEST(MogulTime, RunPointsFollowThePaceRule) {
  TestWorld world;
  Meet& meet = world.meet;
  addEvent(meet, RuleSet::Moguls);
  Event& event = meet.events[0];
  event.paceTimeMale = 25.0;
  // 14.567 + 16.0 = 30.567, cut to 30.56.
  MogulPoints points = MogulRunPoints(meet, event, 'M', 25.0, 14.567);
  EXPECT_DOUBLE_EQ(points.runPoints, 30.56);
  EXPECT_DOUBLE_EQ(points.timePoints, 16.0);
  EXPECT_DOUBLE_EQ(MogulRunPoints(meet, event, 'M', -1, 14.5).runPoints, 0);  // no time
  EXPECT_DOUBLE_EQ(MogulRunPoints(meet, event, '?', 25, 14.5).runPoints, 0);  // no sex
  // A missing time or an unknown sex gives 0, but missing judges' points (-1) pass through as -1.
  EXPECT_DOUBLE_EQ(MogulRunPoints(meet, event, 'M', 25, -1).runPoints, -1);
  // The default pace of 5 s is not usable: judges' points only, no result yet.
  EXPECT_FALSE(MogulPaceUsable(meet, event, 'F'));
  // With the unusable 5 s pace the women get no time points, only the judges' 14.567 cut to 14.56.
  points = MogulRunPoints(meet, event, 'F', 25.0, 14.567);
  EXPECT_DOUBLE_EQ(points.runPoints, 14.56);
  EXPECT_DOUBLE_EQ(points.timePoints, 0);
  setMeetCode(meet, kCodeROC);  // Rocky meets use time points whatever the pace
  EXPECT_TRUE(MogulPaceUsable(meet, event, 'F'));
}

TEST(MogulTime, ManualTimesAndDisplay) {
  EXPECT_DOUBLE_EQ(ManualTime(80.47, 0.23, 0.24), 80.59);
  EXPECT_DOUBLE_EQ(ManualTime(30.10, 0, 0), 30.10);
  EXPECT_DOUBLE_EQ(ManualTime(0, 30.20, 0.1), 30.30);
  // With two hand times and no third value the result is their mean, (30.10 + 30.20) / 2 = 30.15.
  EXPECT_DOUBLE_EQ(ManualTime(30.10, 30.20, 0), 30.15);
  // From 60 s on, minutes are shown as m:ss.hh. Below 10 s the seconds are padded with a space to
  // two characters, and 0 shows as empty text.
  EXPECT_EQ(FormatMogulTime(83.45), "1:23.45");
  EXPECT_EQ(FormatMogulTime(59.5), "59.50");
  EXPECT_EQ(FormatMogulTime(5.25), " 5.25");
  EXPECT_EQ(FormatMogulTime(0), "");
}

// The derived paces differ by meet code for the same 235 m course. A female pace typed by hand
// (paceTimeFemaleAuto false) is kept while the male pace is replaced.
TEST(MogulPace, FromCourseLengthByMeetType) {
  TestWorld world;
  Meet& meet = world.meet;
  addEvent(meet, RuleSet::Moguls);
  setMeetCode(meet, kCodeCAN);
  ASSERT_TRUE(PaceFromCourseLength(world.ctx, meet, 0, "235"));
  EXPECT_DOUBLE_EQ(meet.events[0].paceTimeMale, 22.81);
  EXPECT_DOUBLE_EQ(meet.events[0].paceTimeFemale, 26.70);

  setMeetCode(meet, kCodeEQS);  // type 'B' is tested first
  meet.events[0].paceTimeFemaleAuto = false;
  ASSERT_TRUE(PaceFromCourseLength(world.ctx, meet, 0, "200"));
  EXPECT_DOUBLE_EQ(meet.events[0].paceTimeMale, 25.28);
  EXPECT_DOUBLE_EQ(meet.events[0].paceTimeFemale, 26.70);  // typed: kept

  setMeetCode(meet, kCodeDIV);
  meet.events[0].paceTimeFemaleAuto = true;
  ASSERT_TRUE(PaceFromCourseLength(world.ctx, meet, 0, "164"));
  EXPECT_DOUBLE_EQ(meet.events[0].paceTimeMale, 16.90);
  EXPECT_DOUBLE_EQ(meet.events[0].paceTimeFemale, 20.0);

  EXPECT_TRUE(world.prompter.prompts().empty());
  // 99 and 301 are refused with a prompt each while 164 and 235 are accepted. A refusal leaves the
  // male pace at its last value, 16.90.
  EXPECT_FALSE(PaceFromCourseLength(world.ctx, meet, 0, "99"));
  EXPECT_FALSE(PaceFromCourseLength(world.ctx, meet, 0, "301"));
  EXPECT_EQ(world.prompter.texts(),
            (std::vector<std::string>{"Illegal course length. Pace time not reset.",
                                      "Illegal course length. Pace time not reset."}));
  EXPECT_DOUBLE_EQ(meet.events[0].paceTimeMale, 16.90);
}

// The course length is read as the file's numbers are: "nan" is no number and
// must not slip past the range check (every comparison with NaN is false).
TEST(MogulPace, ACourseLengthThatIsNoNumberIsRefused) {
  // "1e400" overflows a double to infinity and is refused with "inf"; none of the four texts
  // changes the default 5.0 pace.
  for (const char* text : {"nan", "inf", "1e400", "abc"}) {
    SCOPED_TRACE(text);
    TestWorld world;
    addEvent(world.meet, RuleSet::Moguls);
    EXPECT_FALSE(PaceFromCourseLength(world.ctx, world.meet, 0, text));
    EXPECT_DOUBLE_EQ(world.meet.events[0].paceTimeMale, 5.0);
  }
  TestWorld world;
  addEvent(world.meet, RuleSet::Moguls);
  // A leading space and trailing text after the number, here "m", do not stop the length from
  // being read.
  ASSERT_TRUE(PaceFromCourseLength(world.ctx, world.meet, 0, " 200.5m"));
  EXPECT_DOUBLE_EQ(world.meet.events[0].paceTimeMale, 20.67);  // 200.5 / 9.7 = 20.670
}

}  // namespace
}  // namespace velmora
