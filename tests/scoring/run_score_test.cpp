/*
 * Tests the scoring code, from single judge panels up to whole-meet recomputation. The tests cover
 * component trims, splitting formulas into signed terms, cutting aerial points, per-rule-set panel
 * totals in ComputeRunScore, mogul totals, status overrides, how ComputeEventResult combines runs,
 * carrying qualifier results into a final, and dual place values. Each test builds a TestWorld,
 * adds events and entrants, writes RunScore fields directly, calls one scoring function and checks
 * the fields it leaves. storeRun lets the event-result tests skip the run arithmetic, and
 * countRecords shows that a full recompute adds no score records.
 */
#include "scoring/run_score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/meet_codes.h"
#include "scoring/duals.h"
#include "scoring/panel.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::TestWorld;

// In the event-result cases, points of -1 with an Ok status mean the slot is never stored, because
// the loop in RunsCombinePerEventKind skips it.
struct RunInput {
  double points;
  RunStatus status = RunStatus::Ok;
};

// Stores a run's points and status as the run arithmetic would have left them.
void storeRun(TestWorld& w, Entrant& entrant, int e, int r, RunInput input) {
  // The run record is taken through runScore, so the fields below are written into the entrant's
  // own record for event e, slot r.
  RunScore& run = runScore(w.ctx, entrant, e, r);
  // Any non-Ok status puts statusScore(status) in place of the given points, so a DNF or DNS
  // case's points value is ignored. The cases below expect a DNF to count as -2.
  run.runPoints = input.status != RunStatus::Ok ? statusScore(input.status) : input.points;
  run.status = input.status;
  // The run is marked scored in the meet as well as filled in.
  markScored(w.meet, entrant, e, r);
}

// Walks every entrant, every event index below kMaxEvents and every run slot, and counts the slots
// for which findRunScore returns a record.
int countRecords(const Meet& meet) {
  int records = 0;
  for (const auto& entrant : meet.entrants) {
    for (int e = 0; e < kMaxEvents; ++e) {
      for (int r = 0; r < kRunSlots; ++r) records += findRunScore(*entrant, e, r) ? 1 : 0;
    }
  }
  return records;
}

// Each judge types a three-component formula. For each component, the trim drops one highest and
// one lowest judge and keeps the mean of the three left.
TEST(ComponentTrims, FiveAerialJudgesDropEachComponentsHighestAndLowest) {
  Event event;
  event.ruleSet = RuleSet::Aerials;
  event.judgeCount = 5;
  RunScore run;
  const char* formulas[] = {"1.8+4.5+2.5", "1.9+4.6+2.9", "2.0+4.4+2.8", "1.7+4.8+2.6",
                            "2.0+4.0+3.0"};
  for (int j = 0; j < 5; ++j) {
    run.typedTextNormal[j] = formulas[j];
    run.judge[j] = 9;  // the evaluated formula; only its presence matters here
  }
  ComputeComponentTrims(event, run);
  // Component 0 marks are 1.8, 1.9, 2.0, 1.7 and 2.0. Dropping judge 2's 2.0 and judge 3's 1.7
  // leaves 5.7, so the stored value is 5.7 / 3.
  EXPECT_NEAR(run.componentValues[0] * 3, 5.7, 1e-9);
  EXPECT_NEAR(run.componentValues[1] * 3, 13.5, 1e-9);
  EXPECT_NEAR(run.componentValues[2] * 3, 8.3, 1e-9);
  // Only three components are typed, so a fourth component slot stays at -1.
  EXPECT_EQ(run.componentValues[3], -1);
  // The first of two equal highest air marks is the one dropped.
  EXPECT_EQ(run.droppedHigh[0], 2);
  EXPECT_EQ(run.droppedLow[0], 3);
  EXPECT_EQ(run.droppedHigh[1], 3);
  EXPECT_EQ(run.droppedLow[1], 4);
  EXPECT_EQ(run.droppedHigh[2], 4);
  EXPECT_EQ(run.droppedLow[2], 0);
  // The sum of the three component means is (5.7 + 13.5 + 8.3) / 3, which is 27.5 / 3.
  EXPECT_NEAR(run.trimmedPrimary, 27.5 / 3, 1e-9);
  // 27.5 × 3500 / 1000 = 96.25.
  EXPECT_DOUBLE_EQ(AerialRunPoints(3500, run.trimmedPrimary * 3), 96.25);

  run.judge[3] = -1;  // a judge still missing: no trimmed value yet
  ComputeComponentTrims(event, run);
  // One missing judge resets the trimmed value and the dropped-judge indexes to -1, not just the
  // mean.
  EXPECT_EQ(run.trimmedPrimary, -1);
  EXPECT_EQ(run.droppedHigh[0], -1);
}

