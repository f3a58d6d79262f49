// Run-order draws of the event itself: the generator, the pinned orders of
// the small meet (worked out by tests/structure/draw_model.py, an independent
// model of the rules), numbering, add/delete, copy, bibs and the stamp.
#include "structure/draw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw_world.h"
#include "model/meet.h"
#include "structure/draw_random.h"
#include "structure/draw_stamp.h"
#include "structure/structure_messages.h"

namespace velmora {
namespace {

using testing::DrawWorld;
using Lines = std::vector<std::string>;

TEST(DrawRandom, FollowsTheLinearCongruentialRecurrence) {
  // 1 x 214013 + 2531011 = 2745024, whose bits 16..30 are 41; the C
  // library's rand() of the same recurrence starts 41, 18467 for seed 1.
  DrawRandom random(1);
  EXPECT_EQ(random.next(), 41);
  EXPECT_EQ(random.next(), 18467);
  // A draw discards ten numbers: the eleventh number of seed 1.
  EXPECT_EQ(startDrawRandom(1).next(), 5705);
}

TEST(DrawRandom, AutomaticSeedAddsTheSecondsModuloTenToTheMilliseconds) {
  FixedClock clock(1000000007);
  clock.setMillisecond(250);
  // The seconds end in 7, so 250 + 7 gives 257.
  EXPECT_EQ(AutomaticSeed(clock), 257);
  clock.setMillisecond(999);
  clock.set(1000000009);
  // The seconds now end in 9 and 999 + 9 gives 1008: the sum is not wrapped to stay under a
  // thousand.
  EXPECT_EQ(AutomaticSeed(clock), 1008);
}

// A pinned row: the order type, its seed and the expected start list, each line the sex letter and
// start position before the name.
struct PinnedOrder {
  const char* name;
  OrderType type;
  int seed;
  Lines expected;
};

TEST(Draw, PinnedOrdersOfTheSmallMeet) {
  const PinnedOrder rows[] = {
      {"by sex",
       OrderType::BySex,
       42,
       {"F1 BROWN,Bea", "F2 ADAMS,Ann", "F3 EVANS,Eve", "M1 CLARK,Cy", "M2 DAVIS,Dan",
        "M3 FOX,Finn"}},
      // Class A before B, women before men inside a class, one counter.
      {"by group and sex",
       OrderType::ByGroupSex,
       7,
       {"F1 EVANS,Eve", "F2 BROWN,Bea", "F4 ADAMS,Ann", "M3 CLARK,Cy", "M5 FOX,Finn",
        "M6 DAVIS,Dan"}},
      // The oldest class (B) first.
      {"by oldest group and sex",
       OrderType::ByOldestGroupSex,
       99,
       {"F1 ADAMS,Ann", "F4 BROWN,Bea", "F5 EVANS,Eve", "M2 FOX,Finn", "M3 DAVIS,Dan",
        "M6 CLARK,Cy"}},
  };
  for (const PinnedOrder& row : rows) {
    SCOPED_TRACE(row.name);
    DrawWorld world;
    world.addSix();
    // Each row draws on a new world of six, so no order was set before and no question is asked,
    // as the empty prompter texts confirm.
    ASSERT_TRUE(world.draw(world.request(row.type, row.seed)));
    EXPECT_EQ(world.startList(), row.expected);
    // The recorded type is the enum value plus one, so a recorded 0 means no order has been drawn.
    EXPECT_EQ(world.event().orderType[0], static_cast<int>(row.type) + 1);
    EXPECT_EQ(world.w.prompter.texts(), Lines{});
  }
}

TEST(Draw, TheSameSeedGivesTheSameOrderWhateverTheRegistrationOrder) {
  DrawWorld first;
  first.addSix();
  ASSERT_TRUE(first.draw(first.request(OrderType::BySex, 313)));
  const Lines once = first.startList();
  first.w.prompter.queue(Answer::Ok);
  // The second draw lands on an order already set and needs the queued Ok; with the same seed it
  // reproduces the list.
  ASSERT_TRUE(first.draw(first.request(OrderType::BySex, 313)));
  EXPECT_EQ(first.startList(), once);
  DrawWorld again;
  // The same six skiers are added in another order and with other bibs, yet seed 313 gives the
  // same start list.
  again.add("DAVIS,Dan", 'M', 'B', 6);
  again.add("BROWN,Bea", 'F', 'A', 5);
  again.add("CLARK,Cy", 'M', 'A', 4);
  again.add("EVANS,Eve", 'F', 'A', 3);
  again.add("ADAMS,Ann", 'F', 'B', 2);
  again.add("FOX,Finn", 'M', 'B', 1);
  ASSERT_TRUE(again.draw(again.request(OrderType::BySex, 313)));
  EXPECT_EQ(first.startList(), again.startList());
}

TEST(Draw, ADrawOverAnOrderAsksAndCancelKeepsTheOldOrder) {
  DrawWorld world;
  world.addSix();
  ASSERT_TRUE(world.draw(world.request(OrderType::BySex, 42)));
  const Lines before = world.startList();
  world.w.prompter.queue(Answer::Cancel);
  // Cancel on the overwrite question makes the draw fail, keeps the list and keeps seed 42 in the
  // stamp.
  EXPECT_FALSE(world.draw(world.request(OrderType::BySex, 7)));
  EXPECT_EQ(world.w.prompter.texts(),
            Lines{"Order was previously set. Use OK for a new order, CANCEL to keep old order."});
  EXPECT_EQ(world.startList(), before);
  EXPECT_EQ(world.event().drawStamp.drawSeed, 42);

  world.w.prompter.queue(Answer::Ok);
  // Redrawing with the first seed gives the first list back.
  ASSERT_TRUE(world.draw(world.request(OrderType::BySex, 42)));
  EXPECT_EQ(world.startList(), before);
}

TEST(Draw, HeatsInTheEventDealHeatsThenDrawHeatByHeat) {
  DrawWorld world;
  world.addSix();
  RunOrderRequest request = world.request(OrderType::ByHeat, 5);
  request.heatsFemale = request.heatsMale = 2;
  ASSERT_TRUE(world.draw(request));
  // Heat 0 starts before heat 1 within each sex: EVANS and ADAMS of heat 0 hold F1 and F2, BROWN
  // of heat 1 holds F3.
  EXPECT_EQ(world.startList(), (Lines{"F1 EVANS,Eve", "F2 ADAMS,Ann", "F3 BROWN,Bea", "M1 FOX,Finn",
                                      "M2 CLARK,Cy", "M3 DAVIS,Dan"}));
  const int e = world.e;
  // seed holds the heat index counted from 0.
  EXPECT_EQ(world.find("EVANS,Eve").seed[e], 0);
  EXPECT_EQ(world.find("ADAMS,Ann").seed[e], 0);
  EXPECT_EQ(world.find("BROWN,Bea").seed[e], 1);
  EXPECT_EQ(world.find("DAVIS,Dan").seed[e], 1);
  EXPECT_TRUE(world.event().usesHeats);
  // The hint comes once per program run.
  const Lines hint{
      "To manually modify heats: change each skier's heat in Enter One Person screen, then set "
      "runorder again using Keep Existing"};
  EXPECT_EQ(world.w.prompter.texts(), hint);
  world.w.prompter.clear();
  // KeepExisting redraws over the heats already dealt; only the overwrite question is shown, and
  // BROWN stays in heat 1.
  request.heatAssignment = HeatAssignment::KeepExisting;
  world.w.prompter.queue(Answer::Ok);
  ASSERT_TRUE(world.draw(request));
  EXPECT_EQ(world.w.prompter.texts(),
            Lines{"Order was previously set. Use OK for a new order, CANCEL to keep old order."});
  EXPECT_EQ(world.find("BROWN,Bea").seed[e], 1);
}

TEST(Draw, FiveWomenInTwoHeatsAlternate) {
  DrawWorld world;
  for (const char* name : {"A,A", "B,B", "C,C", "D,D", "E,E"}) world.add(name, 'F', 'A', 1);
  RunOrderRequest request = world.request(OrderType::ByHeat, 77);
  request.heatsFemale = 2;
  ASSERT_TRUE(world.draw(request));
  int heatA = 0;
  int highestOfA = 0;
  int lowestOfB = 99;
  for (const auto& entrant : world.w.meet.entrants) {
    const int heat = entrant->seed[world.e];
    const int position = world.position(entrant->name);
    if (heat == 0) {
      ++heatA;
      highestOfA = std::max(highestOfA, position);
    } else {
      lowestOfB = std::min(lowestOfB, position);
    }
  }
  // Five women over two heats leave three in heat 0 and two in heat 1, and every start of heat 0
  // comes before any of heat 1.
  EXPECT_EQ(heatA, 3);
  EXPECT_LT(highestOfA, lowestOfB);
}

// A row of the add/delete table: where newcomers go, the seed and the expected list.
struct Insertion {
  const char* name;
  InsertAt insertAt;
  int seed;
  Lines expected;
};

TEST(Draw, AddDeleteKeepsTheHeldOrderAndPlacesNewcomers) {
  const Insertion rows[] = {
      {"front",
       InsertAt::Front,
       11,
       {"F1 EVANS,Eve", "F2 ADAMS,Ann", "F3 BROWN,Bea", "M1 FOX,Finn", "M2 DAVIS,Dan",
        "M3 CLARK,Cy"}},
      {"back",
       InsertAt::Back,
       11,
       {"F1 ADAMS,Ann", "F2 BROWN,Bea", "F3 EVANS,Eve", "M1 DAVIS,Dan", "M2 CLARK,Cy",
        "M3 FOX,Finn"}},
      {"random",
       InsertAt::Random,
       4,
       {"F1 ADAMS,Ann", "F2 EVANS,Eve", "F3 BROWN,Bea", "M1 DAVIS,Dan", "M2 FOX,Finn",
        "M3 CLARK,Cy"}},
  };
  for (const Insertion& row : rows) {
    SCOPED_TRACE(row.name);
    DrawWorld world;
    world.addSix();
    // ADAMS, BROWN, DAVIS and CLARK hold an order; EVANS and FOX are the newcomers each row
    // places.
    world.setPosition("ADAMS,Ann", 0, 1);
    world.setPosition("BROWN,Bea", 0, 2);
    world.setPosition("DAVIS,Dan", 0, 1);
    world.setPosition("CLARK,Cy", 0, 2);
    world.event().orderType[0] = 1;  // drawn by sex
    RunOrderRequest request = world.request(OrderType::AddDelete, row.seed);
    request.insertAt = row.insertAt;
    // Two is the highest position held in each sex.
    request.maxOrderFemale = request.maxOrderMale = 2;
    ASSERT_TRUE(world.draw(request));
    // At the front EVANS and FOX take position 1 and the held skiers move down one, so ADAMS goes
    // from 1 to F2; at the back they follow the held skiers.
    EXPECT_EQ(world.startList(), row.expected);
    // Add/delete leaves the type recorded for the held order as it was.
    EXPECT_EQ(world.event().orderType[0], 1);
    // Unlike a fresh draw over a set order, add/delete asks no question.
    EXPECT_EQ(world.w.prompter.texts(), Lines{});
  }
}

TEST(Draw, AddDeleteRemovesSkiersNoLongerRegistered) {
  DrawWorld world;
  world.addSix();
  // GRAY, added with the last argument false, is the skier no longer registered, yet he holds
  // position 1.
  world.add("GRAY,Gus", 'M', 'A', 7, false);
  world.setPosition("GRAY,Gus", 0, 1);
  world.setPosition("CLARK,Cy", 0, 2);
  RunOrderRequest request = world.request(OrderType::AddDelete, 3);
  request.insertAt = InsertAt::Back;
  // The four skiers without a held position go to the back.
  ASSERT_TRUE(world.draw(request));
  EXPECT_EQ(world.position("GRAY,Gus"), 0);
  // Nothing recorded for the run: numbered over both sexes, CLARK first.
  EXPECT_EQ(world.position("CLARK,Cy"), 1);
}

TEST(Draw, CopyTakesThePreviousRunAndItsRecordedType) {
  DrawWorld world;
  world.addSix();
  // FOX is taken off the event but keeps position 3 from the first run.
  world.find("FOX,Finn").entered[world.e] = false;
  world.setPosition("FOX,Finn", 0, 3);
  world.setPosition("ADAMS,Ann", 0, 2);
  world.setPosition("BROWN,Bea", 0, 1);
  world.setPosition("CLARK,Cy", 0, 1);
  world.event().orderType[0] = 2;
  // Run 1 copies run 0: BROWN 1, ADAMS 2 and CLARK 1 keep their numbers, FOX is left out, and
  // those with no position in run 0 get none.
  ASSERT_TRUE(world.draw(world.request(OrderType::ByCopy, 1, 1)));
  EXPECT_EQ(world.startList(1), (Lines{"F1 BROWN,Bea", "F2 ADAMS,Ann", "M1 CLARK,Cy"}));
  // The copy also takes over the type recorded for run 0.
  EXPECT_EQ(world.event().orderType[1], 2);
}

TEST(Draw, ASkierWithoutABibGetsNoPositionAndOneWarning) {
  DrawWorld world;
  world.addSix();
  // HILL and IVES are registered with no bib, JONES has no bib and is not registered; HILL and
  // JONES held position 4.
  world.add("HILL,Hal", 'M', 'A', 0);
  world.add("IVES,Ida", 'F', 'A', 0);
  world.add("JONES,Jo", 'F', 'A', 0, false);
  world.setPosition("HILL,Hal", 0, 4);
  world.setPosition("JONES,Jo", 0, 4);
  // The Ok answers the overwrite question raised by the positions already held.
  world.w.prompter.queue(Answer::Ok);
  ASSERT_TRUE(world.draw(world.request(OrderType::BySex, 42)));
  EXPECT_EQ(world.position("HILL,Hal"), 0);
  EXPECT_EQ(world.position("IVES,Ida"), 0);
  EXPECT_EQ(world.position("JONES,Jo"), 0);
  // The bib warning comes once, however many skiers it concerns.
  EXPECT_EQ(world.w.prompter.texts(),
            (Lines{"Order was previously set. Use OK for a new order, CANCEL to keep old order.",
                   "Warning: run order removed for registered skiers without bibs"}));
}

TEST(Draw, AOneSexDrawLeavesTheOtherSexAlone) {
  DrawWorld world;
  world.addSix();
  world.add("HILL,Hal", 'M', 'A', 0);
  world.setPosition("HILL,Hal", 0, 9);
  world.setPosition("CLARK,Cy", 0, 7);
  world.setPosition("DAVIS,Dan", 0, 8);
  world.w.prompter.queue(Answer::Ok);
  RunOrderRequest request = world.request(OrderType::BySex, 42);
  // Only the women are drawn; the men's held positions 7 and 8 stay, and FOX, holding none, stays
  // off the list.
  request.sexScope = SexScope::Female;
  ASSERT_TRUE(world.draw(request));
  // HILL draws numbers too, so the women's order is not the one of the six
  // alone (draw_model.py, "women only, with HILL").
  EXPECT_EQ(world.startList(),
            (Lines{"F1 EVANS,Eve", "F2 BROWN,Bea", "F3 ADAMS,Ann", "M7 CLARK,Cy", "M8 DAVIS,Dan"}));
  // Men without a bib lose their position all the same.
  EXPECT_EQ(world.position("HILL,Hal"), 0);
}

TEST(Draw, CopyToBibsTurnsOnTheBibOptionsAndNumbersTheBibs) {
  DrawWorld world;
  world.addSix();
  world.add("HILL,Hal", 'M', 'A', 12, false);
  world.add("IVES,Ida", 'F', 'A', 0);
  const int other = addEvent(world.w.meet, RuleSet::Aerials);
  RunOrderRequest request = world.request(OrderType::BySex, 42);
  // Copying positions to bibs gives a man and a woman the same number and one event bibs the
  // others lack, so both options are changed, each after an Ok.
  request.copyToBibs = true;
  world.w.prompter.queue(Answer::Ok);
  world.w.prompter.queue(Answer::Ok);
  ASSERT_TRUE(world.draw(request));
  EXPECT_EQ(world.w.prompter.texts(),
            (Lines{"Changing options to allow Male/Female bibs to be the same.",
                   "Changing options to allow different events to have different bibs."}));
  EXPECT_TRUE(world.w.meet.bibsBySex);
  EXPECT_TRUE(world.w.meet.bibsByEvent);
  // The bib-less skier is drawn like the others.
  EXPECT_GT(world.position("IVES,Ida"), 0);
  for (const auto& entrant : world.w.meet.entrants) {
    SCOPED_TRACE(entrant->name);
    const int position = world.position(entrant->name);
    // Each drawn skier's meet bib and event bib become the start position; HILL, not registered
    // and not drawn, ends with 5012 in both.
    const int expected = entrant->name == "HILL,Hal" ? 5012 : position;
    EXPECT_EQ(entrant->bib, expected);
    EXPECT_EQ(entrant->eventBib[world.e], expected);
  }
  // The other event keeps the bibs it had.
  EXPECT_EQ(world.find("FOX,Finn").eventBib[other], 1);
  // The other event was added after all skiers, when HILL's bib was 12, and keeps that.
  EXPECT_EQ(world.find("HILL,Hal").eventBib[other], 12);
}

TEST(Draw, CancellingABibQuestionChangesNothing) {
  DrawWorld world;
  world.addSix();
  RunOrderRequest request = world.request(OrderType::BySex, 42);
  request.copyToBibs = true;
  world.w.prompter.queue(Answer::Ok);
  // Cancel on the second bib question undoes the first answer too: neither option is set, no order
  // is drawn, bibs stay and no type is recorded.
  world.w.prompter.queue(Answer::Cancel);
  EXPECT_FALSE(world.draw(request));
  EXPECT_FALSE(world.w.meet.bibsBySex);
  EXPECT_FALSE(world.w.meet.bibsByEvent);
  EXPECT_EQ(world.startList(), Lines{});
  EXPECT_EQ(world.find("FOX,Finn").bib, 1);
  EXPECT_EQ(world.event().orderType[0], 0);
}

TEST(Draw, TheStampRecordsTheSeedAndTheTimeAndRedrawTakesANewSeed) {
  DrawWorld world;
  world.addSix();
  // The stamp shows this 14:05 as 2:05p.
  world.w.clock.set(makeLocalTime(2021, 1, 15, 14, 5));
  world.w.clock.setMillisecond(400);
  RunOrderRequest request = world.request(OrderType::BySex, 412);
  // DrawFromWizard stores the seed as the meet's seed and remembers another seed for the next
  // wizard use.
  ASSERT_TRUE(DrawFromWizard(world.w.ctx, world.w.meet, request));
  EXPECT_EQ(world.w.meet.randSeed, 412);
  EXPECT_EQ(drawStampText(world.event().drawStamp), "412\n@ 2:05p(21-1-15)");
  // The seed remembered for the next draw differs from the one just used.
  const int nextSeed = world.w.ctx.part<RunOrderMemory>().last.seed;
  EXPECT_NE(nextSeed, 412);

  world.w.prompter.queue(Answer::Ok);
  // Redraw answers the overwrite question with the queued Ok and takes an automatic seed from the
  // clock for both the stamp and the meet.
  ASSERT_TRUE(Redraw(world.w.ctx, world.w.meet));
  EXPECT_EQ(world.event().drawStamp.drawSeed, AutomaticSeed(world.w.clock));
  EXPECT_EQ(world.w.meet.randSeed, AutomaticSeed(world.w.clock));
}

// Stamp text: the seed, then for a non-zero time a line with @, the hour right-aligned in two
// places, the minutes, a or p, and a two-digit year with month and day unpadded.
TEST(DrawStamp, TextOnATwelveHourClock) {
  struct Row {
    const char* name;
    CRandStamp stamp;
    const char* expected;
  };
  // A zero time prints the seed alone; hour 0 shows as 0 with a, hour 12 stays 12 with a, and
  // hours 14 and 23 become 2 and 11 with p.
  const Row rows[] = {
      {"no stamp", {37, 0}, "37"},
      {"midnight", {5, makeLocalTime(1999, 12, 3, 0, 30)}, "5\n@ 0:30a(99-12-3)"},
      {"noon is still a", {5, makeLocalTime(2005, 6, 7, 12, 0)}, "5\n@12:00a(05-6-7)"},
      {"evening", {1000, makeLocalTime(2021, 2, 28, 23, 59)}, "1000\n@11:59p(21-2-28)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(drawStampText(row.stamp), row.expected);
  }
}

}  // namespace
}  // namespace velmora
