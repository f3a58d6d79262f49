/*
 * Checks how an event's rule set and panel shape set each judge's maximum, the decimals kept and
 * whether an implied decimal point applies. It then checks how CheckJudgeValue screens one entered
 * judge value. CheckJudgeValue returns a JudgeValueCheck: focusBack sends the scorer back to
 * re-enter, value is what gets stored, shown is the text displayed and beside is the cut result of
 * a formula. Its warnings go to the TestWorld prompter, whose recorded texts and icons the tests
 * compare. The last test sums one duals judge panel with DualsJudgeSum.
 */
#include "scoring/score_scale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/meet_codes.h"
#include "scoring/duals.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::makeEvent;
using velmora::testing::TestWorld;

// Each row pairs an event with the scale ScoreScale picks for it, which need not be the event's
// own rule set. The split halfpipe and split slopestyle rows expect the BigAir scale, while
// unsplit slopestyle keeps Halfpipe with whole marks up to 100. The third makeEvent argument
// chooses a split panel, as the aerials rows show: split gives 7 at slot 0 and 3 at the last slot,
// and a single panel gives 10 throughout.
TEST(ScoreScale, MaximaPrecisionAndImpliedPointByEvent) {
  struct Case {
    Event event;
    RuleSet scale;
    double primaryMaximum;    // slot 0
    double secondaryMaximum;  // the last slot of the panel
    int decimals;
    bool impliedPoint;
  };
  const Case cases[] = {
      {makeEvent(RuleSet::Aerials, 5, true), RuleSet::Aerials, 7.0, 3.0, 1, true},
      {makeEvent(RuleSet::Aerials, 5, false), RuleSet::Aerials, 10.0, 10.0, 1,
       true},  // one panel marks everything
      {makeEvent(RuleSet::Aerials, 3, false), RuleSet::Aerials, 10.0, 10.0, 1, true},
      {makeEvent(RuleSet::AcroSki, 5, true), RuleSet::AcroSki, 5.0, 20.0, 1, true},
      {makeEvent(RuleSet::Moguls, 7, true), RuleSet::Moguls, 20.0, 20.0, 1, true},
      {makeEvent(RuleSet::Duals, 5, false), RuleSet::Duals, 5.0, 5.0, 0, false},
      {makeEvent(RuleSet::BigAir, 3, false), RuleSet::BigAir, 10.0, 10.0, 1, false},
      {makeEvent(RuleSet::Halfpipe, 5, true, Discipline::HalfPipe), RuleSet::BigAir, 10.0, 10.0, 1,
       true},
      {makeEvent(RuleSet::Halfpipe, 5, true, Discipline::Slopestyle), RuleSet::BigAir, 10.0, 10.0,
       1, true},
      {makeEvent(RuleSet::Halfpipe, 5, false, Discipline::Slopestyle), RuleSet::Halfpipe, 100.0,
       100.0, 0, false},
      {makeEvent(RuleSet::Features, 3, false), RuleSet::Features, 100.0, 100.0, 0, false},
  };
  for (const Case& c : cases) {
    // The trace names the rule set of the event, not the expected scale, so the split halfpipe
    // rows read as Halfpipe even though they expect BigAir.
    SCOPED_TRACE(std::string("rule set ") + ruleSetLetter(c.event.ruleSet));
    EXPECT_EQ(ScoreScale(c.event), c.scale);
    EXPECT_EQ(judgeMaximum(c.event, 0), c.primaryMaximum);
    // judgeCount - 1 is the last slot, so for split aerials it reads a landing judge and for split
    // acro the second panel (20 against 5 at slot 0).
    EXPECT_EQ(judgeMaximum(c.event, c.event.judgeCount - 1), c.secondaryMaximum);
    // Precision is looked up from the expected scale, so the rows mapped to BigAir expect one
    // decimal and the unsplit Halfpipe and Features rows expect none.
    EXPECT_EQ(scalePrecision(c.scale).decimals, c.decimals);
    EXPECT_EQ(impliedDecimalPoint(c.event), c.impliedPoint);
  }
  // Split aerials, five judges: three air-and-form judges, then two landing judges.
  const Event aerials = makeEvent(RuleSet::Aerials, 5, true);
  // Slot 2 is the last air-and-form judge and slot 3 the first landing judge, which pins the
  // boundary that the first and last slots in the table leave open.
  EXPECT_EQ(judgeMaximum(aerials, 2), 7.0);
  EXPECT_EQ(judgeMaximum(aerials, 3), 3.0);
}

