/*
 * Checks moving halfpipe marks between the 10-point scale and the wider ones. ChangeHalfpipeScale
 * asks whether to divide or multiply the existing marks, then warns about the scale the split
 * panel uses and about the judge count. ScaleJudgeValues rescales the marks, rescores the runs and
 * clears typed formulas so a saved file carries the new values. The scorer's answer is queued on
 * the test prompter before the call, and the whole list of prompts is compared, so the order and
 * number of messages are checked too. Feature-judge slots and the screen note chosen per rule set
 * close the file.
 */
#include "scoring/points_scale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/meet_file.h"
#include "model/meet_codes.h"
#include "scoring/scoring_messages.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::TestWorld;
using Texts = std::vector<std::string>;

// The expected prompts are compared character for character with what the code shows, so these
// texts must match it exactly.
const char* kToTen =
    "Changing to 10-pt HP.  Would you like existing scores divided by 10 (strongly recommended)?";
const char* kFromTen =
    "Changing from 10-pt HP.  Would you like existing scores multipled by 10 (strongly "
    "recommended)?";
const char* kTenScale = "Warning: Split judges uses 0-10.0 scale.";
const char* kWideScale = "Warning: Split judges uses 0 to 20.0 or 40.0 scale.";
const char* kJudgeCount = "10-point must have 3, 4, or 5 judges!";

// A halfpipe event with one skier holding marks 75, missing and 0 in run 1 and
// 60, 70, 80 in run 9.
struct HalfpipeWorld {
  TestWorld w;
  // Members are initialised in declaration order: w exists before addEvent uses it, and e is set
  // before the skier is entered in it.
  int e = addEvent(w.meet, RuleSet::Halfpipe);
  Entrant& skier = w.addEntrant("PIPE,Pat", 'F', 4);

  HalfpipeWorld() {
    skier.entered[e] = true;
    // Run 1 holds a 75, a missing mark (-1), a 0, and in slot 3 a 90 that lies past the event's
    // three judges.
    runScore(w.ctx, skier, e, 0).judge = {75, -1, 0, 90, -1, -1, -1};
    runScore(w.ctx, skier, e, 8).judge = {60, 70, 80, -1, -1, -1, -1};
    // Only run 9 (index 8) is marked scored; run 1 stays an unscored run with a missing mark.
    markScored(w.meet, skier, e, 8);
  }
  // Runs 0 and 8 are created in the constructor, so the pointer returned for them is not null.
  const RunScore& run(int r) { return *findRunScore(skier, e, r); }
};