// Seven split moguls judges give five primary marks. Even when all five tie, the dropped high and
// low must name different judges, and the three 3.0s left average 3.0.
TEST(ComponentTrims, EqualMarksStillDropTwoDifferentJudges) {
  Event event;
  event.ruleSet = RuleSet::Moguls;
  event.judgeCount = 7;
  event.splitJudges = true;
  RunScore run;
  for (int j = 0; j < 5; ++j) run.judge[j] = 3.0;
  ComputeComponentTrims(event, run);
  EXPECT_NE(run.droppedHigh[0], run.droppedLow[0]);
  EXPECT_DOUBLE_EQ(run.trimmedPrimary, 3.0);
}

TEST(ComponentTrims, TheTrimmedSumIsDividedByTheJudgesLeft) {
  struct Case {
    const char* name;
    RuleSet ruleSet;
    int judgeCount;
    bool split;
    std::vector<double> primary;
    double trimmed;
  };
  // With split moguls panels, the primary marks come from judgeCount minus two turn judges. Four
  // or more are trimmed and three are averaged whole. Unsplit aerial panels trim from four judges
  // up.
  const Case cases[] = {
      {"six moguls judges: four turns leave two",
       RuleSet::Moguls,
       6,
       true,
       {3.0, 3.4, 3.6, 4.0},
       7.0 / 2},
      {"seven moguls judges: five turns leave three",
       RuleSet::Moguls,
       7,
       true,
       {3.0, 3.2, 3.4, 3.6, 3.8},
       10.2 / 3},
      {"five moguls judges: three turns, no trim",
       RuleSet::Moguls,
       5,
       true,
       {3.0, 3.3, 3.9},
       10.2 / 3},
      {"four unsplit aerial judges leave two",
       RuleSet::Aerials,
       4,
       false,
       {7.0, 8.0, 9.0, 10.0},
       17.0 / 2},
      {"five unsplit aerial judges leave three",
       RuleSet::Aerials,
       5,
       false,
       {6.0, 7.0, 8.0, 9.0, 10.0},
       24.0 / 3},
      {"six unsplit aerial judges leave four",
       RuleSet::Aerials,
       6,
       false,
       {5.0, 6.0, 7.0, 8.0, 9.0, 10.0},
       30.0 / 4},
      {"three unsplit aerial judges, no trim",
       RuleSet::Aerials,
       3,
       false,
       {6.0, 7.0, 9.0},
       22.0 / 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Event event;
    event.ruleSet = c.ruleSet;
    event.judgeCount = c.judgeCount;
    event.splitJudges = c.split;
    RunScore run;
    // Only judge marks are set and no formulas are typed, so component 0 is expected to equal the
    // trimmed primary value.
    for (std::size_t j = 0; j < c.primary.size(); ++j) run.judge[j] = c.primary[j];
    ComputeComponentTrims(event, run);
    EXPECT_NEAR(run.trimmedPrimary, c.trimmed, 1e-9);
    EXPECT_NEAR(run.componentValues[0], c.trimmed, 1e-9);
  }
}

// A reduced formula splits into signed numbers. A leading sign and a bare ".5" are accepted, and
// empty text gives no terms.
TEST(ComponentTrims, SignedTermsOfReducedFormulas) {
  EXPECT_EQ(SignedTerms("3.4-0.5"), (std::vector<double>{3.4, -0.5}));
  EXPECT_EQ(SignedTerms("-1+2"), (std::vector<double>{-1, 2}));
  EXPECT_EQ(SignedTerms(".5"), (std::vector<double>{0.5}));
  EXPECT_EQ(SignedTerms("3+(x"), (std::vector<double>{3, 0}));  // a broken group counts 0
  EXPECT_TRUE(SignedTerms("").empty());
}

// The expected values equal mark × first argument / 1000, cut down to hundredths. For example,
// 10.0 × 2125 / 1000 = 21.25, and 0.29 × 1000 / 1000 stays 0.29. A mark of -1 passes through as
// -1.
TEST(AerialPoints, CutWithTheAerialAllowance) {
  EXPECT_DOUBLE_EQ(AerialRunPoints(3800, 9.0), 34.2);  // 34.19999... keeps its cent
  EXPECT_DOUBLE_EQ(AerialRunPoints(1000, 0.29), 0.29);
  EXPECT_DOUBLE_EQ(AerialRunPoints(2125, 10.0), 21.25);
  EXPECT_DOUBLE_EQ(AerialRunPoints(2125, 10.01), 21.27);  // 21.27125: cut, not rounded
  EXPECT_EQ(AerialRunPoints(3000, -1), -1);
}

// --- panel values and run points through ComputeRunScore --------------------------

struct PanelCase {
  // Fields run in order: case label, panel setup, judge marks, then the expected primaryPoints,
  // totalPoints and runPoints.
  const char* name;
  RuleSet ruleSet;
  int judgeCount;
  bool split;
  int featureCount;
  std::vector<double> judges;
  double primary;
  double total;
  double runPoints;
};

TEST(RunScore, PanelValuesAndRunPointsPerRuleSet) {
  // Traces: halfpipe 70 + 80 + 75 = 225 gives 75. Features 150 + 180 + 210 = 540 over 3 × 3 gives
  // 60. Big air 24.7 / 3 = 8.233 is cut to 8.2. AcroSki with five judges keeps 4.0 + 4.5 + 3.5 =
  // 12 after dropping 5.0 and 3.0.
  const PanelCase cases[] = {
      {"halfpipe 100-point, 3 judges",
       RuleSet::Halfpipe,
       3,
       false,
       1,
       {70, 80, 75},
       225,
       225,
       75.0},
      {"halfpipe 100-point, 6 judges",
       RuleSet::Halfpipe,
       6,
       false,
       1,
       {60, 70, 80, 90, 50, 100},
       450,
       450,
       75.0},
      {"halfpipe 10-point added",
       RuleSet::Halfpipe,
       5,
       true,
       1,
       {7.5, 8.0, 8.5, 7.0, 9.0},
       40,
       40,
       40.0},
      {"features 3 judges x 3 features",
       RuleSet::Features,
       3,
       false,
       3,
       {150, 180, 210},
       540,
       540,
       60.0},
      {"big air, mean cut to tenths",
       RuleSet::BigAir,
       3,
       false,
       1,
       {8.0, 7.5, 9.2},
       24.7,
       24.7,
       8.2},
      {"acroski middle three of five",
       RuleSet::AcroSki,
       5,
       false,
       1,
       {4.0, 4.5, 3.5, 5.0, 3.0},
       12,
       12,
       12.0},
      // 16.299999... must stay 16.30, and a total of 0.29 stay 0.29.
      {"acroski keeps its last cent",
       RuleSet::AcroSki,
       3,
       false,
       1,
       {4.6, 5.8, 5.9},
       16.3,
       16.3,
       16.3},
      {"acroski small total", RuleSet::AcroSki, 3, false, 1, {0, 0, 0.29}, 0.29, 0.29, 0.29},
      {"duals plain sum", RuleSet::Duals, 5, false, 1, {3, 2, 4, 1, 3}, 13, 13, 13.0},
      {"a missing judge", RuleSet::Halfpipe, 3, false, 1, {70, -1, 75}, -1, -1, -1},
  };
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld w;
    const int e = addEvent(w.meet, c.ruleSet);
    Event& event = w.meet.events[e];
    event.judgeCount = c.judgeCount;
    event.splitJudges = c.split;
    event.featureCount = c.featureCount;
    Entrant& skier = w.addEntrant("SKIER,One", 'F', 1);
    skier.entered[e] = true;
    RunScore& run = runScore(w.ctx, skier, e, 0);
    for (std::size_t j = 0; j < c.judges.size(); ++j) run.judge[j] = c.judges[j];
    ComputeRunScore(w.ctx, w.meet, skier, e, 0);
    EXPECT_NEAR(run.primaryPoints, c.primary, 1e-9);
    // These rule sets leave secondaryPoints at 0, or at -1 when a judge is missing.
    EXPECT_EQ(run.secondaryPoints, c.runPoints < 0 ? -1 : 0);
    EXPECT_NEAR(run.totalPoints, c.total, 1e-9);
    EXPECT_DOUBLE_EQ(run.runPoints, c.runPoints);
  }
}