TEST(CheckJudgeValue, OverTheMaximumOrBelowTheStatusesSendsTheFocusBack) {
  TestWorld world;
  const Event aerials = makeEvent(RuleSet::Aerials, 5, true);
  // 3.5 is above the 3.0 limit of a split aerials landing slot; the empty formula means a plain
  // number was entered.
  JudgeValueCheck check = CheckJudgeValue(world.ctx, 3.5, "", 4, aerials, world.meet);
  EXPECT_TRUE(check.focusBack);
  EXPECT_DOUBLE_EQ(check.value, 3.5);  // stays for the scorer to correct
  // A rejected value produces no display text.
  EXPECT_TRUE(check.shown.empty());
  ASSERT_EQ(world.prompter.prompts().size(), 1u);
  EXPECT_EQ(world.prompter.prompts()[0].text, "Judge 5 exceeds  3.00");
  EXPECT_EQ(world.prompter.prompts()[0].icon, Icon::Warning);

  // A value equal to the maximum passes; only values above it are sent back.
  EXPECT_FALSE(CheckJudgeValue(world.ctx, 3.0, "", 4, aerials, world.meet).focusBack);
  // At slot 0, -4.0 is accepted and -4.2 is sent back, so negatives below -4 are rejected like an
  // over-limit mark.
  EXPECT_FALSE(CheckJudgeValue(world.ctx, -4.0, "", 0, aerials, world.meet).focusBack);
  EXPECT_TRUE(CheckJudgeValue(world.ctx, -4.2, "", 0, aerials, world.meet).focusBack);
  const Event halfpipe = makeEvent(RuleSet::Halfpipe, 3, false);
  // 100.5 exceeds the 100-point halfpipe maximum.
  EXPECT_TRUE(CheckJudgeValue(world.ctx, 100.5, "", 2, halfpipe, world.meet).focusBack);
  world.ctx.language = Language::French;
  EXPECT_TRUE(
      CheckJudgeValue(world.ctx, 20.1, "", 0, makeEvent(RuleSet::Moguls), world.meet).focusBack);
  // texts() holds every prompt of this world in call order. The passing calls added none, so
  // exactly the four warnings remain, the last in French.
  EXPECT_EQ(
      world.prompter.texts(),
      (std::vector<std::string>{"Judge 5 exceeds  3.00", "Judge 1 exceeds  7.00",
                                "Judge 3 exceeds 100.00", testing::cp("Le Juge 1 dépasse 20.00")}));
}

// Turn slots of a split moguls panel are 0 to 2. A turn mark under a tenth is warned at meets
// coded kCodeDIV, kCodeJUN, kCodeEQS or kCodeROC but not kCodeCAN or kCodeWOR. Slot 3, an air
// judge, is not warned.
TEST(CheckJudgeValue, MogulTurnMarksUnderATenthAtUssaEqsAndRockyMeets) {
  const Event moguls = makeEvent(RuleSet::Moguls, 5, true);  // turn slots 0..2
  struct Case {
    int meetCode;
    int slot;
    double value;
    bool warned;
  };
  const Case cases[] = {
      {kCodeDIV, 0, 0.05, true},  {kCodeDIV, 2, 0.0, true},   {kCodeDIV, 0, 0.09, false},
      {kCodeDIV, 3, 0.05, false},  // air judge
      {kCodeJUN, 1, 0.08, true},  {kCodeEQS, 0, 0.05, true},  {kCodeROC, 0, 0.05, true},
      {kCodeCAN, 0, 0.05, false}, {kCodeWOR, 0, 0.05, false},
  };
  for (const Case& c : cases) {
    // The pointer difference gives the index of the row in cases.
    SCOPED_TRACE(::testing::Message() << "row " << (&c - &cases[0]));
    // A fresh world per row keeps both the meet code and the recorded prompts from carrying over.
    TestWorld world;
    setMeetCode(world.meet, c.meetCode);
    const JudgeValueCheck check =
        CheckJudgeValue(world.ctx, c.value, "", c.slot, moguls, world.meet);
    // Pushed after the call, this trace labels only the expectations below it.
    SCOPED_TRACE(std::to_string(c.meetCode) + " slot " + std::to_string(c.slot));
    EXPECT_EQ(check.focusBack, c.warned);
    if (c.warned) {
      EXPECT_EQ(world.prompter.texts(),
                std::vector<std::string>{"Judge " + std::to_string(c.slot + 1) + " less than 0.1"});
      EXPECT_EQ(world.prompter.prompts()[0].icon, Icon::Warning);
    }
  }
}

