/*
 * Exercises SortEntrants and the result comparisons behind it: status order, tie-breaks per rule
 * set, shared places, combined scoring, plain key sorts, FIS-only places, qualifier-to-final
 * chains and final phases, plus FormatScore's text for values and statuses. RankWorld keeps one
 * current event index, e. Its add enters a skier in e with a ready event result, run marks a run
 * scored and returns it, and rank sorts by sex then a chosen key and writes places into eventRank.
 * SortEntrants returns entrant indices in order and leaves the entrant list itself as it was.
 */
#include "scoring/ranking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "scoring/format_score.h"
#include "scoring/run_score.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::TestWorld;

struct RankWorld {
  TestWorld w;
  int e;

  explicit RankWorld(RuleSet ruleSet) : e(addEvent(w.meet, ruleSet)) {
    // Both paces start at 25 s instead of the default 5 s.
    event().paceTimeMale = event().paceTimeFemale = 25;
  }
  Event& event() { return w.meet.events[e]; }

  // Adds a final that the current event qualifies into and makes it current.
  void addFinal(RuleSet ruleSet) {
    // The current event's index is kept before e moves to the new final, so the final can name its
    // qualifier.
    const int qualifier = e;
    e = addEvent(w.meet, ruleSet);
    event().qualifierEvent = qualifier;
  }

  Entrant& add(const std::string& name, double result = 0, char sex = 'F') {
    // Bibs follow the order of adding: the first skier gets 1, the next 2.
    Entrant& entrant = w.addEntrant(name, sex, w.meet.entrantCount() + 1);
    entrant.entered[e] = true;
    entrant.eventScore[e] = result;
    return entrant;
  }

  RunScore& run(Entrant& entrant, int r) {
    // The run is marked scored before it is fetched, so the ranking takes it into account.
    markScored(w.meet, entrant, e, r);
    return runScore(w.ctx, entrant, e, r);
  }

  // Sex is always the primary key here, so each sex is placed on its own.
  std::vector<int> rank(SortKey secondary = SortKey::EventResult, int run = 0) {
    SortRequest request;
    request.event = e;
    request.run = run;
    request.primary = SortKey::Sex;
    request.secondary = secondary;
    request.assignPlaces = true;
    return SortEntrants(w.ctx, w.meet, request);
  }

  std::vector<std::string> names(const std::vector<int>& order) {
    std::vector<std::string> out;
    for (int i : order) out.push_back(w.meet.entrant(i).name);
    return out;
  }
  std::vector<int> places(const std::vector<int>& order) {
    std::vector<int> out;
    for (int i : order) out.push_back(w.meet.entrant(i).eventRank[e]);
    return out;
  }
};

using Names = std::vector<std::string>;
using Places = std::vector<int>;