// Members initialise in declaration order, so w must come first. e, skier and run all read from
// w.meet or w.ctx before the constructor body sets up the event.
struct MogulWorld {
  TestWorld w;
  int e = addEvent(w.meet, RuleSet::Moguls);
  Entrant& skier = w.addEntrant("BOSSE,Ann", 'M', 7);
  RunScore& run = runScore(w.ctx, skier, e, 0);

  // The skier is added as 'M' and only paceTimeMale is set, so the male pace is the one these runs
  // use.
  MogulWorld(int judges, double pace) {
    Event& event = w.meet.events[e];
    event.judgeCount = judges;
    event.splitJudges = true;
    event.paceTimeMale = pace;
    skier.entered[e] = true;
  }
};

// Turn marks and deductions are trimmed separately. Turns 3.4, 3.6, 3.5, 3.9 and 3.0 lose 3.9 and
// 3.0, leaving 10.5. Deductions lose -0.2 as highest and -0.6 as lowest, leaving -1.2.
TEST(RunScore, SevenMogulJudgesTrimTurnsAndDeductionsIndependently) {
  MogulWorld m(7, 25.0);
  const char* turns[] = {"3.4-0.5", "3.6-0.3", "3.5-0.4", "3.9-0.6", "3.0-0.2"};
  for (int j = 0; j < 5; ++j) {
    m.run.typedTextNormal[j] = turns[j];
    m.run.judge[j] = 3;
  }
  m.run.airStats1 = {550, 75, 600, 80};  // 4.12 + 4.80
  m.run.airStats2 = {550, 75, 600, 80};
  m.run.jumpCode = "bT/3p";
  m.run.runValue = 25.0;  // at the pace: 16.00
  ComputeRunScore(m.w.ctx, m.w.meet, m.skier, m.e, 0);
  EXPECT_EQ(m.run.droppedHigh[0], 3);  // 3.9
  EXPECT_EQ(m.run.droppedLow[0], 4);   // 3.0
  EXPECT_EQ(m.run.droppedHigh[1], 4);  // -0.2
  EXPECT_EQ(m.run.droppedLow[1], 3);   // -0.6
  // The primary value is the sum of the three turns left minus the three deductions left, 9.3.
  // Adding the air's 8.92 gives 18.22.
  EXPECT_NEAR(m.run.primaryPoints, 10.5 - 1.2, 1e-9);
  EXPECT_DOUBLE_EQ(m.run.secondaryPoints, 8.92);
  EXPECT_DOUBLE_EQ(m.run.extraPoints, 16.0);
  EXPECT_DOUBLE_EQ(m.run.runPoints, 16.0 + 18.22);
  // The expected 5 matches the five characters of "bT/3p".
  EXPECT_EQ(m.w.meet.events[m.e].longestJumpCode, 5);
  EXPECT_DOUBLE_EQ(m.skier.eventScore[m.e], 16.0 + 18.22);
}

