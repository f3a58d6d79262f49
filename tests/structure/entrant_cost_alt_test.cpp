/*
 * Tests applying the cost-and-alternates values to one entrant. Cost and paid are stored, and an
 * alternate is kept only for events the entrant is not entered in. The entrant's hasAlternates and
 * the meet's anyAlternates flags follow what is stored, and the heats hint appears only when a
 * seed (heat) value changes. Each case starts from OpenCostAlt, so any value left untouched is the
 * entrant's current one.
 */
#include "structure/entrant_cost_alt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/meet.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::TestWorld;
using Texts = std::vector<std::string>;

// The exact hint text the heats check must show, compared character for character.
const char* kHeatsHint =
    "To manually modify heats: change each skier's heat in Enter One Person screen, then set "
    "runorder again using Keep Existing";

TEST(CostAndAlternates, AlternatesCountOnlyWhereTheEntrantIsNotEntered) {
  TestWorld w;
  w.addEntrant("ONE,Ann", 'F', 1).entered[0] = true;
  w.addEntrant("TWO,Bo", 'M', 2);
  CostAltValues values = OpenCostAlt(w.meet, 0);
  values.totalCost = 80;
  values.totalPaid = 50;
  // Event 0 is one the entrant is entered in, so this alternate is dropped to 0 and neither flag
  // turns on.
  values.alternate[0] = 3;  // entered there: dropped
  ApplyCostAlt(w.ctx, w.meet, 0, values);
  const Entrant& ann = w.meet.entrant(0);
  EXPECT_EQ(ann.totalCost, 80);
  EXPECT_EQ(ann.totalPaid, 50);
  EXPECT_EQ(ann.alternate[0], 0);
  EXPECT_FALSE(ann.hasAlternates);
  EXPECT_FALSE(w.meet.anyAlternates);

  // Event 1 is not entered, so the alternate is kept and both the entrant and meet flags turn on.
  values.alternate[1] = 2;
  ApplyCostAlt(w.ctx, w.meet, 0, values);
  EXPECT_EQ(ann.alternate[1], 2);
  EXPECT_TRUE(ann.hasAlternates);
  EXPECT_TRUE(w.meet.anyAlternates);

  // Bo has none, so the meet keeps Ann's; without hers it has none.
  ApplyCostAlt(w.ctx, w.meet, 1, OpenCostAlt(w.meet, 1));
  EXPECT_TRUE(w.meet.anyAlternates);
  // Clearing the only alternate left in the meet turns the meet flag off again.
  values.alternate[1] = 0;
  ApplyCostAlt(w.ctx, w.meet, 0, values);
  EXPECT_FALSE(w.meet.anyAlternates);
  EXPECT_TRUE(w.prompter.prompts().empty());
}

TEST(CostAndAlternates, AChangedHeatBringsTheHintOncePerRun) {
  TestWorld w;
  w.addEntrant("ONE,Ann", 'F', 1).entered[2] = true;
  CostAltValues values = OpenCostAlt(w.meet, 0);
  // Setting a seed value on event 2 marks that event as using heats, and a second change to it
  // brings exactly one hint.
  values.seed[2] = 2;
  ApplyCostAlt(w.ctx, w.meet, 0, values);
  EXPECT_EQ(w.meet.entrant(0).seed[2], 2);
  EXPECT_TRUE(w.meet.events[2].usesHeats);
  values.seed[2] = 1;
  ApplyCostAlt(w.ctx, w.meet, 0, values);
  EXPECT_EQ(w.prompter.texts(), Texts{kHeatsHint});
}

TEST(CostAndAlternates, UnchangedHeatsBringNoHint) {
  TestWorld w;
  // A stored seed that comes back unchanged through open and apply brings no prompt.
  w.addEntrant("ONE,Ann", 'F', 1).seed[0] = 1;
  ApplyCostAlt(w.ctx, w.meet, 0, OpenCostAlt(w.meet, 0));
  EXPECT_TRUE(w.prompter.prompts().empty());
}

}  // namespace
}  // namespace velmora
