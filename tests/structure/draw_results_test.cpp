// Start orders from results: the next run with cutoffs, FIS phases, events
// fed by another event and heats from a qualifier. Expected positions follow
// the rules by hand: StraightReverse starts rank k at cutoff + 1 - k, best
// first starts ranks 1..n at n + 1 - k and the rest at k.
#include "structure/draw_results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw_world.h"
#include "model/meet.h"
#include "structure/draw.h"
#include "structure/draw_checks.h"
#include "structure/event_stat_rows.h"

namespace velmora {
namespace {

using testing::DrawWorld;
using Lines = std::vector<std::string>;

std::string skier(char sex, int rank) {
  return std::string(1, sex) + "RANK," + std::to_string(rank);
}

// Skiers of one sex whose points in run r fall with their rank (rank 1 has
// the most); registered from the last rank up, so the ranking, not the
// registration, decides.
void addRanked(DrawWorld& world, char sex, int count, int r, int firstBib = 1) {
  for (int rank = count; rank >= 1; --rank) {
    Entrant& entrant = world.add(skier(sex, rank), sex, 'A', firstBib + rank - 1);
    RunScore& run = runScore(world.w.ctx, entrant, world.e, r);
    run.runPoints = 100.0 - rank;
    markScored(world.w.meet, entrant, world.e, r);
  }
}

// Expected position of each rank 1..count, 0 for none.
void expectPositions(DrawWorld& world, char sex, const std::vector<int>& byRank, int run) {
  for (std::size_t k = 0; k < byRank.size(); ++k) {
    SCOPED_TRACE(skier(sex, static_cast<int>(k) + 1));
    EXPECT_EQ(world.position(skier(sex, static_cast<int>(k) + 1), run), byRank[k]);
  }
}

TEST(ResultsOrder, SecondRunCutoffStraightReverseAndBestFirst) {
  struct Row {
    const char* name;
    FinishOrder finish;
    std::vector<int> expected;  // by rank 1..30
  };
  std::vector<int> reverse(30, 0);
  std::vector<int> bestFirst(30, 0);
  for (int k = 1; k <= 16; ++k) reverse[k - 1] = 17 - k;
  for (int k = 1; k <= 6; ++k) bestFirst[k - 1] = 7 - k;
  for (int k = 7; k <= 16; ++k) bestFirst[k - 1] = k;
  const Row rows[] = {{"straight reverse", FinishOrder::StraightReverse, reverse},
                      {"best first 6", FinishOrder::BestFirst, bestFirst}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DrawWorld world;
    addRanked(world, 'M', 30, 0);
    RunOrderRequest request = world.request(OrderType::ByResults, 1, 1);
    request.cutoffMale = 16;
    request.finishOrder = row.finish;
    request.bestFirstMale = 6;
    ASSERT_TRUE(world.draw(request));
    expectPositions(world, 'M', row.expected, 1);
    EXPECT_EQ(world.event().orderType[1], 7);
  }
}

TEST(ResultsOrder, BestFirstBeyondTheStartersStartsEverybodyBestFirst) {
  DrawWorld world;
  addRanked(world, 'F', 4, 0);
  RunOrderRequest request = world.request(OrderType::ByResults, 1, 1);
  request.finishOrder = FinishOrder::BestFirst;  // n stays 999
  ASSERT_TRUE(world.draw(request));
  expectPositions(world, 'F', {4, 3, 2, 1}, 1);
}

TEST(ResultsOrder, FisPhasesQualificationRunTwoGivesTheBestAByeToTheFinal) {
  DrawWorld world;
  world.event().elimMode = ElimMode::LastRunWins;
  addRanked(world, 'F', 40, 0);
  RunOrderRequest request = world.request(OrderType::ByResults, 1, 1);
  request.byeFemale = 6;
  request.cutoffFemale = 12;
  ASSERT_TRUE(world.draw(request));
  std::vector<int> expected(40, 0);
  for (int k = 7; k <= 18; ++k) expected[k - 1] = 19 - k;  // rank 18 starts first
  expectPositions(world, 'F', expected, 1);
}

TEST(ResultsOrder, FisPhasesFinalTakesTheByesLastAndTheRestByTheQualifierResult) {
  // Qualifier: run 1 points A 30 .. H 23; A and B have a bye; run 2 holds
  // C 20, D 26, E 24, F 22, G 21 and H a DNS. Its phases ranking: D, E, F,
  // G, C (run 2), then A, B, H (run 1). Final of 5 with 2 byes: A and B by
  // run 1, then D, E, F; started in reverse: F, E, D, B, A.
  DrawWorld world;
  Event& qualifier = world.event();
  qualifier.elimMode = ElimMode::LastRunWins;
  const int q = world.e;
  const int final = addEvent(world.w.meet, RuleSet::Moguls);
  world.w.meet.events[final].elimMode = ElimMode::LastRunWins;
  world.w.meet.events[final].qualifierEvent = q;
  const struct {
    const char* name;
    double run1;
    double run2;
  } skiers[] = {{"A,A", 30, -9}, {"B,B", 29, -9}, {"C,C", 28, 20}, {"D,D", 27, 26},
                {"E,E", 26, 24}, {"F,F", 25, 22}, {"G,G", 24, 21}, {"H,H", 23, -1}};
  for (const auto& s : skiers) {
    Entrant& entrant = world.add(s.name, 'F', 'A', world.w.meet.entrantCount() + 1);
    runScore(world.w.ctx, entrant, q, 0).runPoints = s.run1;
    markScored(world.w.meet, entrant, q, 0);
    if (s.run2 > -5) {
      runScore(world.w.ctx, entrant, q, 1).runPoints = s.run2;
      markScored(world.w.meet, entrant, q, 1);
    }
  }
  world.e = final;
  RunOrderRequest request = world.request(OrderType::ByResults, 1, 0);
  request.byeFemale = 2;
  request.cutoffFemale = 5;
  ASSERT_TRUE(world.draw(request));
  EXPECT_EQ(world.startList(), (Lines{"F1 F,F", "F2 E,E", "F3 D,D", "F4 B,B", "F5 A,A"}));
  EXPECT_TRUE(world.find("A,A").entered[final]);
  EXPECT_FALSE(world.find("G,G").entered[final]);
  EXPECT_EQ(world.w.meet.events[final].orderType[0], 7);
}

TEST(ResultsOrder, HeatsFromAQualifierTakeTheBestOfEachHeatThenTheBestOfTheRest) {
  // Heat 1: A1 50, A2 49, A3 48, A4 47; heat 2: B1 40, B2 39, B3 38. Two
  // from each heat (A1, A2, B1, B2), then the best of the rest up to 5 (A3).
  // Straight reverse over the qualifier's order: B2, B1, A3, A2, A1.
  DrawWorld world;
  const int q = world.e;
  const int final = addEvent(world.w.meet, RuleSet::Moguls);
  world.w.meet.events[final].qualifierEvent = q;
  const struct {
    const char* name;
    int heat;
    double result;
  } skiers[] = {{"B3,X", 1, 38}, {"A4,X", 0, 47}, {"B1,X", 1, 40}, {"A1,X", 0, 50},
                {"A3,X", 0, 48}, {"B2,X", 1, 39}, {"A2,X", 0, 49}};
  for (const auto& s : skiers) {
    Entrant& entrant = world.add(s.name, 'F', 'A', world.w.meet.entrantCount() + 1);
    entrant.seed[q] = s.heat;
    entrant.eventScore[q] = s.result;
  }
  world.e = final;
  RunOrderRequest request = world.request(OrderType::ByHeat, 1, 0);
  request.sourceEvent = q;
  request.byeFemale = 2;
  request.cutoffFemale = 5;
  ASSERT_TRUE(world.draw(request));
  EXPECT_EQ(world.startList(), (Lines{"F1 B2,X", "F2 B1,X", "F3 A3,X", "F4 A2,X", "F5 A1,X"}));
  EXPECT_EQ(world.position("A4,X"), 0);
  EXPECT_TRUE(world.find("A3,X").entered[final]);
}

TEST(ResultsOrder, SourceRegistrationLetsDnfOnButNotDnsOrDsq) {
  DrawWorld world;
  const int q = world.e;
  const int final = addEvent(world.w.meet, RuleSet::Moguls);
  world.w.meet.events[final].qualifierEvent = q;
  const struct {
    const char* name;
    double result;
    const char* group2;
  } skiers[] = {{"OK,One", 30, "FJ1"},
                {"DNF,Two", -2, "FJ1"},
                {"DNS,Three", -1, "FJ1"},
                {"DSQ,Four", -3, "FJ1"},
                {"OTHER,Five", 25, "FJ2"}};
  for (const auto& s : skiers) {
    Entrant& entrant = world.add(s.name, 'F', 'A', world.w.meet.entrantCount() + 1);
    entrant.entered[q] = true;
    entrant.entered[final] = false;
    entrant.eventScore[q] = s.result;
    entrant.group2 = s.group2;
  }
  world.e = final;
  RunOrderRequest request = world.request(OrderType::ByResults, 1, 0);
  ASSERT_TRUE(world.draw(request));
  EXPECT_EQ(world.startList(), (Lines{"F1 DNF,Two", "F2 OTHER,Five", "F3 OK,One"}));

  request.ageGroupFilter = "/MJ1/FJ1";
  world.w.prompter.queue(Answer::Ok);
  ASSERT_TRUE(world.draw(request));
  EXPECT_EQ(world.startList(), (Lines{"F1 DNF,Two", "F2 OK,One"}));
}

TEST(ResultsOrder, RandomFinishShufflesOnlyThoseWhoGoOn) {
  DrawWorld world;
  addRanked(world, 'M', 10, 0);
  RunOrderRequest request = world.request(OrderType::ByResults, 808, 1);
  request.cutoffMale = 6;
  request.finishOrder = FinishOrder::Random;
  ASSERT_TRUE(world.draw(request));
  const Lines first = world.startList(1);
  ASSERT_EQ(first.size(), 6u);
  for (int k = 7; k <= 10; ++k) EXPECT_EQ(world.position(skier('M', k), 1), 0);
  world.w.prompter.queue(Answer::Ok);
  ASSERT_TRUE(world.draw(request));
  EXPECT_EQ(world.startList(1), first);
}

TEST(ResultsOrder, CountAvailableCountsSkiersWithABibOrTheHighestPositions) {
  DrawWorld world;
  world.add("A,A", 'F', 'A', 1).group2 = "FJ1";
  world.add("B,B", 'F', 'A', 0).group2 = "FJ1";
  world.add("C,C", 'M', 'A', 3).group2 = "MJ2";
  world.add("D,D", 'M', 'A', 4, false).group2 = "MJ2";
  world.setPosition("C,C", 1, 7);
  world.setPosition("D,D", 1, 9);
  const SexCounts all = CountAvailable(world.w.meet, world.e, 1, "", false);
  EXPECT_EQ(all.female, 1);
  EXPECT_EQ(all.male, 1);
  const SexCounts filtered = CountAvailable(world.w.meet, world.e, 1, "/MJ1/FJ1", false);
  EXPECT_EQ(filtered.female, 1);
  EXPECT_EQ(filtered.male, 0);
  const SexCounts highest = CountAvailable(world.w.meet, world.e, 1, "", true);
  EXPECT_EQ(highest.female, 0);
  EXPECT_EQ(highest.male, 9);
}

TEST(ResultsOrder, CutoffTextsGoIntoTheStatisticsRows) {
  struct Row {
    const char* name;
    ElimMode mode;
    int bye;
    const char* text;
  };
  const Row rows[] = {{"plain", ElimMode::SecondRunWins, 0, "3"},
                      {"phases", ElimMode::LastRunWins, 2, "3 (Q1->F1 is 2)"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DrawWorld world;
    world.event().elimMode = row.mode;
    addRanked(world, 'M', 8, 0);
    RunOrderRequest request = world.request(OrderType::ByResults, 1, 1);
    request.cutoffMale = 3;
    request.byeMale = row.bye;
    request.finishOrder = FinishOrder::BestFirst;
    request.bestFirstMale = 2;
    request.bestFirstFemale = 4;
    ASSERT_TRUE(acceptCutoffs(world.w.ctx, world.w.meet, request));
    ASSERT_TRUE(world.draw(request));
    std::vector<std::pair<std::string, std::string>> written;
    for (const DiyRow& stat : world.event().diyRows) {
      if (statRowFilled(stat)) written.emplace_back(stat.name, stat.contents);
    }
    EXPECT_EQ(written, (std::vector<std::pair<std::string, std::string>>{
                           {"M Cutoff", row.text}, {"M Break Pt", "2"}, {"F Break Pt", "4"}}));
    // A later draw without a cutoff takes the rows away.
    request.cutoffTextMale.clear();
    request.finishOrder = FinishOrder::StraightReverse;
    world.w.prompter.queue(Answer::Ok);
    ASSERT_TRUE(world.draw(request));
    for (const DiyRow& stat : world.event().diyRows) EXPECT_FALSE(statRowFilled(stat));
  }
}

TEST(ResultsOrder, HeatsCutoffTextCountsTheHeats) {
  DrawWorld world;
  const int q = world.e;
  const int final = addEvent(world.w.meet, RuleSet::Moguls);
  world.w.meet.events[final].qualifierEvent = q;
  for (int i = 0; i < 20; ++i)
    world.add("S," + std::to_string(i), 'F', 'A', i + 1).entered[final] = true;
  RunOrderRequest request = world.request(OrderType::ByHeat, 1, 0);
  request.event = final;
  request.useCurrentRegistration = true;
  request.cutoffFemale = 12;
  request.byeFemale = 4;
  request.heatsFemale = 2;
  ASSERT_TRUE(acceptCutoffs(world.w.ctx, world.w.meet, request));
  EXPECT_EQ(request.cutoffTextFemale, "12 (4 * 2 from heats)");
  EXPECT_EQ(request.cutoffTextMale, "");
  EXPECT_EQ(request.cutoffMale, 0);
}

}  // namespace
}  // namespace velmora
