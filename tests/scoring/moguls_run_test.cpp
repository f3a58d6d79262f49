// A moguls run scored from what the scorer types, the way the score screen
// feeds it: turn marks with deductions, jump codes and the air judges' marks,
// and a time against a pace derived from the course length.

#include <gtest/gtest.h>

#include "scoring/judge_entry.h"
#include "scoring/jump_screen.h"
#include "scoring/moguls.h"
#include "scoring/moguls_entry.h"
#include "scoring/run_score.h"
#include "scoring/time_text.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::TestWorld;

TEST(MogulsRun, FromTypedMarksJumpsAndTime) {
  TestWorld world;
  Meet& meet = world.meet;  // DIV: a USSA meet
  const int e = addEvent(meet, RuleSet::Moguls);
  Event& event = meet.events[e];
  event.judgeCount = 5;  // three turn judges, two air judges
  event.splitJudges = true;
  event.homologation[1] = "235";
  ASSERT_TRUE(PaceFromCourseLength(world.ctx, meet, e, event.homologation[1]));
  EXPECT_DOUBLE_EQ(event.paceTimeFemale, 28.65);  // 235 m at 8.2 m/s, cut
  EXPECT_DOUBLE_EQ(event.paceTimeMale, 24.22);    // 235 m at 9.7 m/s

  Entrant& skier = world.addEntrant("LAVOIE,Chloé", 'F', 21);
  skier.entered[e] = true;
  RunScore& run = runScore(world.ctx, skier, e, 0);

  // Turn judges: a mark less deductions, typed without decimal points.
  const char* turns[] = {"34-1-4", "36", "35-2"};
  for (int j = 0; j < 3; ++j) {
    const JudgeField field = LeaveJudgeField(world.ctx, meet, e, j, turns[j]);
    ASSERT_FALSE(field.focusBack) << turns[j];
    run.judge[j] = field.value;
    run.typedText[j] = field.entry.formula;
    run.typedTextNormal[j] = field.entry.reduced;
  }
  EXPECT_EQ(run.typedText[0], "3.4+(-.1-.4)");
  EXPECT_EQ(run.typedTextNormal[2], "3.5-.2");

  // Jumps: a back grab and a 360, worth 0.930 and 0.750 for a woman.
  run.jumpCode = "bG/3";
  const auto dds = MogulJumpDDs(world.ctx, meet, e, skier.sex, run.jumpCode);
  EXPECT_EQ(dds, (std::array<int, 2>{930, 750}));
  const JumpMarks air1 = ParseJumpMarks(world.ctx, "75/80");
  const JumpMarks air2 = ParseJumpMarks(world.ctx, "70/78");
  run.airStats1 = {dds[0], air1.mark1, dds[1], air1.mark2};
  run.airStats2 = {dds[0], air2.mark1, dds[1], air2.mark2};
  ASSERT_TRUE(CheckJumps(world.ctx, meet, 2, run.airStats1, run.airStats2, run.jumpCode));

  run.runValue = AcceptedRunTime(ParseTimeText("27.80"));
  markScored(meet, skier, e, 0);
  ComputeRunScore(world.ctx, meet, skier, e, 0);

  // Turns: (2.9 + 3.6 + 3.3) / 3 x 3 = 9.80.
  EXPECT_NEAR(run.primaryPoints, 9.8, 1e-9);
  // Air: judge 1 6.97 + 6.00 = 12.97, judge 2 6.51 + 5.85 = 12.36; mean 12.665, cut 12.66.
  EXPECT_DOUBLE_EQ(run.judge[3], 12.97);
  EXPECT_DOUBLE_EQ(run.judge[4], 12.36);
  EXPECT_DOUBLE_EQ(run.secondaryPoints, 12.66);
  // Time: 48 - 27.80 x 32 / 28.65 = 16.949..., cut 16.94.
  EXPECT_DOUBLE_EQ(run.extraPoints, 16.94);
  EXPECT_DOUBLE_EQ(run.runPoints, 39.40);
  EXPECT_DOUBLE_EQ(skier.eventScore[e], 39.40);
  EXPECT_TRUE(world.prompter.prompts().empty()) << world.prompter.texts()[0];
}

}  // namespace
}  // namespace velmora