TEST(RunScore, SixMogulJudgesCountTheTwoTurnJudgesLeftAtFullWeight) {
  MogulWorld m(6, 25.0);
  const char* turns[] = {"3.0-0.1", "3.4-0.3", "3.6-0.2", "4.0-0.4"};
  for (int j = 0; j < 4; ++j) {
    m.run.typedTextNormal[j] = turns[j];
    m.run.judge[j] = 3;
  }
  m.run.runValue = 25.0;  // at the pace: 16.00
  ComputeRunScore(m.w.ctx, m.w.meet, m.skier, m.e, 0);
  // Turn marks 3.4 + 3.6 and deductions -0.2 - 0.3 are left: (7.0 - 0.5) / 2 x 3.
  EXPECT_NEAR(m.run.primaryPoints, 9.75, 1e-9);
  // No air stats are set, so run points are only the 16.00 time points plus the 9.75 turn points.
  EXPECT_DOUBLE_EQ(m.run.runPoints, 16.0 + 9.75);
}

TEST(RunScore, MogulTotalsByMeetRules) {
  {
    // Five judges: turn points are the mean of three times 3; without a usable
    // pace the run keeps the judges' points and the skier is not ranked.
    MogulWorld m(5, 5.0);
    m.run.judge = {3.4, 3.6, 3.5, -1, -1, -1, -1};
    m.run.airStats1 = {1000, 40, 0, 0};
    m.run.airStats2 = {1000, 40, 0, 0};
    ComputeRunScore(m.w.ctx, m.w.meet, m.skier, m.e, 0);
    EXPECT_NEAR(m.run.primaryPoints, 10.5, 1e-9);
    // When both air stat sets are the same, secondaryPoints takes their shared value. 10.5 turns +
    // 4.0 air gives 14.5.
    EXPECT_DOUBLE_EQ(m.run.secondaryPoints, 4.0);
    EXPECT_DOUBLE_EQ(m.run.runPoints, 14.5);
    EXPECT_EQ(m.skier.eventScore[m.e], -1);
  }
  {
    // At a Rocky meet the air points count twice and time points always apply.
    MogulWorld m(5, 5.0);
    setMeetCode(m.w.meet, kCodeROC);
    m.run.judge = {3.4, 3.6, 3.5, -1, -1, -1, -1};
    m.run.airStats1 = {1000, 40, 0, 0};
    m.run.airStats2 = {1000, 40, 0, 0};
    m.run.runValue = 5.0;
    ComputeRunScore(m.w.ctx, m.w.meet, m.skier, m.e, 0);
    // 10.5 turns + 2 × 4.0 air = 18.5. A runValue equal to the 5.0 pace then adds 16.0.
    EXPECT_DOUBLE_EQ(m.run.totalPoints, 18.5);
    EXPECT_DOUBLE_EQ(m.run.runPoints, 16.0 + 18.5);
  }
  {
    // Time points at the pace plus an air-only total of 0.29: 16.29, not 16.28.
    MogulWorld m(5, 25.0);
    m.run.judge = {0, 0, 0, -1, -1, -1, -1};
    m.run.airStats1 = {1000, 3, 0, 0};  // 0.30
    m.run.airStats2 = {950, 3, 0, 0};   // 0.28
    m.run.runValue = 25.0;
    ComputeRunScore(m.w.ctx, m.w.meet, m.skier, m.e, 0);
    // The two air sets, 0.30 and 0.28, average to 0.29. This must survive floating-point addition
    // to 16.00 without losing a cent.
    EXPECT_DOUBLE_EQ(m.run.secondaryPoints, 0.29);
    EXPECT_DOUBLE_EQ(m.run.runPoints, 16.29);
  }
}