TEST(HalfpipeScale, YesConvertsTheMarksNoKeepsThemCancelAbandons) {
  struct Case {
    const char* name;
    bool toTenPoint;
    Answer answer;
    bool goesOn;
    double first;  // judge 1 of run 1 afterwards
    double ninth;  // judge 1 of run 9 afterwards
    Texts prompts;
  };
  // Yes on the way to 10-point divides by 10 (75 to 7.5, 60 to 6.0), and No goes on with the marks
  // unchanged. Cancel returns false before the scale warning is shown. Yes on the way from
  // 10-point multiplies by 10 (75 to 750) and gives no warning.
  const Case cases[] = {
      {"to 10-point, Yes", true, Answer::Yes, true, 7.5, 6.0, {kToTen, kTenScale}},
      {"to 10-point, No", true, Answer::No, true, 75, 60, {kToTen, kTenScale}},
      {"to 10-point, Cancel", true, Answer::Cancel, false, 75, 60, {kToTen}},
      {"from 10-point, Yes", false, Answer::Yes, true, 750, 600, {kFromTen}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HalfpipeWorld h;
    // The answer must be queued before the call, since the question is asked inside it.
    h.w.prompter.queue(c.answer);
    EXPECT_EQ(ChangeHalfpipeScale(h.w.ctx, h.w.meet, h.e, c.toTenPoint, Discipline::HalfPipe, 3),
              c.goesOn);
    EXPECT_DOUBLE_EQ(h.run(0).judge[0], c.first);
    EXPECT_DOUBLE_EQ(h.run(8).judge[0], c.ninth);
    EXPECT_EQ(h.run(0).judge[1], -1);  // missing marks and zeros stay
    EXPECT_EQ(h.run(0).judge[2], 0);
    EXPECT_EQ(h.run(0).judge[3], 90);  // beyond the judge count: not a mark of this event
    EXPECT_EQ(h.w.prompter.texts(), c.prompts);
  }
}

TEST(HalfpipeScale, ConvertedMarksAreScoredAgain) {
  HalfpipeWorld h;
  ScaleJudgeValues(h.w.ctx, h.w.meet, h.e, 0.1);
  // After scaling, run 9's marks 6, 7 and 8 give 7.0 and become the event score. Run 1 stays -1
  // because a judge is still missing.
  EXPECT_DOUBLE_EQ(h.run(8).runPoints, 7.0);  // (6 + 7 + 8) / 3
  EXPECT_EQ(h.run(0).runPoints, -1);          // a judge still missing
  EXPECT_DOUBLE_EQ(h.skier.eventScore[h.e], 7.0);
}

TEST(HalfpipeScale, AConvertedFormulaKeepsItsNewValueInTheFile) {
  HalfpipeWorld h;
  RunScore& run = runScore(h.w.ctx, h.skier, h.e, 8);
  run.judge[1] = 75;
  run.typedText[1] = "70+5";
  ScaleJudgeValues(h.w.ctx, h.w.meet, h.e, 0.1);
  // The typed formula is cleared, so it can no longer stand for the old 75 once the mark is 7.5.
  EXPECT_TRUE(run.typedText[1].empty());

  TestWorld reopened;
  // The meet is written out and read into a fresh world, so the value checked is the one the file
  // carries.
  readMeet(reopened.ctx, writeMeet(h.w.ctx, h.w.meet), reopened.meet, {});
  const RunScore* back = findRunScore(reopened.meet.entrant(0), h.e, 8);
  ASSERT_NE(back, nullptr);
  EXPECT_DOUBLE_EQ(back->judge[1], 7.5);
}

TEST(HalfpipeScale, WarningsWhenTheAddedScaleIsApplied) {
  struct Case {
    const char* name;
    int meetCode;
    Discipline discipline;
    int judges;
    Texts prompts;
  };
  // Halfpipe and other disciplines get the 0-10.0 warning, slopestyle and big air the wider one.
  // The judge-count warning appears for 6 or 7 judges at the DIV and EQS meets, but not at the NAT
  // meet and not for another discipline.
  const Case cases[] = {
      {"halfpipe, 5 judges", kCodeDIV, Discipline::HalfPipe, 5, {kTenScale}},
      {"slopestyle", kCodeDIV, Discipline::Slopestyle, 4, {kWideScale}},
      {"big air, 7 judges", kCodeEQS, Discipline::BigAir, 7, {kWideScale, kJudgeCount}},
      {"halfpipe, 6 judges at a US meet",
       kCodeDIV,
       Discipline::HalfPipe,
       6,
       {kTenScale, kJudgeCount}},
      {"halfpipe, 6 judges at a FIS meet", kCodeNAT, Discipline::HalfPipe, 6, {kTenScale}},
      {"other discipline, 6 judges", kCodeDIV, Discipline::Other, 6, {kTenScale}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld w;
    setMeetCode(w.meet, c.meetCode);
    // With no scores there is no conversion question, so no answer needs queuing and the call goes
    // on.
    const int e = addEvent(w.meet, RuleSet::Halfpipe);  // no scores: nothing to ask
    EXPECT_TRUE(ChangeHalfpipeScale(w.ctx, w.meet, e, true, c.discipline, c.judges));
    EXPECT_EQ(w.prompter.texts(), c.prompts);
  }
}

TEST(PointsScale, FeatureJudgesAndScreenNotes) {
  // A feature judge's value is the sum of the feature marks: 100 + 50 = 150.
  EXPECT_EQ(FeatureJudgeValue({100, 50, 0, 0, 0}), 150);
  Event event;
  event.ruleSet = RuleSet::Features;
  event.judgeCount = 7;
  EXPECT_EQ(FeatureJudgeSlot(event, 5), 5);
  event.splitJudges = true;
  EXPECT_EQ(FeatureJudgeSlot(event, 3), 3);
  EXPECT_EQ(FeatureJudgeSlot(event, 5), 5);
  event.judgeCount = 6;
  // With six split judges slots 5 and 6 map to 4 and 5, while with seven they map to themselves.
  EXPECT_EQ(FeatureJudgeSlot(event, 5), 4);
  EXPECT_EQ(FeatureJudgeSlot(event, 6), 5);

  // A features event with no feature count asks for one, and with a count it notes multiple
  // features. A halfpipe event notes a maximum of ten when split and a hundred otherwise.
  EXPECT_EQ(PointsScaleNote(event), ScoringMsg::NoteSetFeatureCount);
  event.featureCount = 3;
  EXPECT_EQ(PointsScaleNote(event), ScoringMsg::NoteMultipleFeatures);
  event.ruleSet = RuleSet::Halfpipe;
  EXPECT_EQ(PointsScaleNote(event), ScoringMsg::NoteMaximumTen);
  event.splitJudges = false;
  EXPECT_EQ(PointsScaleNote(event), ScoringMsg::NoteMaximumHundred);
}

}  // namespace
}  // namespace velmora
