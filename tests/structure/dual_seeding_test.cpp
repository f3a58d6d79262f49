// Seeding a dual event through the draw: the manual seeding screen's rules,
// the redraw warnings and the order types a dual event takes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dual_world.h"
#include "structure/draw.h"
#include "structure/dual_seeding.h"

namespace velmora {
namespace {

using testing::DualWorld;

// Bibs 1-3 seeded 1-3 and entered, bib 4 entered without a seed, bib 5
// seeded 4 but not entered; one man, bib 11.
struct SeedWorld : DualWorld {
  SeedWorld() {
    for (int b = 1; b <= 5; ++b) {
      Entrant& skier = w.addEntrant("SKIER,N" + std::to_string(b), 'F', b);
      skier.entered[static_cast<std::size_t>(e)] = b <= 4;
      skier.seed[static_cast<std::size_t>(e)] = b == 5 ? 4 : b <= 3 ? b : 0;
    }
    w.addEntrant("MAN,M", 'M', 11).entered[static_cast<std::size_t>(e)] = true;
  }
  // The request covers only women, so the man's bracket is never touched by these draws.
  RunOrderRequest manual() const {
    RunOrderRequest request;
    request.event = e;
    request.orderType = OrderType::DualManual;
    request.sexScope = SexScope::Female;
    request.seed = 0;
    return request;
  }
  bool draw() {
    RunOrderRequest request = manual();
    return Draw(w.ctx, w.meet, request);
  }
};

// Both questions get the same answer. Yes drops bib 5 and adds bib 4, while No keeps bib 5 at seed
// 4 and clears bib 4's entry. Seeds 1-4 then sit at positions 1-4 in the order 1, 4, 3, 2.
TEST(DualManualSeeding, OpeningQuestionsDecideWhoIsSeeded) {
  const struct {
    const char* name;
    Answer answer;
    std::vector<int> seats;  // bibs at positions 1-4
    bool fifthEntered;
  } rows[] = {
      {"yes: the registered skiers", Answer::Yes, {1, 4, 3, 2}, false},
      {"no: the seeded skiers", Answer::No, {1, 5, 3, 2}, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SeedWorld world;
    world.w.prompter.queue(row.answer);
    world.w.prompter.queue(row.answer);
    ASSERT_TRUE(world.draw());
    EXPECT_EQ(world.w.prompter.texts(),
              (std::vector<std::string>{"Delete seeded people who are not registered?",
                                        "Add unseeded people who are registered?"}));
    EXPECT_EQ(world.seats(0, 4), row.seats);
    EXPECT_EQ(world.bib(5).entered[world.e], row.fifthEntered);
    EXPECT_EQ(world.bib(4).entered[world.e], !row.fifthEntered);
    EXPECT_EQ(world.event().orderType[0], 11);
    // The man's bracket is left alone.
    EXPECT_EQ(world.position(11, 0), 0);
  }
}

TEST(DualManualSeeding, SeedBetweenTwoOthersThroughTheScreen) {
  SeedWorld world;
  // The screen hook is replaced so the test can seed through the real opening and setManualSeed,
  // with a fixed random source.
  world.w.ctx.part<ManualSeedingScreen>().show = [&](ProgramContext& ctx, Meet& meet, int e,
                                                     bool male) {
    openManualSeeding(ctx, meet, e, male);
    DrawRandom random(1);
    // 2.5 places bib 4 between seeds 2 and 3 and comes back as 3.0. After renumbering, bib 4 is
    // seed 3 and bib 3 moves to 4.
    EXPECT_EQ(setManualSeed(ctx, meet, male, 4, 2.5, random), std::optional<double>(3.0));
    return true;
  };
  world.w.prompter.queue(Answer::Yes);
  world.w.prompter.queue(Answer::No);
  ASSERT_TRUE(world.draw());
  EXPECT_EQ(world.seats(0, 4), (std::vector<int>{1, 3, 4, 2}));
  EXPECT_EQ(world.bib(4).seed[world.e], 3);
  EXPECT_EQ(world.bib(3).seed[world.e], 4);

  // A screen that returns false makes the draw fail and leaves the earlier seats as they were.
  world.w.ctx.part<ManualSeedingScreen>().show = [](ProgramContext&, Meet&, int, bool) {
    return false;
  };
  world.w.prompter.clear();
  world.w.prompter.queue(Answer::Ok);
  world.w.prompter.queue(Answer::Yes);
  EXPECT_FALSE(world.draw());
  EXPECT_EQ(world.seats(0, 4), (std::vector<int>{1, 3, 4, 2}));
}

TEST(DualManualSeeding, DoItChecks) {
  const struct {
    const char* name;
    int bib;
    double value;
    std::vector<Answer> answers;
    const char* message;
    bool set;
  } rows[] = {
      {"illegal bib", 0, 5, {}, "Illegal bib number", false},
      {"unknown bib", 99, 5, {}, "Bib not found", false},
      {"a man on the women's screen", 11, 5, {}, "Person has the wrong sexual orientation", false},
      {"duplicate, cancelled",
       4,
       2,
       {Answer::Cancel},
       "Duplicate seed. Pick higher seed at random?",
       false},
      {"duplicate, picked at random",
       4,
       2,
       {Answer::Ok},
       "Duplicate seed. Pick higher seed at random?",
       true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SeedWorld world;
    // Both opening questions are answered No, so bib 5 keeps its seed and bib 4 stays unseeded;
    // the prompts are cleared before each row's own check.
    world.w.prompter.queue(Answer::No);
    world.w.prompter.queue(Answer::No);
    openManualSeeding(world.w.ctx, world.w.meet, world.e, false);
    world.w.prompter.clear();
    for (Answer answer : row.answers) world.w.prompter.queue(answer);
    DrawRandom random(5);
    const auto next = setManualSeed(world.w.ctx, world.w.meet, false, row.bib, row.value, random);
    EXPECT_EQ(world.w.prompter.texts(), std::vector<std::string>{row.message});
    EXPECT_EQ(next.has_value(), row.set);
    // Ok keeps both skiers near seed 2, within 0.00005, but with different keys. The refused cases
    // leave bib 2's key at exactly 2.
    if (row.set) {
      const double mine = world.bib(4).seedKey;
      const double theirs = world.bib(2).seedKey;
      EXPECT_NE(mine, theirs);
      EXPECT_NEAR(mine, 2, 0.00005);
      EXPECT_NEAR(theirs, 2, 0.00005);
    } else {
      EXPECT_EQ(world.bib(2).seedKey, 2);
    }
  }
}

TEST(DualDraw, RedrawWarnings) {
  const struct {
    const char* name;
    std::vector<Answer> answers;
    bool drawn;
    std::vector<std::string> texts;
  } rows[] = {
      {"keep the old order",
       {Answer::Cancel},
       false,
       {"Order was previously set. Use OK for a new order, CANCEL to keep old order."}},
      {"the only one with the order",
       {Answer::Ok, Answer::Yes},
       true,
       {"Order was previously set. Use OK for a new order, CANCEL to keep old order.",
        "Redrawing Dual Moguls is very dangerous! Are you the only person with the previous "
        "order?"}},
      {"saved under another name",
       {Answer::Ok, Answer::No, Answer::Yes},
       true,
       {"Order was previously set. Use OK for a new order, CANCEL to keep old order.",
        "Redrawing Dual Moguls is very dangerous! Are you the only person with the previous "
        "order?",
        "If the meet uses the old runorder you can't enter results! \nHave you saved the "
        "previous runorder under a different file name?"}},
      {"not saved",
       {Answer::Ok, Answer::No, Answer::No},
       false,
       {"Order was previously set. Use OK for a new order, CANCEL to keep old order.",
        "Redrawing Dual Moguls is very dangerous! Are you the only person with the previous "
        "order?",
        "If the meet uses the old runorder you can't enter results! \nHave you saved the "
        "previous runorder under a different file name?",
        "Save the file under a different name before redrawing!"}},
  };
  // The first draw answers both seeding questions Yes. Clearing bib 3's seed then makes the redraw
  // produce a different order.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SeedWorld world;
    world.w.prompter.queue(Answer::Yes);
    world.w.prompter.queue(Answer::Yes);
    ASSERT_TRUE(world.draw());
    // A redraw that changes the order: bib 3 now seeded first.
    world.bib(3).seed[world.e] = 0;
    world.w.prompter.clear();
    for (Answer answer : row.answers) world.w.prompter.queue(answer);
    // Two more No answers are queued for the seeding questions that follow a go-ahead. The prompt
    // texts are cut to each row's expected length so those questions are not compared.
    world.w.prompter.queue(Answer::No);
    world.w.prompter.queue(Answer::No);
    EXPECT_EQ(world.draw(), row.drawn);
    std::vector<std::string> texts = world.w.prompter.texts();
    texts.resize(std::min(texts.size(), row.texts.size()));
    EXPECT_EQ(texts, row.texts);
    // A completed redraw leaves bib 3 without a place, while a refused one keeps it at position 3.
    EXPECT_EQ(world.position(3, 0), row.drawn ? 0 : 3);
  }
}

TEST(DualDraw, SeedsFromAnotherEventsResults) {
  // Results 46..50 for bibs 1..5: bib 5 ranks first. The cutoff of 4 leaves
  // bib 1 out; ranks 1-4 sit at positions 1, 4, 3, 2, not reversed.
  DualWorld world;
  const int source = addEvent(world.w.meet, RuleSet::Moguls);
  for (int b = 1; b <= 5; ++b) {
    Entrant& skier = world.w.addEntrant("SKIER,N" + std::to_string(b), 'F', b);
    skier.entered[static_cast<std::size_t>(source)] = true;
    skier.eventScore[static_cast<std::size_t>(source)] = 45 + b;
  }
  RunOrderRequest request;
  request.event = world.e;
  request.orderType = OrderType::DualFromEvent;
  request.sourceEvent = source;
  request.cutoffFemale = 4;
  request.seed = 0;
  ASSERT_TRUE(Draw(world.w.ctx, world.w.meet, request));
  EXPECT_EQ(world.seats(0, 4), (std::vector<int>{5, 2, 3, 4}));
  // Bib 4's result of 49 is the second best, so it gets seed 2.
  EXPECT_EQ(world.bib(4).seed[world.e], 2);
  EXPECT_TRUE(world.bib(2).entered[world.e]);
  EXPECT_FALSE(world.bib(1).entered[world.e]);
  EXPECT_EQ(world.event().orderType[0], 10);
}

// A dual event refuses a non-dual order type, and a Moguls event refuses a dual one; neither
// refusal prompts.
TEST(DualDraw, DualEventsTakeOnlyDualOrderTypes) {
  SeedWorld world;
  RunOrderRequest request = world.manual();
  request.orderType = OrderType::BySex;
  EXPECT_FALSE(Draw(world.w.ctx, world.w.meet, request));
  world.event().ruleSet = RuleSet::Moguls;
  request.orderType = OrderType::DualManual;
  EXPECT_FALSE(Draw(world.w.ctx, world.w.meet, request));
  EXPECT_TRUE(world.w.prompter.texts().empty());
}

}  // namespace
}  // namespace velmora