// A DNF replaces runPoints, primaryPoints and secondaryPoints with -2. totalPoints still holds the
// judges' 4 + 4 + 4 = 12.
TEST(RunScore, StatusReplacesThePoints) {
  TestWorld w;
  const int e = addEvent(w.meet, RuleSet::AcroSki);
  Entrant& skier = w.addEntrant("SKIER,One", 'F', 1);
  skier.entered[e] = true;
  RunScore& run = runScore(w.ctx, skier, e, 0);
  run.judge = {4, 4, 4, -1, -1, -1, -1};
  run.status = RunStatus::Dnf;
  ComputeRunScore(w.ctx, w.meet, skier, e, 0);
  EXPECT_EQ(run.runPoints, -2);
  EXPECT_EQ(run.primaryPoints, -2);
  EXPECT_EQ(run.secondaryPoints, -2);
  EXPECT_DOUBLE_EQ(run.totalPoints, 12);
}

// --- event results --------------------------------------------------------------

struct ResultCase {
  // meetCode defaults to kCodeDIV and resultsFor to Standings, so only cases that test those need
  // to name them.
  const char* name;
  RuleSet ruleSet;
  ElimMode elimMode;
  std::vector<RunInput> runs;  // points -1 with status 0 leaves the run unrecorded
  double result;
  double bestRunValue;
  std::optional<Discipline> discipline = std::nullopt;
  int meetCode = kCodeDIV;
  ResultsFor resultsFor = ResultsFor::Standings;
};