TEST(StatusOrder, ResultsThenDnfDnsDsqNoShow) {
  // Best first. A fraction on a status is a qualifier result carried with it.
  const std::vector<double> ranked = {12.5, 0, -2 + 0.0026, -2, -1 + 0.0024, -1, -3, -4, NAN};
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    for (std::size_t j = i + 1; j < ranked.size(); ++j) {
      EXPECT_LT(CompareResults(ranked[i], ranked[j]), 0) << i << " before " << j;
      EXPECT_GT(CompareResults(ranked[j], ranked[i]), 0) << j << " after " << i;
    }
  }
  EXPECT_EQ(CompareResults(-1, -1), 0);

  RankWorld r(RuleSet::AcroSki);
  // NaN is left out of the ranked copy because EXPECT_EQ can never find NaN equal to itself.
  std::vector<double> shuffled(ranked.begin(), ranked.end() - 1);
  // A fixed seed gives the same shuffle every time, so a failure can be repeated.
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  for (double v : shuffled) r.add(std::to_string(v), v);
  const auto order = r.rank();
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(r.w.meet.entrant(order[i]).eventScore[r.e], ranked[i]);
  }
  // The eight values all differ, so the places run 1 to 8 with no shared place.
  EXPECT_EQ(r.places(order), (Places{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(StatusOrder, AnAerialJumpJudged0RanksBelowResultsAndAboveDnf) {
  RankWorld r(RuleSet::Aerials);
  struct Skier {
    const char* name;
    double run1, run2;
  };
  // ZERO has a jump judged 0 and a second run of -1; DNF,A has a DNF second run.
  const Skier skiers[] = {{"DNF,A", -1, -2}, {"ZERO,B", 0, -1}, {"JUMPED,C", 12.5, -1}};
  for (const Skier& s : skiers) {
    Entrant& entrant = r.add(s.name);
    r.run(entrant, 0).runPoints = s.run1;
    r.run(entrant, 1).runPoints = s.run2;
    if (s.run2 == -2) r.run(entrant, 1).status = RunStatus::Dnf;
    ComputeEventResult(r.w.meet, entrant, r.e, 1);
  }
  const auto order = r.rank();
  EXPECT_EQ(r.names(order), (Names{"JUMPED,C", "ZERO,B", "DNF,A"}));
  EXPECT_EQ(r.places(order), (Places{1, 2, 3}));
  // The 0 stays the event result, ranked below the 12.5 and above the DNF.
  EXPECT_EQ(r.w.meet.entrant(order[1]).eventScore[r.e], 0);
}

struct MogulRun {
  double turns;
  double air;
  double time;
};

void setMogulRun(RankWorld& r, Entrant& entrant, MogulRun m) {
  RunScore& run = r.run(entrant, 0);
  run.primaryPoints = m.turns;
  run.secondaryPoints = m.air;
  run.runValue = m.time;
  // The run points are copied from the event result so both skiers tie and only the tie-break
  // fields differ.
  run.runPoints = entrant.eventScore[r.e];
}

TEST(TieBreak, MogulsTurnsThenAirThenTheFasterTime) {
  struct Case {
    const char* name;
    MogulRun first;
    MogulRun second;  // registered second; wins the tie
  };
  // In each case the second skier wins the tie. Higher turn points win even with less air. Equal
  // turns fall back to air, and equal turns and air to the faster time. A time of -1 or 0 loses to
  // any real time, even 99.99.
  const Case cases[] = {
      {"higher turn points", {12.0, 5.5, 30}, {12.5, 5.0, 31}},
      {"equal turns, higher air", {12.0, 5.0, 30}, {12.0, 5.2, 31}},
      {"equal turns and air, faster", {12.0, 5.0, 30.5}, {12.0, 5.0, 30.0}},
      {"a run without a time is the slowest", {12.0, 5.0, -1}, {12.0, 5.0, 99.99}},
      {"a time of 0 is no time either", {12.0, 5.0, 0}, {12.0, 5.0, 99.99}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RankWorld r(RuleSet::Moguls);
    setMogulRun(r, r.add("FIRST,A", 25.5), c.first);
    setMogulRun(r, r.add("SECOND,B", 25.5), c.second);
    const auto order = r.rank();
    EXPECT_EQ(r.names(order), (Names{"SECOND,B", "FIRST,A"}));
    EXPECT_EQ(r.places(order), (Places{1, 2}));
  }
}

TEST(TieBreak, ThreeWayTieSharesAPlaceAndSkipsTheNext) {
  RankWorld r(RuleSet::Moguls);
  setMogulRun(r, r.add("FOURTH,D", 24.0), {11.0, 5.0, 30});
  setMogulRun(r, r.add("TIED,C", 25.5), {12.0, 5.0, 30});
  setMogulRun(r, r.add("TIED,B", 25.5), {12.0, 5.0, 30});
  setMogulRun(r, r.add("WINNER,A", 25.5), {12.5, 4.5, 30});
  const auto order = r.rank();
  EXPECT_EQ(r.names(order), (Names{"WINNER,A", "TIED,C", "TIED,B", "FOURTH,D"}));
  // The tied pair share place 2 and place 3 is skipped. Between tied skiers the order of adding
  // stands, so TIED,C stays before TIED,B.
  EXPECT_EQ(r.places(order), (Places{1, 2, 2, 4}));
  // The shared place is written to the entrant's place as well as to eventRank.
  EXPECT_EQ(r.w.meet.entrant(order[2]).place, 2);
}

TEST(TieBreak, StatusesShareAPlaceEvenWhereTheRankingLiftsThem) {
  RankWorld r(RuleSet::AcroSki);
  r.event().elimMode =
      ElimMode::SecondRunWins;  // second run wins: a final-run DNF ranks above first runs only
  auto runs = [&](Entrant& entrant, double first, bool finalDnf) {
    RunScore& one = r.run(entrant, 0);
    one.runPoints = first;
    one.primaryPoints = first / 3;
    if (finalDnf) {
      RunScore& two = r.run(entrant, 1);
      two.status = RunStatus::Dnf;
      // The DNF is stored as the status's score in the run points, the value the event result is
      // computed from.
      two.runPoints = statusScore(RunStatus::Dnf);
    }
    ComputeEventResult(r.w.meet, entrant, r.e, finalDnf ? 1 : 0);
  };
  runs(r.add("LOWER,A"), 9.0, true);
  runs(r.add("HIGHER,B"), 12.0, true);
  runs(r.add("FIRSTRUN,C"), 13.5, false);
  const auto order = r.rank();
  // Both final-run DNFs rank above the first-run-only skier and share place 1, so FIRSTRUN,C gets
  // 3. Their first-run points do not separate them: LOWER,A keeps its place before HIGHER,B from
  // the order of adding.
  EXPECT_EQ(r.names(order), (Names{"LOWER,A", "HIGHER,B", "FIRSTRUN,C"}));
  EXPECT_EQ(r.places(order), (Places{1, 1, 3}));
}

TEST(TieBreak, TiesStayWithinEachSex) {
  RankWorld r(RuleSet::Moguls);
  setMogulRun(r, r.add("MAN,M", 25.5, 'M'), {12.5, 5.0, 30});
  setMogulRun(r, r.add("WOMAN,W", 25.5, 'F'), {12.0, 5.0, 30});
  const auto order = r.rank();
  EXPECT_EQ(r.names(order), (Names{"WOMAN,W", "MAN,M"}));
  // Equal results in different sexes are not a tie: each skier is first in their own sex, and
  // women are listed before men.
  EXPECT_EQ(r.places(order), (Places{1, 1}));
}

struct AerialJump {
  int dd;
  double total;
  double primary = 0;
};

// Stores two jumps as the run arithmetic leaves them, and the sum of both.
void setJumps(RankWorld& r, Entrant& entrant, AerialJump a, AerialJump b) {
  int run = 0;
  for (const AerialJump& jump : {a, b}) {
    RunScore& score = r.run(entrant, run++);
    score.totalPoints = jump.total;
    score.primaryPoints = jump.primary;
    // The difficulty is kept in thousandths, so 3000 is stored as 3.0.
    score.extraPoints = jump.dd / 1000.0;
    score.runPoints = AerialRunPoints(jump.dd, jump.total);
  }
  ComputeEventResult(r.w.meet, entrant, r.e, 1);
}

TEST(TieBreak, AerialsTotalsThenLandingPanelThenLowerDifficulty) {
  struct Case {
    const char* name;
    bool split;
    AerialJump first[2];
    AerialJump second[2];  // registered second; wins the tie
  };
  // Event results are equal in each case. Judges' totals: 25 + 24 = 49 against 29 + 30.25 = 59.25.
  // Split panel: equal totals, and 21 against 20 on the first jump's primary panel. Lower
  // difficulty: 4000 + 2000 = 6000 against 2500 + 3000 = 5500, and the lower total wins.
  const Case cases[] = {
      {"higher judges' totals", false, {{3500, 25.0}, {2500, 24.0}}, {{3000, 29.0}, {2000, 30.25}}},
      {"equal totals, higher air and form",
       true,
       {{3000, 30, 20}, {3000, 30, 20}},
       {{3000, 30, 21}, {3000, 30, 20}}},
      {"equal totals, lower difficulty", false, {{4000, 20}, {2000, 30}}, {{2500, 20}, {3000, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RankWorld r(RuleSet::Aerials);
    r.event().splitJudges = c.split;
    Entrant& first = r.add("FIRST,A");
    Entrant& second = r.add("SECOND,B");
    setJumps(r, first, c.first[0], c.first[1]);
    setJumps(r, second, c.second[0], c.second[1]);
    // The ASSERT stops the case when the event results differ, since then the ranking would not
    // depend on a tie-break at all.
    ASSERT_DOUBLE_EQ(first.eventScore[r.e], second.eventScore[r.e]);
    const auto order = r.rank();
    EXPECT_EQ(r.names(order), (Names{"SECOND,B", "FIRST,A"}));
    EXPECT_EQ(r.places(order), (Places{1, 2}));
  }
}

TEST(TieBreak, ARankedAerialRunIsDecidedOnBothJumps) {
  RankWorld r(RuleSet::Aerials);
  Entrant& first = r.add("FIRST,A");
  Entrant& second = r.add("SECOND,B");
  // Run 1 is identical for both skiers, so ranking on run 1's points comes down to the second
  // jump, 25 against 20.
  setJumps(r, first, {3000, 23.2}, {3000, 20});
  setJumps(r, second, {3000, 23.2}, {3000, 25});
  const auto order = r.rank(SortKey::RunPoints, 0);
  EXPECT_EQ(r.names(order), (Names{"SECOND,B", "FIRST,A"}));
  EXPECT_EQ(r.places(order), (Places{1, 2}));
}

TEST(TieBreak, BigAirAndHalfpipeCompareTheBestJudges) {
  using Judges = std::array<double, 5>;
  struct Case {
    const char* name;
    bool split;
    Judges first[2];  // best run, other run
    Judges second[2];
    Names expected;
    Places places;
  };
  const Judges fifty = {50, 50, 50, 50, 50};
  const Judges fiftyFive = {55, 55, 55, 55, 55};
  // Case one: with all five marked the extremes are dropped, giving 70 + 60 = 130 against 75 + 60
  // = 135. Case two: equal best two, but best three give 180 against 70 + 60 + 55 = 185. Case
  // three: equal on both counts, so the other run decides, 55s over 50s. On the split panel the
  // tie stands and both skiers get place 1.
  const Case cases[] = {
      {"best two judges of the best run",
       false,
       {{80, 70, 60, 50, 40}, fifty},
       {{75, 75, 60, 50, 40}, fifty},
       {"SECOND,B", "FIRST,A"},
       {1, 2}},
      {"best three judges",
       false,
       {{80, 70, 60, 50, 40}, fifty},
       {{80, 70, 60, 55, 35}, fifty},
       {"SECOND,B", "FIRST,A"},
       {1, 2}},
      {"then the other run",
       false,
       {{80, 70, 60, 50, 40}, fifty},
       {{90, 70, 60, 50, 30}, fiftyFive},
       {"SECOND,B", "FIRST,A"},
       {1, 2}},
      {"added scale: the tie stands",
       true,
       {{8, 8, 8, 8, 8}, {5, 5, 5, 5, 5}},
       {{9, 9, 8, 7, 7}, {6, 6, 6, 6, 6}},
       {"FIRST,A", "SECOND,B"},
       {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RankWorld r(RuleSet::Halfpipe);
    r.event().judgeCount = 5;
    r.event().splitJudges = c.split;
    // The pointer comparison picks the name, so FIRST,A is added first and is entrant 0.
    for (const auto* judges : {c.first, c.second}) {
      Entrant& skier = r.add(judges == c.first ? "FIRST,A" : "SECOND,B");
      for (int run = 0; run < 2; ++run) {
        RunScore& score = r.run(skier, run);
        std::copy(judges[run].begin(), judges[run].end(), score.judge.begin());
        // ComputeRunScore fills each run's points and the event result, so the tie is built from
        // real marks.
        ComputeRunScore(r.w.ctx, r.w.meet, skier, r.e, run);
      }
    }
    EXPECT_EQ(r.w.meet.entrant(0).eventScore[r.e], r.w.meet.entrant(1).eventScore[r.e]);
    const auto order = r.rank();
    EXPECT_EQ(r.names(order), c.expected);
    EXPECT_EQ(r.places(order), c.places);
  }
}

TEST(TieBreak, SumBestDropsTheExtremesOnlyWhenAllJudgesMarked) {
  RunScore run;
  run.judge = {80, 70, 60, 50, 40, -1, -1};
  // All five marked: 80 and 40 are dropped and the best two left give 70 + 60 = 130. Asking for
  // five leaves only three: 70 + 60 + 50 = 180. With judge 5 at 0 nothing is dropped, so the best
  // two are 80 + 70 = 150. With four judges the result is also 150, and with no run it is -3.
  EXPECT_EQ(SumBest(&run, 5, 2), 130);
  EXPECT_EQ(SumBest(&run, 5, 5), 180);  // k beyond the judges kept
  run.judge[4] = 0;
  EXPECT_EQ(SumBest(&run, 5, 2), 150);
  EXPECT_EQ(SumBest(&run, 4, 2), 150);
  EXPECT_EQ(SumBest(nullptr, 3, 3), -3);
}

TEST(TieBreak, CombinedCountsEventsWonPerPair) {
  TestWorld w;
  for (int i = 0; i < 3; ++i) addEvent(w.meet, RuleSet::Moguls);
  struct Skier {
    const char* name;
    std::array<double, 3> points;
    bool eligible;
  };
  // EVEN and WINS both total 60. WINS beats EVEN in event 1 (30 to 25) and event 3 (10.5 to 10),
  // and EVEN wins only event 2. OUT is not eligible, so it gets place 0 and is listed first
  // despite its 120.
  const Skier skiers[] = {{"EVEN,B", {25, 25, 10}, true},
                          {"WINS,A", {30, 20, 10.5}, true},
                          {"OUT,C", {40, 40, 40}, false}};
  for (const Skier& s : skiers) {
    SCOPED_TRACE(s.name);
    Entrant& entrant = w.addEntrant(s.name, 'M', 0);
    entrant.combinedTotal = s.eligible ? 60 : 120;
    entrant.combinedEligible = s.eligible;
    std::copy(s.points.begin(), s.points.end(), entrant.combinedPoints.begin());
  }
  SortRequest request;
  request.primary = SortKey::Sex;
  request.secondary = SortKey::Combined;
  request.assignPlaces = true;
  const auto order = SortEntrants(w.ctx, w.meet, request);
  std::vector<std::string> names;
  for (int i : order)
    names.push_back(w.meet.entrant(i).name + ":" + std::to_string(w.meet.entrant(i).place));
  EXPECT_EQ(names, (Names{"OUT,C:0", "WINS,A:1", "EVEN,B:2"}));

  // With event 3 left out each skier has won one event, so both keep place 1.
  w.meet.events[2].inCombined = false;  // one event each: the tie stands
  SortEntrants(w.ctx, w.meet, request);
  EXPECT_EQ(w.meet.entrant(0).place, 1);
  EXPECT_EQ(w.meet.entrant(1).place, 1);
}

TEST(Ranking, KeysOrderIndicesAndLeaveTheEntrantListAlone) {
  TestWorld w;
  addEvent(w.meet, RuleSet::Moguls);
  struct Row {
    const char* name;
    const char* location;
    const char* group2;
    char sex;
    int bib;
  };
  const Row rows[] = {{"beta,Bo", "Zermatt", "F12", 'F', 30},
                      {"ALPHA,Al", "aspen", "", 'M', 10},
                      {"Gamma,Ga", "Banff", "F10", 'F', 20}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Entrant& entrant = w.addEntrant(row.name, row.sex, row.bib);
    entrant.location = row.location;
    entrant.group2 = row.group2;
  }
  struct Case {
    SortKey primary;
    SortKey secondary;
    std::vector<int> expected;
  };
  // Names sort without regard to case (ALPHA, beta, Gamma), and so do locations (aspen, Banff,
  // Zermatt). Bibs sort 10, 20, 30. An empty group sorts after F10 and F12. Sex puts women first
  // in order of adding, and run order keeps the order of adding.
  const Case cases[] = {
      {SortKey::Name, SortKey::None, {1, 0, 2}}, {SortKey::Location, SortKey::None, {1, 2, 0}},
      {SortKey::Bib, SortKey::None, {1, 2, 0}},  {SortKey::Group, SortKey::None, {2, 0, 1}},
      {SortKey::Sex, SortKey::None, {0, 2, 1}},  {SortKey::Sex, SortKey::Name, {0, 2, 1}},
      {SortKey::Sex, SortKey::Bib, {2, 0, 1}},   {SortKey::RunOrder, SortKey::None, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << (&c - &cases[0]));
    // No places are assigned in this form, and the result is only the order of entrant indices.
    EXPECT_EQ(SortEntrants(w.ctx, w.meet, c.primary, c.secondary, false), c.expected)
        << static_cast<int>(c.primary) << "/" << static_cast<int>(c.secondary);
  }
  // The entrant list keeps its order, so index 0 is still beta,Bo.
  EXPECT_EQ(w.meet.entrant(0).name, "beta,Bo");
  EXPECT_EQ(w.meet.entrant(2).name, "Gamma,Ga");
}

TEST(Ranking, FisOnlyPlacesSkipSkiersWithoutAFisCode) {
  RankWorld r(RuleSet::AcroSki);
  // NOFIS has the best result but no FIS code, so it gets place 0. NOTIN is not entered and is
  // listed first with place 0, and the FIS skiers take places 1 and 2.
  r.add("NOFIS,A", 30);
  r.add("FIS,B", 25).fisCode = "2530001";
  r.add("FIS,C", 20).fisCode = "2530002";
  r.add("NOTIN,D", 35).entered[r.e] = false;
  SortRequest request;
  request.event = r.e;
  request.primary = SortKey::Sex;
  request.secondary = SortKey::EventResult;
  request.assignPlaces = true;
  request.fisOnly = true;
  const auto order = SortEntrants(r.w.ctx, r.w.meet, request);
  EXPECT_EQ(r.names(order), (Names{"NOTIN,D", "NOFIS,A", "FIS,B", "FIS,C"}));
  EXPECT_EQ(r.places(order), (Places{0, 0, 1, 2}));
}

TEST(Ranking, QualifierIsRankedFirstAndCarriedSkiersFollowTheFinalists) {
  RankWorld r(RuleSet::AcroSki);
  const int q = r.e;
  r.addFinal(RuleSet::AcroSki);
  const int f = r.e;
  const double qualifier[] = {30, 28, 26, 24};
  const char* names[] = {"P1", "P2", "P3", "P4"};
  for (int i = 0; i < 4; ++i) {
    Entrant& skier = r.w.addEntrant(names[i], 'F', i + 1);
    skier.entered[q] = true;
    skier.eventScore[q] = qualifier[i];
    // P4 is in the qualifier only, and P5 is entered in neither event.
    skier.entered[f] = i < 3;
  }
  Entrant& outsider = r.w.addEntrant("P5", 'F', 5);
  // Final run marks add up to the values in the comments: 7 + 7 + 6 = 20 and 8 + 8 + 9 = 25.
  r.run(r.w.meet.entrant(0), 0).judge = {7, 7, 6, -1, -1, -1, -1};  // 20
  r.run(r.w.meet.entrant(1), 0).judge = {8, 8, 9, -1, -1, -1, -1};  // 25
  r.run(r.w.meet.entrant(2), 0).status = RunStatus::Dnf;

  const auto order = r.rank();
  // The finalists come first by their final results: P2 25, P1 20, then P3's DNF. P4 follows on
  // its qualifier result. P5, entered nowhere, comes last with place 0.
  EXPECT_EQ(r.names(order), (Names{"P2", "P1", "P3", "P4", "P5"}));
  EXPECT_EQ(r.places(order), (Places{1, 2, 3, 4, 0}));
  EXPECT_EQ(outsider.place, 0);
  // The same call ranks the qualifier, giving P1 to P4 places 1 to 4 from 30, 28, 26 and 24.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.w.meet.entrant(i).eventRank[q], i + 1);
  EXPECT_NEAR(r.w.meet.entrant(2).eventScore[f], -2 + 26.0 / 10000, 1e-12);
  // P3's DNF carries its qualifier points as 26 / 10000. P4, in the qualifier only, is a DNS
  // carrying 24 / 10000, less a further 4 / 1e8.
  EXPECT_NEAR(r.w.meet.entrant(3).eventScore[f], -1 + 24.0 / 10000 - 4 / 1e8, 1e-12);
}

// A results export ranks a "second run wins" final on the better run: the
// recomputation the ranking makes of a final computes it for the export too.
TEST(Ranking, AResultsExportRanksASecondRunFinalOnTheBetterRun) {
  RankWorld r(RuleSet::AcroSki);
  r.addFinal(RuleSet::AcroSki);
  const int f = r.e;
  r.event().elimMode = ElimMode::SecondRunWins;
  Entrant& steady = r.add("STEADY,A");
  Entrant& late = r.add("LATE,B");
  r.run(steady, 0).judge = {8, 8, 8, -1, -1, -1, -1};  // 24
  r.run(steady, 1).judge = {6, 6, 6, -1, -1, -1, -1};  // 18
  r.run(late, 0).judge = {7, 7, 7, -1, -1, -1, -1};    // 21
  r.run(late, 1).judge = {7, 7, 6, -1, -1, -1, -1};    // 20

  SortRequest request;
  request.event = f;
  request.assignPlaces = true;
  // A plain sort ranks on the second run: STEADY 18 is below LATE 20, and STEADY's event result is
  // 18.
  EXPECT_EQ(r.names(SortEntrants(r.w.ctx, r.w.meet, request)), (Names{"LATE,B", "STEADY,A"}));
  EXPECT_DOUBLE_EQ(steady.eventScore[f], 18);
  request.resultsFor = ResultsFor::ResultsExport;
  // For a results export the final is recomputed on the better run: 24 against 21. Those results
  // stay in eventScore after the call.
  EXPECT_EQ(r.names(SortEntrants(r.w.ctx, r.w.meet, request)), (Names{"STEADY,A", "LATE,B"}));
  EXPECT_DOUBLE_EQ(steady.eventScore[f], 24);
  EXPECT_DOUBLE_EQ(late.eventScore[f], 21);
}

TEST(Ranking, TooManyQualifierLevelsStopsTheRanking) {
  for (int levels : {5, 6}) {
    SCOPED_TRACE(levels);
    TestWorld w;
    for (int i = 0; i <= levels; ++i) addEvent(w.meet, RuleSet::AcroSki);
    // Event i qualifies from event i + 1, so 5 or 6 links lead from event 0. Five are ranked, six
    // give an empty order and one message.
    for (int i = 0; i < levels; ++i) w.meet.events[i].qualifierEvent = i + 1;
    w.addEntrant("ONLY,One", 'F', 1).entered[0] = true;
    const auto order = SortEntrants(w.ctx, w.meet, SortKey::Sex, SortKey::EventResult, true);
    if (levels == 5) {
      EXPECT_EQ(order.size(), 1u);
      EXPECT_TRUE(w.prompter.texts().empty());
    } else {
      EXPECT_TRUE(order.empty());
      EXPECT_EQ(w.prompter.texts(), (std::vector<std::string>{"Too many qualifier levels"}));
    }
  }
  TestWorld loop;
  addEvent(loop.meet, RuleSet::Moguls);
  addEvent(loop.meet, RuleSet::Moguls);
  loop.meet.events[0].qualifierEvent = 1;
  // Two events that qualify from each other also give an empty order, with a single prompt.
  loop.meet.events[1].qualifierEvent = 0;
  EXPECT_TRUE(SortEntrants(loop.ctx, loop.meet, SortKey::Sex, SortKey::EventResult, true).empty());
  EXPECT_EQ(loop.prompter.texts().size(), 1u);
}

struct PhasesWorld {
  RankWorld r{RuleSet::Moguls};
  // Members initialise in declaration order: r has added the qualifier event before q reads its
  // index.
  int q = r.e;
  int f;

  PhasesWorld() {
    f = addEvent(r.w.meet, RuleSet::Moguls);
    r.w.meet.events[f].elimMode = ElimMode::LastRunWins;
    r.w.meet.events[f].qualifierEvent = q;
    // Sixteen women qualify with 40, 39, ...; one man with 35.
    for (int i = 0; i < 16; ++i) qualify("W" + std::to_string(i), 'F', 40 - i);
    qualify("MAN", 'M', 35);
  }
  void qualify(const std::string& name, char sex, double points) {
    Entrant& skier = r.w.addEntrant(name, sex, r.w.meet.entrantCount() + 1);
    skier.entered[q] = true;
    // run() marks runs of the current event, so e is moved to the qualifier before the run is
    // added.
    r.e = q;
    r.run(skier, 0).runPoints = points;
  }
  void finalRun(int index, double points) {
    Entrant& skier = r.w.meet.entrant(index);
    skier.entered[f] = true;
    r.e = f;
    r.run(skier, 0).runPoints = points;
  }
  std::vector<int> rank() {
    r.e = f;
    return r.rank();
  }
};

TEST(Phases, FinalistsFirstThenTheQualifierOrder) {
  PhasesWorld p;
  // W0 to W7 ski the final with 30 to 37, so W7 wins. MAN is the only man in the final.
  for (int i = 0; i < 8; ++i) p.finalRun(i, 30 + i);  // the last qualifier wins the final
  p.finalRun(16, 10);
  const auto order = p.rank();
  Names expected;
  for (int i = 7; i >= 0; --i) expected.push_back("W" + std::to_string(i));
  for (int i = 8; i < 16; ++i) expected.push_back("W" + std::to_string(i));
  expected.push_back("MAN");
  EXPECT_EQ(p.r.names(order), expected);
  Places places;
  for (int i = 1; i <= 16; ++i) places.push_back(i);
  places.push_back(1);
  // The women take places 1 to 16: finalists by final result, then the rest by qualifier. MAN is
  // first among the men.
  EXPECT_EQ(p.r.places(order), places);

  const Meet& meet = p.r.w.meet;
  EXPECT_EQ(std::string(meet.entrant(7).phaseCode[p.f].data()), "F1");
  EXPECT_EQ(meet.entrant(7).eventScore[p.f], 37);
  EXPECT_DOUBLE_EQ(meet.entrant(7).bestRunValue[p.f], 30);
  EXPECT_EQ(std::string(meet.entrant(8).phaseCode[p.f].data()), "Q1");
  EXPECT_EQ(meet.entrant(8).eventScore[p.f], 32);
  // The best run value is 30 x 0.98 to the power of place minus 1. W7 in place 1 has 30, W8 in
  // place 9 has 30 x 0.98^8 = 25.52, and MAN, first among the men, has 30.
  EXPECT_DOUBLE_EQ(meet.entrant(8).bestRunValue[p.f], 30 * std::pow(0.98, 8));
  EXPECT_DOUBLE_EQ(meet.entrant(16).bestRunValue[p.f], 30);
  EXPECT_TRUE(p.r.w.prompter.texts().empty());
}

TEST(Phases, EqualValuesShareAPlaceAndAnUnscoredFinalIsReported) {
  PhasesWorld p;
  p.finalRun(0, 30);
  p.finalRun(1, 30);
  p.finalRun(2, 28);
  p.rank();
  const Meet& meet = p.r.w.meet;
  EXPECT_EQ(meet.entrant(0).bestRunValue[p.f], meet.entrant(1).bestRunValue[p.f]);
  // The two 30s share place 1, and the 28 is third, so it gets 30 x 0.98^2 = 28.81.
  EXPECT_DOUBLE_EQ(meet.entrant(2).bestRunValue[p.f], 30 * std::pow(0.98, 2));  // third

  PhasesWorld unscored;
  const auto order = unscored.rank();
  // With no final runs the scorer is told, and the order falls back to the qualifier, W0 first
  // with phase code Q1.
  EXPECT_EQ(unscored.r.w.prompter.texts(), (std::vector<std::string>{"No runs available"}));
  EXPECT_EQ(unscored.r.names(order).front(), "W0");
  EXPECT_EQ(std::string(unscored.r.w.meet.entrant(0).phaseCode[unscored.f].data()), "Q1");
}

TEST(FormatScore, ValuesStatusesAndBlanks) {
  struct Case {
    double value;
    int width;
    int decimals;
    const char* text;
  };
  // Values are right-aligned in the width with the given decimals. 0 prints as blanks. -1 to -4
  // print as dns, dnf, dsq and noS, even with a carried fraction. Other negatives and NaN print as
  // blanks.
  const Case cases[] = {
      {87.3, 7, 2, "  87.30"}, {87.3, 10, 2, "     87.30"},
      {7.5, 4, 1, " 7.5"},     {56, 3, 0, " 56"},
      {0, 7, 2, "       "},    {-1, 7, 2, "    dns"},
      {-2, 7, 2, "    dnf"},   {-3, 6, 2, "   dsq"},
      {-4, 7, 2, "    noS"},   {-2 + 0.0031, 7, 2, "    dnf"},  // a DNF carrying a qualifier result
      {-0.3, 7, 2, "       "}, {-7, 5, 2, "     "},
      {NAN, 4, 1, "    "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatScore(c.value, c.width, c.decimals), c.text) << c.value << " w" << c.width;
  }
}

}  // namespace
}  // namespace velmora
