/*
 * Checks the combined standings. ComputeCombined turns each entrant's event scores into points
 * scaled against the best eligible score of the same event and sex, sums the counting ones into
 * combinedTotal and sets combinedEligible, and SortEntrants then places only eligible entrants.
 * SumCombined keeps only the best event of each combined-group letter, CombinedEligible asks for
 * one value per group, and DualCombinedValues turns a duals ranking into values. CombinedWorld
 * builds a meet of one rule set and sets scores by hand, so no run is judged.
 */
#include "scoring/combined.h"

#include <gtest/gtest.h>

#include <vector>

#include "scoring/ranking.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::TestWorld;

// A meet of counting moguls events whose results are set by hand.
struct CombinedWorld {
  TestWorld w;

  // Events are added in order, so result k passed to add() belongs to events[k].
  explicit CombinedWorld(int events, RuleSet ruleSet = RuleSet::Moguls) {
    for (int i = 0; i < events; ++i) addEvent(w.meet, ruleSet);
  }
  // Enters the entrant only in the first results.size() events and stores each result as that
  // event's score; an empty list leaves the entrant in no event. The number passed is one above
  // the current count, so each entrant gets a distinct one.
  Entrant& add(const char* name, char sex, std::vector<double> results) {
    Entrant& entrant = w.addEntrant(name, sex, w.meet.entrantCount() + 1);
    for (std::size_t e = 0; e < results.size(); ++e) {
      entrant.entered[e] = true;
      entrant.eventScore[e] = results[e];
    }
    return entrant;
  }
  // Turns groups on and gives events[e] the letter at position e. A '-' leaves the event without a
  // group, stored as 0, and events past the end of the string keep their letter.
  void groups(const char* letters) {
    w.meet.combinedGroupsInUse = true;
    for (int e = 0; letters[e] != 0; ++e) {
      w.meet.events[e].combinedGroup = letters[e] == '-' ? 0 : letters[e];
    }
  }
};

TEST(Combined, ScaledToTheBestOfTheEventAndSex) {
  CombinedWorld c(2);
  Entrant& winner = c.add("WIN,A", 'F', {20.0, 12.0});
  Entrant& half = c.add("HALF,B", 'F', {10.0, 24.0});
  Entrant& man = c.add("MAN,C", 'M', {5.0, 3.0});
  // The best score of each event and sex gets 10. Event 1 gives 20 -> 10 and 10 -> 5, and event 2
  // gives 24 -> 10 and 12 -> 5, so HALF totals 5 + 10.
  ComputeCombined(c.w.ctx, c.w.meet, false, false, false);
  EXPECT_DOUBLE_EQ(winner.combinedPoints[0], 10.00);
  EXPECT_DOUBLE_EQ(half.combinedPoints[0], 5.00);
  EXPECT_DOUBLE_EQ(winner.combinedPoints[1], 5.00);
  EXPECT_DOUBLE_EQ(half.combinedPoints[1], 10.00);
  EXPECT_DOUBLE_EQ(half.combinedTotal, 15.00);
  // Men are scaled against men: the only man wins both events.
  EXPECT_DOUBLE_EQ(man.combinedTotal, 20.00);
}

TEST(Combined, EventWeightsAndRawValues) {
  CombinedWorld c(1);
  c.w.meet.events[0].fspMale = 100;
  c.w.meet.events[0].fspFemale = 50;
  Entrant& man = c.add("MAN,A", 'M', {24.56});
  Entrant& second = c.add("MAN,B", 'M', {12.28});
  Entrant& woman = c.add("WOMAN,C", 'F', {7.0});
  // With the third flag set, the best score earns the event weight for its sex instead of 10:
  // 24.56 -> 100, 12.28 -> 50, and the only woman earns her weight of 50.
  ComputeCombined(c.w.ctx, c.w.meet, false, false, true);
  EXPECT_DOUBLE_EQ(man.combinedPoints[0], 100.00);
  EXPECT_DOUBLE_EQ(second.combinedPoints[0], 50.00);
  EXPECT_DOUBLE_EQ(woman.combinedPoints[0], 50.00);

  // With the second flag set, the points are the raw event scores, unscaled.
  ComputeCombined(c.w.ctx, c.w.meet, false, true, false);
  EXPECT_DOUBLE_EQ(man.combinedPoints[0], 24.56);
  EXPECT_DOUBLE_EQ(man.combinedTotal, 24.56);
}