TEST(EventResult, RunsCombinePerEventKind) {
  const double same = NAN;  // best-run value equal to the result
  // Second-run-wins cases take run 2 as the result and expect a best-run value of run 2 + 1000: 18
  // gives 1018 and a DNF's -2 gives 998. With no run 2, run 1 stands for both. Aerials add both
  // jumps, 80.1 + 75.2 = 155.3, except table top and Rocky meets, which take the better jump.
  // Best-two cases halve the sum: (20 + 23) / 2 = 21.5, and a single 80 gives 40. A DNF (-2)
  // outranks DNS (-1).
  const ResultCase cases[] = {
      {"greatest run wins",
       RuleSet::AcroSki,
       ElimMode::GreatestRunWins,
       {{20.5}, {22.1}},
       22.1,
       same},
      {"second run wins", RuleSet::AcroSki, ElimMode::SecondRunWins, {{20}, {18}}, 18, 1018},
      {"second run wins, DNF in run 2",
       RuleSet::AcroSki,
       ElimMode::SecondRunWins,
       {{20}, {0, RunStatus::Dnf}},
       -2,
       998},
      {"second run wins, no run 2",
       RuleSet::AcroSki,
       ElimMode::SecondRunWins,
       {{20}, {-1}},
       20,
       20},
      {"second run wins while exporting",
       RuleSet::AcroSki,
       ElimMode::SecondRunWins,
       {{20}, {18}},
       20,
       same,
       std::nullopt,
       kCodeDIV,
       ResultsFor::ResultsExport},
      {"FIS meet ignores the export",
       RuleSet::AcroSki,
       ElimMode::SecondRunWins,
       {{20}, {18}},
       18,
       1018,
       std::nullopt,
       kCodeNAT,
       ResultsFor::ResultsExport},
      {"phases without qualifier at JUN",
       RuleSet::Moguls,
       ElimMode::LastRunWins,
       {{20}, {18}},
       20,
       same,
       std::nullopt,
       kCodeJUN},
      {"aerials add both jumps",
       RuleSet::Aerials,
       ElimMode::GreatestRunWins,
       {{80.1}, {75.2}},
       155.3,
       same},
      {"aerials, one jump",
       RuleSet::Aerials,
       ElimMode::GreatestRunWins,
       {{80.1}, {-1}},
       80.1,
       same},
      {"aerials, DNS and DNF",
       RuleSet::Aerials,
       ElimMode::GreatestRunWins,
       {{-1}, {0, RunStatus::Dnf}},
       -2,
       same},
      {"aerials, no jumps", RuleSet::Aerials, ElimMode::GreatestRunWins, {{-1}, {-1}}, -1, same},
      {"aerials, one jump judged 0",
       RuleSet::Aerials,
       ElimMode::GreatestRunWins,
       {{0}, {-1}},
       0,
       same},
      {"aerials, a jump judged 0 and a DNF",
       RuleSet::Aerials,
       ElimMode::GreatestRunWins,
       {{0}, {0, RunStatus::Dnf}},
       0,
       same},
      {"table top, the better jump judged 0",
       RuleSet::Aerials,
       ElimMode::GreatestRunWins,
       {{-1}, {0}},
       0,
       same,
       Discipline::TableTop},
      {"table top: better jump",
       RuleSet::Aerials,
       ElimMode::GreatestRunWins,
       {{80.1}, {75.2}},
       80.1,
       same,
       Discipline::TableTop},
      {"rocky aerials: better jump",
       RuleSet::Aerials,
       ElimMode::GreatestRunWins,
       {{80.1}, {75.2}},
       80.1,
       same,
       std::nullopt,
       kCodeROC},
      {"aerials best two of nine",
       RuleSet::Aerials,
       ElimMode::BestTwoJumps,
       {{50}, {60}, {55}},
       115,
       same},
      {"moguls best two halved", RuleSet::Moguls, ElimMode::BestTwoJumps, {{20}, {23}}, 21.5, same},
      {"halfpipe best of nine",
       RuleSet::Halfpipe,
       ElimMode::GreatestRunWins,
       {{70}, {75}, {-1}, {72}},
       75,
       same},
      {"halfpipe best two, one run", RuleSet::Halfpipe, ElimMode::BestTwoJumps, {{80}}, 40, same},
      {"halfpipe, only a DNF",
       RuleSet::Halfpipe,
       ElimMode::BestTwoJumps,
       {{-1}, {0, RunStatus::Dnf}},
       -2,
       same},
      {"DNF then no second run",
       RuleSet::AcroSki,
       ElimMode::GreatestRunWins,
       {{0, RunStatus::Dnf}, {-1}},
       -2,
       same},
      {"DNS then DNF",
       RuleSet::AcroSki,
       ElimMode::GreatestRunWins,
       {{0, RunStatus::Dns}, {0, RunStatus::Dnf}},
       -2,
       same},
      {"DNS twice",
       RuleSet::AcroSki,
       ElimMode::GreatestRunWins,
       {{0, RunStatus::Dns}, {0, RunStatus::Dns}},
       -1,
       same},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld w;
    setMeetCode(w.meet, c.meetCode);
    const int e = addEvent(w.meet, c.ruleSet);
    Event& event = w.meet.events[e];
    event.elimMode = c.elimMode;
    event.paceTimeMale = 25;
    if (c.discipline) event.discipline = *c.discipline;
    Entrant& skier = w.addEntrant("SKIER,One", 'M', 1);
    skier.entered[e] = true;
    // last ends as the highest stored slot, and ComputeEventResult receives it as the run just
    // scored.
    int last = 0;
    for (std::size_t r = 0; r < c.runs.size(); ++r) {
      if (c.runs[r].points == -1 && c.runs[r].status == RunStatus::Ok) continue;
      storeRun(w, skier, e, static_cast<int>(r), c.runs[r]);
      last = static_cast<int>(r);
    }
    ComputeEventResult(w.meet, skier, e, last, c.resultsFor);
    EXPECT_NEAR(skier.eventScore[e], c.result, 1e-9);
    // A NaN in the case means the best-run value is expected to equal the result.
    EXPECT_NEAR(skier.bestRunValue[e], std::isnan(c.bestRunValue) ? c.result : c.bestRunValue,
                1e-9);
  }
}

