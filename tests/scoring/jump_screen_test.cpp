/*
 * Checks leaving the jump fields of the entry screen. For aerials, the typed code is
 * canonicalized, stored in the meet's jump-name table, and valued, with its DD text and analysis
 * line; a Yes/No prompt appears when it repeats run 1. For moguls, the two jumps split on the
 * slash are each valued by the sex passed in; the field asks about identical jumps, hints when a
 * single jump was entered, and formats per-judge points. The fixtures extend TestWorld, and queued
 * prompter answers choose the path taken after each question.
 */
#include "scoring/jump_screen.h"

#include <gtest/gtest.h>

#include "model/jump_names.h"
#include "model/meet_codes.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::TestWorld;

// Yes sends the operator back to the field; No forces the repeated jump in.
constexpr const char* kSameAsRun1 = "Same jump as Run 1 (bLF). Hit 'No' to force an entry.";

// Run 0 is preset to bLF, so entering bLF for run index 1 is a repeat of what the message calls
// Run 1.
struct AerialWorld : TestWorld {
  AerialWorld() {
    e = addEvent(meet, RuleSet::Aerials);
    skier = &addEntrant("DOE,Jane", 'F', 12);
    runScore(ctx, *skier, e, 0).jumpCode = "bLF";
  }
  int e = 0;
  Entrant* skier = nullptr;
};

// The capital B is rewritten and the typed text is kept in changedNote. The code is stored at
// index 1, after "()" at index 0, and the analysis line follows "Jump: code = value =".
TEST(AerialJumpField, CanonicalizesIndexesAndShowsTheDD) {
  AerialWorld world;
  world.prompter.queue(Answer::No);
  const AerialJumpField field =
      LeaveAerialJumpField(world.ctx, world.meet, world.e, 1, *world.skier, "BLF");
  EXPECT_EQ(field.code, "bLF");
  EXPECT_EQ(field.changedNote, "Jump changed from 'BLF'");
  EXPECT_EQ(field.jumpIndex, 1);
  EXPECT_EQ(jumpNameAt(world.meet, 1), "bLF");
  EXPECT_EQ(field.dd, 2900);
  EXPECT_EQ(field.ddText, "dd=2.900");
  EXPECT_EQ(field.analysisLine, "Jump: bLF = 2.900 =  +0.250(F) +1.150(Inv) +1.500(Air base)");
  // The same jump as run 1: No forces the entry.
  ASSERT_EQ(world.prompter.texts().size(), 1u);
  EXPECT_EQ(world.prompter.texts()[0], kSameAsRun1);
  EXPECT_EQ(world.prompter.prompts()[0].buttons, Buttons::YesNo);
  // The queued No forced the entry, so the field is left.
  EXPECT_FALSE(field.backToField);
}

TEST(AerialJumpField, YesToTheSameJumpGoesBackToTheField) {
  AerialWorld world;
  world.prompter.queue(Answer::Yes);
  const AerialJumpField field =
      LeaveAerialJumpField(world.ctx, world.meet, world.e, 1, *world.skier, "bLF");
  EXPECT_TRUE(field.backToField);
  EXPECT_TRUE(field.changedNote.empty());
}

// A different jump, run 0 re-entered itself, and a knockout event all pass without a single
// prompt.
TEST(AerialJumpField, KnockoutsAndOtherJumpsAskNothing) {
  AerialWorld world;
  const AerialJumpField other =
      LeaveAerialJumpField(world.ctx, world.meet, world.e, 1, *world.skier, "bFF");
  EXPECT_EQ(other.dd, 3150);
  // Re-entering run 1 itself is no repeat.
  LeaveAerialJumpField(world.ctx, world.meet, world.e, 0, *world.skier, "bLF");
  world.meet.events[world.e].ruleSet = RuleSet::Duals;
  world.meet.events[world.e].discipline = Discipline::Knockout;
  LeaveAerialJumpField(world.ctx, world.meet, world.e, 1, *world.skier, "bLF");
  EXPECT_TRUE(world.prompter.texts().empty());
}

// A failing code is kept as typed, with dd 0 and one error prompt. A blank field maps to index 0
// and -dns to -1, neither prompting; only "bQ" is added to the table beside "()".
TEST(AerialJumpField, FailingEmptyAndMarkedJumps) {
  AerialWorld world;
  const AerialJumpField bad =
      LeaveAerialJumpField(world.ctx, world.meet, world.e, 1, *world.skier, "bQ");
  EXPECT_EQ(bad.code, "bQ");
  EXPECT_EQ(bad.dd, 0);
  EXPECT_EQ(bad.ddText, "dd=0.000");
  ASSERT_EQ(world.prompter.texts().size(), 1u);
  EXPECT_EQ(world.prompter.texts()[0], "Maneuver name not found:  bQ ? ");

  const AerialJumpField empty =
      LeaveAerialJumpField(world.ctx, world.meet, world.e, 1, *world.skier, "  ");
  EXPECT_EQ(empty.jumpIndex, 0);
  EXPECT_EQ(empty.dd, 0);
  const AerialJumpField dns =
      LeaveAerialJumpField(world.ctx, world.meet, world.e, 1, *world.skier, "-dns");
  EXPECT_EQ(dns.code, "-dns");
  EXPECT_EQ(dns.jumpIndex, -1);
  EXPECT_EQ(world.prompter.texts().size(), 1u);
  EXPECT_EQ(world.meet.jumpNames.names.size(), 2u);  // "()" and "bQ"
}