TEST(Combined, ScaledPointsAreCutNotRounded) {
  CombinedWorld c(1);
  c.add("BEST,A", 'F', {30.0});
  Entrant& other = c.add("OTHER,B", 'F', {29.99});
  ComputeCombined(c.w.ctx, c.w.meet, false, false, false);
  // 29.99 x 10 / 30 = 9.99666...
  EXPECT_DOUBLE_EQ(other.combinedPoints[0], 9.99);
}

// Negative results are codes. -1 and -4 make the entrant ineligible, while -2 still counts as a
// value. Every entrant gets points, but only eligible scores set the best, so the DNS skier's 20
// scales against 10 and stays 20.
TEST(Combined, MissingValueLeavesTheRankingButKeepsThePoints) {
  CombinedWorld c(2);
  Entrant& dns = c.add("DNS,A", 'F', {20.0, -1});
  Entrant& dnf = c.add("DNF,B", 'F', {10.0, -2});
  Entrant& noShow = c.add("NOSHOW,C", 'F', {-4, 5.0});
  Entrant& full = c.add("FULL,D", 'F', {5.0, 10.0});
  ComputeCombined(c.w.ctx, c.w.meet, false, false, false);
  EXPECT_FALSE(dns.combinedEligible);
  EXPECT_TRUE(dnf.combinedEligible);
  EXPECT_FALSE(noShow.combinedEligible);
  EXPECT_TRUE(full.combinedEligible);
  // The best of event 1 among eligible skiers is 10 (the DNS skier's 20 is not).
  EXPECT_DOUBLE_EQ(dns.combinedPoints[0], 20.00);
  EXPECT_DOUBLE_EQ(dnf.combinedPoints[0], 10.00);

  // Sorting by sex and then combined total, with places assigned, gives ineligible entrants place
  // 0 and ranks the rest by total.
  SortRequest request;
  request.primary = SortKey::Sex;
  request.secondary = SortKey::Combined;
  request.assignPlaces = true;
  SortEntrants(c.w.ctx, c.w.meet, request);
  EXPECT_EQ(dns.place, 0);
  EXPECT_EQ(noShow.place, 0);
  EXPECT_EQ(full.place, 1);  // 5 + 10 = 15 against 10
  EXPECT_EQ(dnf.place, 2);

  // With the first flag set, a missing value no longer takes the entrant out of the ranking.
  ComputeCombined(c.w.ctx, c.w.meet, true, false, false);
  EXPECT_TRUE(dns.combinedEligible);
}