// Slots 0, 3, 5 and 6 hold 70, 75, 75 and 72. The later 75 in slot 5 becomes best and slot 3
// second.
TEST(EventResult, BestOfRunSlotsRemembersWhichRuns) {
  TestWorld w;
  const int e = addEvent(w.meet, RuleSet::Halfpipe);
  Entrant& skier = w.addEntrant("SKIER,One", 'F', 1);
  skier.entered[e] = true;
  storeRun(w, skier, e, 0, {70});
  storeRun(w, skier, e, 3, {75});
  storeRun(w, skier, e, 5, {75});  // a later run wins an equal value
  storeRun(w, skier, e, 6, {72});
  ComputeEventResult(w.meet, skier, e, 6);
  EXPECT_EQ(skier.bestRunIndex[e], 5);
  EXPECT_EQ(skier.secondRunIndex[e], 3);
}

// A disqualification gives -3 and a no-show gives -4. The no-show is set while the
// disqualification flag is still on, yet -4 wins. A duals event with no runs takes the same -3.
TEST(EventResult, DisqualificationAndNoShowOverrideEverything) {
  TestWorld w;
  const int e = addEvent(w.meet, RuleSet::AcroSki);
  w.meet.events[e].elimMode = ElimMode::SecondRunWins;
  Entrant& skier = w.addEntrant("SKIER,One", 'F', 1);
  skier.entered[e] = true;
  storeRun(w, skier, e, 0, {20});
  storeRun(w, skier, e, 1, {25});
  skier.disqualified[e] = true;
  ComputeEventResult(w.meet, skier, e, 1);
  EXPECT_EQ(skier.eventScore[e], -3);
  EXPECT_EQ(skier.bestRunValue[e], -3);  // "second run wins" ranks on this value
  skier.noShow[e] = true;
  ComputeEventResult(w.meet, skier, e, 1);
  EXPECT_EQ(skier.eventScore[e], -4);

  const int d = addEvent(w.meet, RuleSet::Duals);
  skier.entered[d] = true;
  skier.disqualified[d] = true;
  ComputeEventResult(w.meet, skier, d, 0);
  EXPECT_EQ(skier.eventScore[d], -3);
}