// Moguls need no entrant here; the sex is passed to each call instead.
struct MogulWorld : TestWorld {
  MogulWorld() { e = addEvent(meet, RuleSet::Moguls); }
  int e = 0;
};

// The second jump's P is canonicalized to p. ddText uses three decimals, the per-jump analysis
// lines two. The same codes for a woman give the higher women's values.
TEST(MogulJumpsField, TwoJumpsWithTheirDDsAndAnalysis) {
  MogulWorld world;
  const MogulJumpsField field = LeaveMogulJumpsField(world.ctx, world.meet, world.e, 'M', "DTS/3P");
  EXPECT_EQ(field.code, "DTS/3p");
  EXPECT_EQ(field.changedNote, "Jump changed from 'DTS/3P'");
  EXPECT_EQ(field.jumpCount, 2);
  EXPECT_EQ(field.dd1, 640);
  EXPECT_EQ(field.dd2, 680);
  EXPECT_EQ(field.ddText, "DD = 0.640 / 0.680");
  EXPECT_EQ(field.analysis1, "Jump1: DTS = 0.64 =  +0.01(D) -0.02(T) -0.02(S) +0.67(Upr)");
  EXPECT_EQ(field.analysis2, "Jump2: 3p = 0.68 =  +0.03(p) +0.65(Rot)");
  EXPECT_FALSE(field.backToField);
  EXPECT_TRUE(world.prompter.texts().empty());

  const MogulJumpsField women = LeaveMogulJumpsField(world.ctx, world.meet, world.e, 'F', "DTS/3p");
  EXPECT_EQ(women.dd1, 740);
  EXPECT_EQ(women.dd2, 780);
}

// Identical jumps prompt each time: Yes returns to the field, No keeps the entry.
TEST(MogulJumpsField, SameJumpsAsk) {
  MogulWorld world;
  world.prompter.queue(Answer::Yes);
  EXPECT_TRUE(LeaveMogulJumpsField(world.ctx, world.meet, world.e, 'M', "3/3").backToField);
  world.prompter.queue(Answer::No);
  EXPECT_FALSE(LeaveMogulJumpsField(world.ctx, world.meet, world.e, 'M', "3/3").backToField);
  const std::vector<std::string> expected(2, "Same jumps (hit No to force an entry).");
  EXPECT_EQ(world.prompter.texts(), expected);
}

// After two single-jump entries there is exactly one hint, and a missing second jump shows as
// 0.000. At a Rocky meet only one DD is shown and no hint appears.
TEST(MogulJumpsField, SingleJumpHintOncePerRunButNotAtRockyMeets) {
  MogulWorld world;
  const MogulJumpsField field = LeaveMogulJumpsField(world.ctx, world.meet, world.e, 'M', "3");
  EXPECT_EQ(field.ddText, "DD = 0.650 / 0.000");
  EXPECT_TRUE(field.analysis2.empty());
  LeaveMogulJumpsField(world.ctx, world.meet, world.e, 'M', "7");
  ASSERT_EQ(world.prompter.texts().size(), 1u);
  EXPECT_EQ(world.prompter.texts()[0],
            "Single jump. If there are two jumps,\n enter both separated by slashs, as in "
            "'DTS/3p'.");

  MogulWorld rocky;
  setMeetCode(rocky.meet, kCodeROC);
  const MogulJumpsField one = LeaveMogulJumpsField(rocky.ctx, rocky.meet, rocky.e, 'M', "3");
  EXPECT_EQ(one.ddText, "DD = 0.650");
  EXPECT_TRUE(rocky.prompter.texts().empty());
}

// Only the first failing jump is reported, and the field is returned to with dd1 at 0.
TEST(MogulJumpsField, AFailingCodeShowsOneErrorAndGoesBack) {
  MogulWorld world;
  const MogulJumpsField field =
      LeaveMogulJumpsField(world.ctx, world.meet, world.e, 'M', "3Q/DTSX9");
  EXPECT_TRUE(field.backToField);
  EXPECT_EQ(field.dd1, 0);
  ASSERT_EQ(world.prompter.texts().size(), 1u);
  EXPECT_EQ(world.prompter.texts()[0], "Maneuver name not found:  3Q ? ");
}

// Stored codes are valued with the women's tables: bG 930, 3 750.
TEST(MogulJumpsField, DDsOfStoredCodesAndThePointsLine) {
  MogulWorld world;
  const std::array<int, 2> dds = MogulJumpDDs(world.ctx, world.meet, world.e, 'F', "bG/3");
  EXPECT_EQ(dds[0], 930);
  EXPECT_EQ(dds[1], 750);

  const std::array<std::array<int, 2>, 2> marks{{{75, 80}, {70, 70}}};
  // 550 x 75 = 4.125 cut to 4.12; 600 x 80 = 4.80; 550 x 70 = 3.85; 600 x 70 = 4.20.
  EXPECT_EQ(MogulPointsLine(world.ctx, 550, 600, marks, 4),
            "J-4: 4.12 + 4.80 = 8.92   J-5: 3.85 + 4.20 = 8.05");
  // The all-zero first judge row prints nothing, and the second row is labeled J-7, one past the 6
  // passed in.
  const std::array<std::array<int, 2>, 2> oneJudge{{{0, 0}, {70, 0}}};
  EXPECT_EQ(MogulPointsLine(world.ctx, 550, 600, oneJudge, 6), "J-7: 3.85 + 0.00 = 3.85");
}

}  // namespace
}  // namespace velmora