TEST(Combined, GroupsCountOnlyTheBestOfEachLetter) {
  struct Row {
    const char* name;
    const char* letters;
    std::vector<double> points;
    std::vector<bool> counts;
    double total;
  };
  const std::vector<Row> rows = {
      {"two moguls and an aerials", "mma", {12.5, 14.0, 9.0}, {false, true, true}, 23.00},
      {"three of one group", "mmm", {5, 8, 7}, {false, true, false}, 8.00},
      {"equal values keep the earliest", "mm-", {6, 6, 1}, {true, false, true}, 7.00},
      {"nothing counts", "mmm", {0, -1, -2}, {false, false, false}, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CombinedWorld c(3);
    c.groups(row.letters);
    // Results of 1 enter the skier in all three events; the loop below then overwrites the points.
    Entrant& entrant = c.add("SKIER,A", 'F', {1, 1, 1});
    for (int e = 0; e < 3; ++e) entrant.combinedPoints[e] = row.points[e];
    EXPECT_DOUBLE_EQ(SumCombined(c.w.meet, entrant), row.total);
    for (int e = 0; e < 3; ++e) EXPECT_EQ(entrant.countsInCombined[e], row.counts[e]) << e;
  }
}

// -1 and -4 are missing values, while -2 and -3 are values. Any one event of a group satisfies the
// group, but an event without a letter needs its own value.
TEST(Combined, EachGroupNeedsOneValue) {
  struct Row {
    const char* name;
    std::vector<double> results;
    bool eligible;
  };
  // Events 1 and 2 are group 'm', event 3 group 'a', event 4 has no letter.
  const std::vector<Row> rows = {
      {"one moguls missing", {-1, 20, 9, 4}, true},
      {"both moguls missing", {-1, -4, 9, 4}, false},
      {"the aerials missing", {10, 20, -1, 4}, false},
      {"the event without a letter missing", {10, 20, 9, -4}, false},
      {"a DNF is a value", {-2, -3, -2, -2}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CombinedWorld c(4);
    c.groups("mma-");
    Entrant& entrant = c.add("SKIER,A", 'F', row.results);
    EXPECT_EQ(CombinedEligible(c.w.meet, entrant, false), row.eligible);
  }
}

// Event 2 is out of the combined. Its missing result costs no eligibility, its old points are
// neither cleared nor added, and the total is event 1's 10 alone.
TEST(Combined, CountingEventsOnly) {
  CombinedWorld c(2);
  c.w.meet.events[1].inCombined = false;
  Entrant& skier = c.add("SKIER,A", 'F', {20.0, -1});
  skier.combinedPoints[1] = 7;  // an older value stays
  ComputeCombined(c.w.ctx, c.w.meet, false, false, false);
  EXPECT_TRUE(skier.combinedEligible);
  EXPECT_DOUBLE_EQ(skier.combinedPoints[1], 7);
  EXPECT_DOUBLE_EQ(skier.combinedTotal, 10.00);
}

// Values follow the place within each sex: the first gets 30 and each later place 0.98 of the one
// above, giving 30, 29.4, 28.812, 28.23576, the tied 28.52 pair included. An entrant entered in no
// event is set to 0.
TEST(Combined, DualValuesFollowTheRankingOrder) {
  CombinedWorld c(1, RuleSet::Duals);
  Entrant& a = c.add("A,A", 'M', {30.00});
  Entrant& b = c.add("B,B", 'M', {29.40});
  Entrant& d1 = c.add("C,C", 'M', {28.52});
  Entrant& d2 = c.add("D,D", 'M', {28.52});
  Entrant& woman = c.add("E,E", 'F', {25.0});
  Entrant& out = c.add("F,F", 'M', {});
  out.bestRunValue[0] = 12;
  DualCombinedValues(c.w.ctx, c.w.meet, 0, true);
  EXPECT_DOUBLE_EQ(a.bestRunValue[0], 30);
  EXPECT_DOUBLE_EQ(b.bestRunValue[0], 29.4);
  EXPECT_NEAR(d1.bestRunValue[0], 28.812, 1e-12);
  EXPECT_NEAR(d2.bestRunValue[0], 28.23576, 1e-12);
  EXPECT_DOUBLE_EQ(woman.bestRunValue[0], 30);  // women count apart from men
  EXPECT_DOUBLE_EQ(out.bestRunValue[0], 0);
  // The combined scales the dual values: raw they are the points.
  ComputeCombined(c.w.ctx, c.w.meet, true, true, false);
  // Raw points are cut, not rounded: 28.23576 becomes 28.23.
  EXPECT_DOUBLE_EQ(d2.combinedPoints[0], 28.23);
}

}  // namespace
}  // namespace velmora