// The finalist's carried result is -1 + 30.5 / 10000 = -0.99695. The carried skier's is -1 +
// 0.00253 - 0.00000003 for place 3. Both stay below any real run in the final.
TEST(EventResult, QualifierResultsFollowSkiersIntoTheFinal) {
  TestWorld w;
  const int q = addEvent(w.meet, RuleSet::AcroSki);
  const int f = addEvent(w.meet, RuleSet::AcroSki);
  w.meet.events[f].qualifierEvent = q;
  Entrant& finalist = w.addEntrant("FINAL,Ist", 'F', 1);
  Entrant& carried = w.addEntrant("QUAL,Only", 'F', 2);
  finalist.entered[q] = finalist.entered[f] = true;
  carried.entered[q] = true;
  finalist.eventScore[q] = 30.5;
  carried.eventScore[q] = 25.3;
  carried.eventRank[q] = 3;

  // A finalist without a run yet: DNS, ordered by the qualifier result.
  ComputeRunScore(w.ctx, w.meet, finalist, f, 0);
  EXPECT_NEAR(finalist.eventScore[f], -1 + 30.5 / 10000, 1e-12);
  // A skier who stayed in the qualifier: -1 plus the qualifier result, less the place.
  ComputeRunScore(w.ctx, w.meet, carried, f, 0);
  EXPECT_NEAR(carried.eventScore[f], -1 + 25.3 / 10000 - 3 / 1e8, 1e-12);
  // Carrying a qualifier result must not create a run record for the final.
  EXPECT_EQ(findRunScore(carried, f, 0), nullptr);

  // In a dual final the carried result starts from 0.
  w.meet.events[f].ruleSet = RuleSet::Duals;
  // Switching the final to duals drops the -1 base, so the carried value is 25.3 / 10000 minus 3 /
  // 1e8.
  ComputeRunScore(w.ctx, w.meet, carried, f, 0);
  EXPECT_NEAR(carried.eventScore[f], 25.3 / 10000 - 3 / 1e8, 1e-12);
}

// Event 2 (halfpipe) takes event 0 as its qualifier. Every third skier enters nothing. Entrant 4
// is entered and holds the only judged run, in halfpipe slot 1.
TEST(Recompute, WholeEventsCreateNoScoreRecords) {
  TestWorld w;
  for (RuleSet rs :
       {RuleSet::Moguls, RuleSet::Aerials, RuleSet::Halfpipe, RuleSet::Duals, RuleSet::Features})
    addEvent(w.meet, rs);
  w.meet.events[2].qualifierEvent = 0;
  for (int i = 0; i < 60; ++i) {
    Entrant& skier = w.addEntrant("SKIER,N" + std::to_string(i), i % 2 ? 'M' : 'F', i + 1);
    for (int e = 0; e < w.meet.eventCount; ++e) skier.entered[e] = i % 3 != 0;
  }
  Entrant& scored = w.meet.entrant(4);
  RunScore& run = runScore(w.ctx, scored, 2, 1);
  run.judge = {70, 80, 75, -1, -1, -1, -1};
  const int before = countRecords(w.meet);
  RecomputeAll(w.ctx, w.meet);
  // The record count before and after RecomputeAll must match, so recomputing scores existing runs
  // without adding records for unscored slots.
  EXPECT_EQ(countRecords(w.meet), before);
  EXPECT_DOUBLE_EQ(run.runPoints, 75.0);
  EXPECT_DOUBLE_EQ(scored.eventScore[2], 75.0);
  // The prompter's progress log must open with the "Recalculating" label and contain a close entry
  // somewhere.
  const auto& log = w.prompter.progressLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "open:Recalculating");
  EXPECT_NE(std::find(log.begin(), log.end(), "close"), log.end());
}

TEST(Duals, PlaceValuesAndTheRoundReached) {
  const double table[] = {30.61, 30.00, 29.40, 28.81, 28.23, 27.67, 27.11, 26.57,
                          26.04, 28.52, 26.84, 23.78, 18.66, 11.49, 4.35};
  for (int k = 0; k < 15; ++k) EXPECT_DOUBLE_EQ(DualPlacePoints(k), table[k]) << k;
  // Four rounds; lost in round 2 with 14 points, seed 5.
  EXPECT_NEAR(DualResultForRounds(4, 1, 14, 5), 26.8413995, 1e-12);
  // Reaching round 2 instead picks table[9], 28.52, and seed 1 subtracts 0.001 from the points
  // before the / 10000.
  EXPECT_NEAR(DualResultForRounds(4, 2, 9, 1), 28.52 + (9 - 0.001) / 10000, 1e-12);
  // A round index of -1 gives -1, whatever the points and seed.
  EXPECT_EQ(DualResultForRounds(4, -1, 0, 3), -1);
}

}  // namespace
}  // namespace velmora
