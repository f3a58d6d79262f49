// Dual moguls brackets: seed table, shapes, seeding, advancement and final
// places. Expected values are worked out by hand from the rules or printed
// by tests/structure/dual_model.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dual_world.h"
#include "scoring/duals.h"
#include "scoring/run_score.h"
#include "structure/dual_seeding.h"

namespace velmora {
namespace {

using testing::DualWorld;

// Every heat of every round from `from` on won by the skier with the lower
// bib (the better seed), with 3 points against 2 per judge.
void playFavourites(DualWorld& world, bool male = false, int from = 0) {
  // DualRoundsFor gives the number of rounds in the chosen sex's bracket. Each round is advanced
  // before its seats are read, so the previous round's winners are already placed.
  const int rounds = DualRoundsFor(world.w.meet, world.e, male);
  for (int r = from; r < rounds; ++r) {
    world.advance();
    // 2 * kMaxDualSkiers positions cover every position a round can use, runoff positions
    // included; empty ones read as 0.
    const std::vector<int> seats = world.seats(r, 2 * kMaxDualSkiers, male);
    // Positions pair as 1-2, 3-4 and so on. A heat is only decided when both seats hold a bib, so
    // byes and empty pairs are skipped.
    for (std::size_t k = 0; k + 1 < seats.size(); k += 2) {
      if (seats[k] > 0 && seats[k + 1] > 0) world.win(std::min(seats[k], seats[k + 1]), r);
    }
  }
  // This last advance turns the final round's heats into places.
  world.advance();
}

// Returns event scores in bib order; element 0 belongs to bib 1.
std::vector<double> resultsOfBibs(DualWorld& world, int n) {
  std::vector<double> results;
  for (int b = 1; b <= n; ++b) results.push_back(world.bib(b).eventScore[world.e]);
  return results;
}

// Index 0 is unused and entry p is the seed placed at position p. Every first-round pair sums to
// size + 1; for 8 the pairs are (1,8), (5,4), (3,6), (7,2). Because the table is its own inverse,
// table[s] is also the position of seed s, which the shuffle test relies on.
TEST(BracketSeedTable, DoublingRuleUpTo32AndSelfInverseUpTo512) {
  EXPECT_EQ(BracketSeedTable(2), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(BracketSeedTable(4), (std::vector<int>{0, 1, 4, 3, 2}));
  EXPECT_EQ(BracketSeedTable(8), (std::vector<int>{0, 1, 8, 5, 4, 3, 6, 7, 2}));
  EXPECT_EQ(BracketSeedTable(16),
            (std::vector<int>{0, 1, 16, 9, 8, 5, 12, 13, 4, 3, 14, 11, 6, 7, 10, 15, 2}));
  EXPECT_EQ(BracketSeedTable(32),
            (std::vector<int>{0, 1,  32, 17, 16, 9,  24, 25, 8, 5,  28, 21, 12, 13, 20, 29, 4,
                              3, 30, 19, 14, 11, 22, 27, 6,  7, 26, 23, 10, 15, 18, 31, 2}));
  const std::vector<int> big = BracketSeedTable(512);
  ASSERT_EQ(big.size(), 513u);
  for (int p = 1; p <= 512; ++p) {
    ASSERT_EQ(big[static_cast<std::size_t>(big[static_cast<std::size_t>(p)])], p) << p;
  }
  // BracketSize is the smallest power of two not below the skier count.
  EXPECT_EQ(BracketSize(5), 8);
  EXPECT_EQ(BracketSize(33), 64);
  EXPECT_EQ(BracketSize(512), 512);
}

// heats counts heats per round. Byes thin the first round: five skiers in a bracket of eight leave
// only the 4-5 heat, and thirty-three in sixty-four leave only the 32-33 heat. A runoff adds
// placing heats to the last rounds: runoff to 4 gives the final round two heats, and runoff to 8
// keeps four heats in each of the last three rounds.
TEST(CountRounds, RoundsAndHeatsWithRunoffs) {
  const struct {
    const char* name;
    int skiers;
    int runoff;
    int rounds;
    std::vector<int> heats;
  } rows[] = {
      {"two", 2, 0, 1, {1}},
      {"three", 3, 0, 2, {1, 1}},
      {"five, byes", 5, 0, 3, {1, 2, 1}},
      {"five, third-place race", 5, 4, 3, {1, 2, 2}},
      {"eight, runoff to 8", 8, 8, 3, {4, 4, 4}},
      {"sixteen, runoff to 4", 16, 4, 4, {8, 4, 2, 2}},
      {"thirty-three, runoff to 8", 33, 8, 6, {1, 16, 8, 4, 4, 4}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    DualWorld world(1, row.runoff);
    world.addSkiers(row.skiers);
    const DualBracket bracket = CountRounds(world.w.meet, world.e, false);
    EXPECT_EQ(bracket.dualSkiers, row.skiers);
    EXPECT_EQ(bracket.dualRounds, row.rounds);
    // Only the first row.rounds entries of dualHeats are compared.
    EXPECT_EQ(std::vector<int>(bracket.dualHeats.begin(), bracket.dualHeats.begin() + row.rounds),
              row.heats);
  }
  DualWorld empty;
  // With no skiers, the male bracket reports -1 rounds.
  EXPECT_EQ(CountRounds(empty.w.meet, empty.e, true).dualRounds, -1);
}

TEST(SeedDual, FiveSkiersGiveThreeByesAndOneFirstRoundHeat) {
  DualWorld world;
  world.addSkiers(5);
  ASSERT_TRUE(world.seed());
  // Positions follow the table order 1,8,5,4,3,6,7,2. Seeds 6 to 8 do not exist, so those
  // positions hold 0 and seeds 1, 3 and 2 have no opponent.
  EXPECT_EQ(world.seats(0, 8), (std::vector<int>{1, 0, 5, 4, 3, 0, 0, 2}));
  world.advance();
  // Seed 2 sat at position 8 without an opponent: it moves up as a bye.
  EXPECT_EQ(world.seats(1, 4), (std::vector<int>{1, 0, 3, 2}));
  // Only the skiers who faced an empty seat count as having a bye.
  for (int b : {1, 2, 3}) EXPECT_TRUE(DualBye(world.w.meet, world.e, world.indexOf(b))) << b;
  for (int b : {4, 5}) EXPECT_FALSE(DualBye(world.w.meet, world.e, world.indexOf(b))) << b;

  // Bib 4 beats bib 5, so the next advance fills round 2 position 2, and bib 5 has no position in
  // round 2 (0).
  world.win(4, 0);
  world.advance();
  EXPECT_EQ(world.seats(1, 4), (std::vector<int>{1, 4, 3, 2}));
  EXPECT_EQ(world.position(5, 1), 0);
  world.win(1, 1);
  world.win(2, 1);
  world.advance();
  EXPECT_EQ(world.seats(2, 2), (std::vector<int>{1, 2}));
  world.win(1, 2);
  world.advance();
  // Without a runoff the semi-final losers share 3.5th and the first-round
  // loser 6.5th: the place value, then the last heat's points (2), then the seed.
  EXPECT_DOUBLE_EQ(world.bib(1).eventScore[world.e], 30.00);
  EXPECT_DOUBLE_EQ(world.bib(2).eventScore[world.e], 29.40);
  EXPECT_NEAR(world.bib(3).eventScore[world.e], 28.5201997, 1e-9);
  EXPECT_NEAR(world.bib(4).eventScore[world.e], 28.5201996, 1e-9);
  EXPECT_NEAR(world.bib(5).eventScore[world.e], 26.8401995, 1e-9);
}

// When the runoff needs more skiers than are entered, seeding asks before lowering it. Fewer than
// four skiers drop to no runoff; five to seven against runoff-to-8 drop to runoff-to-4. Only the
// female runoff changes here, and a Cancel answer fails seeding and leaves the runoff as it was.
TEST(SeedDual, SmallBracketsLowerTheRunoffAfterAsking) {
  const struct {
    const char* name;
    int skiers;
    int runoff;
    const char* question;
    int lowered;
  } rows[] = {
      {"two, runoff 4", 2, 4, "Female Runoff-to-4, but only 2 skiers. Changing to no runoff.", 0},
      {"three, runoff 8", 3, 8, "Female Runoff-to-8, but only 3 skiers. Changing to no runoff.", 0},
      {"five, runoff 8", 5, 8, "Female Runoff-to-8, but only 5 skiers. Changing to runoff-to-4.",
       4},
      {"seven, runoff 8", 7, 8, "Female Runoff-to-8, but only 7 skiers. Changing to runoff-to-4.",
       4},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    DualWorld world(1, row.runoff);
    world.addSkiers(row.skiers);
    ASSERT_TRUE(world.seed());
    EXPECT_EQ(world.w.prompter.texts(), std::vector<std::string>{row.question});
    EXPECT_EQ(world.event().runoffFemale, row.lowered);
    EXPECT_EQ(world.event().runoffMale, row.runoff);

    DualWorld cancelled(1, row.runoff);
    cancelled.addSkiers(row.skiers);
    cancelled.w.prompter.queue(Answer::Cancel);
    EXPECT_FALSE(cancelled.seed());
    EXPECT_EQ(cancelled.event().runoffFemale, row.runoff);
  }
  // Exactly eight skiers suit runoff-to-8, so no question is asked.
  DualWorld eight(1, 8);
  eight.addSkiers(8);
  ASSERT_TRUE(eight.seed());
  EXPECT_TRUE(eight.w.prompter.texts().empty());
}

// A single skier fails seeding with its own prompt.
TEST(SeedDual, OneSkierIsNoBracket) {
  DualWorld world;
  world.addSkiers(1);
  EXPECT_FALSE(world.seed());
  EXPECT_EQ(world.w.prompter.texts(),
            std::vector<std::string>{"A dual moguls with one skier. You've got to be kidding!"});
}

// In FIS mode with 20 skiers, seeds 1 to 16 keep their table positions. Seeds 17 to 20 are
// shuffled only among the positions their table entries name (3, 30, 19, 14), ending at 30, 14, 3
// and 19. The seed number stored on the skier is unchanged.
TEST(SeedDual, ShufflesSeedBlocksWithTheDrawSeed) {
  // dual_model.py: shuffled_positions(20, 17, 33, 3) and (6, 1, 1, 7).
  DualWorld fis;
  fis.addSkiers(20);
  RunOrderRequest request;
  request.event = fis.e;
  request.seed = 3;
  request.dualRandomMode = DualRandomMode::Fis;
  // The draw stream starts from the same value as request.seed.
  DrawRandom random = startDrawRandom(3);
  ASSERT_TRUE(SeedDual(fis.w.ctx, fis.w.meet, request, false, random));
  const std::vector<int> table = BracketSeedTable(32);
  for (int b = 1; b <= 16; ++b) EXPECT_EQ(fis.position(b, 0), table[b]) << b;
  EXPECT_EQ(fis.position(17, 0), 30);
  EXPECT_EQ(fis.position(18, 0), 14);
  EXPECT_EQ(fis.position(19, 0), 3);
  EXPECT_EQ(fis.position(20, 0), 19);
  EXPECT_EQ(fis.bib(19).seed[fis.e], 19);

  DualWorld all;
  all.addSkiers(6);
  request.event = all.e;
  request.seed = 7;
  request.dualRandomMode = DualRandomMode::All;
  random = startDrawRandom(7);
  ASSERT_TRUE(SeedDual(all.w.ctx, all.w.meet, request, false, random));
  // All mode leaves positions 2 and 7 empty, as the unshuffled order does; only the bibs among the
  // occupied positions move.
  EXPECT_EQ(all.seats(0, 8), (std::vector<int>{1, 0, 3, 4, 5, 2, 0, 6}));

  // Blocks that start below seed 1 shuffle everybody and drop nobody.
  DualWorld custom;
  custom.addSkiers(17);
  request.event = custom.e;
  request.seed = 256;
  request.dualRandomMode = DualRandomMode::Custom;
  // A block starting below seed 1 must still seat all 17 skiers, as the count below checks.
  request.dualRandomFrom = -2;
  request.dualRandomTo = 13;
  random = startDrawRandom(256);
  ASSERT_TRUE(SeedDual(custom.w.ctx, custom.w.meet, request, false, random));
  std::vector<int> seats = custom.seats(0, 32);
  EXPECT_EQ(std::count_if(seats.begin(), seats.end(), [](int bib) { return bib > 0; }), 17);

  DualWorld unshuffled;
  unshuffled.addSkiers(6);
  request.event = unshuffled.e;
  // A draw seed of 0 gives the plain table order, although Custom mode and its block are still set
  // and random continues from the previous draw.
  request.seed = 0;
  ASSERT_TRUE(SeedDual(unshuffled.w.ctx, unshuffled.w.meet, request, false, random));
  EXPECT_EQ(unshuffled.seats(0, 8), (std::vector<int>{1, 0, 5, 4, 3, 6, 0, 2}));
}

// Each row sets bib 1's and bib 4's first-heat scores, statuses and bib 1's noShow flag, then
// checks who reaches round 2 position 1. A tie goes to the even position (bib 4). A missing score
// or two DNS decide nothing. DNS loses, and DNF loses even to 0 points.
TEST(Advance, HeatOutcomes) {
  // Four skiers: heat 1 is bib 1 (position 1) against bib 4 (position 2).
  const struct {
    const char* name;
    std::vector<double> upper;  // bib 1's judges; empty: no score
    std::vector<double> lower;  // bib 4's
    RunStatus upperStatus;
    RunStatus lowerStatus;
    bool upperNoShow;
    int advances;  // bib in round 2 position 1; 0 = nobody yet
  } rows[] = {
      {"more points win", {3}, {2}, RunStatus::Ok, RunStatus::Ok, false, 1},
      {"equal points: the even position", {3}, {3}, RunStatus::Ok, RunStatus::Ok, false, 4},
      {"a missing score decides nothing", {3}, {}, RunStatus::Ok, RunStatus::Ok, false, 0},
      {"no-show: the other without scores", {}, {}, RunStatus::NoShow, RunStatus::Ok, true, 4},
      {"a no-show elsewhere keeps this heat", {3}, {2}, RunStatus::Ok, RunStatus::Ok, true, 1},
      {"DNS loses", {}, {}, RunStatus::Ok, RunStatus::Dns, false, 1},
      {"both DNS: nobody", {}, {}, RunStatus::Dns, RunStatus::Dns, false, 0},
      {"DNF against 0 points", {}, {0}, RunStatus::Dnf, RunStatus::Ok, false, 4},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    DualWorld world;
    world.addSkiers(4);
    ASSERT_TRUE(world.seed());
    ASSERT_EQ(world.position(4, 0), 2);
    if (!row.upper.empty()) world.score(1, 0, row.upper);
    if (!row.lower.empty()) world.score(4, 0, row.lower);
    // The status is written through runScore before ComputeRunScore, so the computed run reflects
    // it.
    runScore(world.w.ctx, world.bib(1), world.e, 0).status = row.upperStatus;
    runScore(world.w.ctx, world.bib(4), world.e, 0).status = row.lowerStatus;
    for (int b : {1, 4}) ComputeRunScore(world.w.ctx, world.w.meet, world.bib(b), world.e, 0);
    // noShow is set after the runs are computed. In the row where both skiers have scores, bib 1
    // still advances on points.
    world.bib(1).noShow[world.e] = row.upperNoShow;
    world.advance();
    // Round 2 position 1 receives the winner of the heat at positions 1 and 2.
    EXPECT_EQ(world.seats(1, 2)[0], row.advances);
    // Without a runoff the loser of a semi-final goes no further.
    EXPECT_EQ(world.seats(1, 4)[2] + world.seats(1, 4)[3], 0);
  }
}

// With runoff-to-8, quarter-final losers race for 5th to 8th in positions 9 to 12. When favourites
// keep winning, the third round holds bibs 1 to 8 in order, so every skier gets a single place.
TEST(Advance, EightSkiersWithRunoffTo8PlaceEveryone) {
  DualWorld world(1, 8);
  world.addSkiers(8);
  ASSERT_TRUE(world.seed());
  EXPECT_EQ(world.seats(0, 8), (std::vector<int>{1, 8, 5, 4, 3, 6, 7, 2}));
  world.advance();
  for (int winner : {1, 4, 3, 2}) world.win(winner, 0);
  world.advance();
  // Quarter-final losers race for 5th to 8th at positions 9 to 12.
  EXPECT_EQ(world.seats(1, 12), (std::vector<int>{1, 4, 3, 2, 0, 0, 0, 0, 5, 8, 7, 6}));
  for (int winner : {1, 2, 5, 6}) world.win(winner, 1);
  world.advance();
  EXPECT_EQ(world.seats(2, 8), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Replaying from round 0 picks the same winners already set, so only the last round is newly
  // decided.
  playFavourites(world);
  EXPECT_EQ(resultsOfBibs(world, 8),
            (std::vector<double>{30.00, 29.40, 28.81, 28.23, 27.67, 27.11, 26.57, 26.04}));
  // Recomputing the event keeps the final places; a disqualified finalist
  // drops out of them.
  world.bib(2).disqualified[world.e] = true;
  // The disqualified bib scores -3, and the others keep their values: bib 3 does not move up to
  // 29.40.
  RecomputeEvent(world.w.ctx, world.w.meet, world.e);
  EXPECT_EQ(resultsOfBibs(world, 8),
            (std::vector<double>{30.00, -3, 28.81, 28.23, 27.67, 27.11, 26.57, 26.04}));
}

TEST(Advance, SixteenSkiersRunoffTo4AndTheQuarterFinalLoser) {
  DualWorld world(5, 4);
  world.addSkiers(16);
  ASSERT_TRUE(world.seed());
  world.advance();
  for (int winner = 1; winner <= 8; ++winner) world.win(winner, 0);
  world.advance();
  // Quarter-final of seeds 4 and 5: 20 points against 14.
  world.score(4, 1, {4, 4, 4, 4, 4});
  world.score(5, 1, {3, 3, 3, 3, 2});
  world.win(1, 1);
  world.win(2, 1);
  world.win(3, 1);
  // Favourites decide the remaining rounds from round index 2 on.
  playFavourites(world, false, 2);
  // 26.84 + (14 - 0.005) / 10000 = 26.8413995, so the judges' total of the lost heat enters the
  // result.
  EXPECT_NEAR(world.bib(5).eventScore[world.e], 26.8413995, 1e-9);
  EXPECT_EQ(resultsOfBibs(world, 4), (std::vector<double>{30.00, 29.40, 28.81, 28.23}));
  // A first-round loser (seed 9: 10 points) shares 12.5th.
  EXPECT_NEAR(world.bib(9).eventScore[world.e], 23.78 + (10 - 0.009) / 10000, 1e-9);
}

// Seeds 33 and 32 form the only first-round heat; every other seed has a bye.
TEST(Advance, ThirtyThreeSkiersOneFirstRoundHeatAndPlacesToEight) {
  DualWorld world(1, 8);
  world.addSkiers(33);
  ASSERT_TRUE(world.seed());
  // dual_model.py: seeds 33 and 32 sit at positions 3 and 4.
  EXPECT_EQ(world.position(33, 0), 3);
  EXPECT_EQ(world.position(32, 0), 4);
  playFavourites(world);
  IneligibleCheck check;
  const DualBracket bracket = Advance(world.w.ctx, world.w.meet, world.e, false, check);
  EXPECT_EQ(bracket.dualRounds, 6);
  // Round 1 holds all 33 skiers and round 2 holds 32 after the one heat. With runoff-to-8, eight
  // skiers still race in each of the last two rounds.
  EXPECT_EQ(bracket.dualRoundCount[0], 33);
  EXPECT_EQ(bracket.dualRoundCount[1], 32);
  EXPECT_EQ(bracket.dualRoundCount[4], 8);
  EXPECT_EQ(bracket.dualRoundCount[5], 8);
  EXPECT_EQ(resultsOfBibs(world, 8),
            (std::vector<double>{30.00, 29.40, 28.81, 28.23, 27.67, 27.11, 26.57, 26.04}));
  for (int b = 1; b <= 8; ++b) {
    // With six rounds counted, the final place of each favourite equals its bib.
    EXPECT_EQ(DualFinalPlace(world.w.meet, world.bib(b), world.e, 6), b);
  }
}

// The sex letter and first bib given to addSkiers set up separate brackets: women are bibs 1 and
// 2, men bibs 11 to 13.
TEST(Advance, WomenAndMenHaveTheirOwnBrackets) {
  DualWorld world;
  world.addSkiers(2, 'F', 1);
  world.addSkiers(3, 'M', 11);
  ASSERT_TRUE(world.seed(false));
  ASSERT_TRUE(world.seed(true));
  EXPECT_EQ(world.seats(0, 2), (std::vector<int>{1, 2}));
  // In the men's bracket of four, bib 11 has a bye and bibs 13 and 12 meet.
  EXPECT_EQ(world.seats(0, 4, true), (std::vector<int>{11, 0, 13, 12}));
  world.advance();
  EXPECT_EQ(world.seats(1, 2, true), (std::vector<int>{11, 0}));
}

// The first queued answer replies to whether to check for ineligible skiers, and the second to
// whether to delete their scores.
TEST(Advance, IneligibleSkierWithScores) {
  for (const Answer check : {Answer::Yes, Answer::No}) {
    SCOPED_TRACE(check == Answer::Yes ? "checked" : "not checked");
    DualWorld world;
    world.addSkiers(4);
    ASSERT_TRUE(world.seed());
    world.win(1, 0);
    world.win(2, 0);
    world.advance();
    world.win(1, 1);
    world.advance();
    // The first heat is corrected: bib 4 won it, so bib 1 holds the final's
    // scores without a place in it.
    world.score(4, 0, {3});
    world.score(1, 0, {2});
    // Clearing makes texts() show only this advance's questions; the queued answers are used in
    // question order.
    world.w.prompter.clear();
    world.w.prompter.queue(check);
    world.w.prompter.queue(Answer::Yes);
    world.advance();
    // Round index 1 is the final that bib 1 no longer belongs to; findRunScore can return null,
    // hence the assertion.
    const RunScore* final = findRunScore(world.bib(1), world.e, 1);
    ASSERT_NE(final, nullptr);
    if (check == Answer::Yes) {
      EXPECT_EQ(world.w.prompter.texts(),
                (std::vector<std::string>{
                    "Do you want to check for dual skiers who are ineligible in specific runs?",
                    "Ineligible duals skier with scores, bib 1, round 2. Permanently delete "
                    "scores?"}));
      // Deleting sets the judge mark and run points to -1 and resets lastRun to 0.
      EXPECT_EQ(final->judge[0], -1);
      EXPECT_EQ(final->runPoints, -1);
      EXPECT_EQ(world.bib(1).lastRun[world.e], 0);
    } else {
      // Answering No skips the delete question, so the final's scores stay and lastRun remains 1.
      EXPECT_EQ(world.w.prompter.texts().size(), 1u);
      EXPECT_EQ(final->judge[0], 3);
      EXPECT_EQ(world.bib(1).lastRun[world.e], 1);
    }
    // Either way, bib 4 takes bib 1's place in the final.
    EXPECT_EQ(world.seats(1, 2), (std::vector<int>{4, 2}));
  }
}

// Eight skiers give four first-round heats, so round 2 expects four skiers. With only one heat
// decided it has one, and the warning numbers round index 1 as round 2.
TEST(WarnIncompleteRound, CountsSkiersAgainstHeats) {
  DualWorld world;
  world.addSkiers(8);
  ASSERT_TRUE(world.seed());
  world.advance();
  WarnIncompleteRound(world.w.ctx, world.w.meet, world.e, 0);
  EXPECT_TRUE(world.w.prompter.texts().empty());
  world.win(1, 0);
  world.advance();
  WarnIncompleteRound(world.w.ctx, world.w.meet, world.e, 1);
  EXPECT_EQ(world.w.prompter.texts(),
            std::vector<std::string>{
                "Warning. Not enough Female skiers in round 2: There are 1 and should be 4."});
}

}  // namespace
}  // namespace velmora