// A plain number is cut, not rounded, to the scale's decimals, and an Information prompt reports
// the loss: 3.45 becomes 3.4, 16.29 becomes 16.2, and 56.7 on the whole-point halfpipe scale
// becomes 56. A formula keeps its full value (3.45 from 3.4+.05), shows its own text and puts the
// cut result beside it, with no prompt. The parenthesised aerials formula sums .1 through .7 to
// 2.8.
TEST(CheckJudgeValue, PlainNumbersAreCutFormulasKeepTheirValue) {
  struct Case {
    Event event;
    double value;
    std::string formula;
    double stored;
    std::string shown;
    std::string beside;
    bool precisionLost;
  };
  const Case cases[] = {
      {makeEvent(RuleSet::Moguls, 5, true), 3.45, "", 3.4, "3.4", "", true},
      {makeEvent(RuleSet::Moguls, 5, true), 3.4, "", 3.4, "3.4", "", false},
      {makeEvent(RuleSet::Moguls, 5, true), 16.29, "", 16.2, "16.2", "", true},
      {makeEvent(RuleSet::AcroSki, 3, false), 3.45, "3.4+.05", 3.45, "3.4+.05", "3.4", false},
      {makeEvent(RuleSet::Halfpipe, 3, false), 56.7, "", 56, "56", "", true},
      {makeEvent(RuleSet::Halfpipe, 3, false), 56, "", 56, "56", "", false},
      {makeEvent(RuleSet::Duals, 3, false), 3.0, "", 3, "3", "", false},
      {makeEvent(RuleSet::Duals, 3, false), 4.0, "1+3", 4, "1+3", "4", false},
      {makeEvent(RuleSet::Aerials, 3, false), 2.8, "(.1+.2)+(.3+.4+.5)+(.6+.7)", 2.8,
       "(.1+.2)+(.3+.4+.5)+(.6+.7)", "2.8", false},
      {makeEvent(RuleSet::Aerials, 3, false), -1, "", -1, "-1.0", "", false},  // a status passes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    TestWorld world;
    const JudgeValueCheck check =
        CheckJudgeValue(world.ctx, c.value, c.formula, 0, c.event, world.meet);
    SCOPED_TRACE(std::string("rule set ") + ruleSetLetter(c.event.ruleSet) + " value " +
                 std::to_string(c.value));
    // No row here is sent back, not even the status value.
    EXPECT_FALSE(check.focusBack);
    EXPECT_DOUBLE_EQ(check.value, c.stored);
    EXPECT_EQ(check.shown, c.shown);
    EXPECT_EQ(check.beside, c.beside);
    if (c.precisionLost) {
      ASSERT_EQ(world.prompter.texts(),
                std::vector<std::string>{"Too many digits, precision lost"});
      EXPECT_EQ(world.prompter.prompts()[0].icon, Icon::Information);
    } else {
      EXPECT_TRUE(world.prompter.prompts().empty());
    }
  }
}

TEST(CheckJudgeValue, FrenchPrecisionMessageKeepsItsDoubleBlank) {
  TestWorld world;
  world.ctx.language = Language::French;
  CheckJudgeValue(world.ctx, 3.45, "", 0, makeEvent(RuleSet::Moguls), world.meet);
  EXPECT_EQ(world.prompter.texts(),
            std::vector<std::string>{testing::cp("Trop de chiffres,  précision perdue")});
}

// Only positive entries count, plus a tenth, then the sum is cut to whole points. 3 + 4 + 2.9 =
// 9.9, plus 0.1 gives 10.0, which cuts to 10. The -1 and 0 entries add nothing. 2.8 + 1 + 0.1 =
// 3.9 cuts to 3, and an empty panel gives 0.
TEST(DualsJudgeSum, PositiveValuesPlusATenthCutToWholePoints) {
  const double values[] = {3, 4, -1, 2.9, 0, -1, -1};
  EXPECT_EQ(DualsJudgeSum(values), 10);
  const double short_[] = {2.8, 1};
  EXPECT_EQ(DualsJudgeSum(short_), 3);
  EXPECT_EQ(DualsJudgeSum({}), 0);
}

}  // namespace
}  // namespace velmora
