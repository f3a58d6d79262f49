/*
 * Checks ProgramContext::showProgress against the test prompter's progress log, calling it once
 * for each position from 0 to total - 1. Totals below two log nothing, and a total of two only
 * resets the status line. Longer runs open a window, move a percentage bar, count down on the
 * status line, then close and show the idle text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::TestWorld;

// Calls showProgress once per position, starting from 0 as a loop over items would, and returns
// what the prompter logged.
std::vector<std::string> run(int total, const char* label = "Loading") {
  TestWorld world;
  for (int position = 0; position < total; ++position) {
    world.ctx.showProgress(position, total, label);
  }
  return world.prompter.progressLog();
}

TEST(Progress, NothingHappensBelowATotalOfTwo) {
  EXPECT_TRUE(run(0).empty());
  EXPECT_TRUE(run(1).empty());
}

TEST(Progress, TwoStepsOnlyResetTheStatusLine) {
  EXPECT_EQ(run(2), (std::vector<std::string>{"status:For Help, press F1"}));
}

TEST(Progress, ElevenStepsCountDownOnTheStatusLineAndCloseTheWindow) {
  const std::vector<std::string> expected = {"open:Loading", "bar:0",
                                             "bar:10",       "status:Loading 9",
                                             "bar:20",       "status:Loading 98",
                                             "bar:30",       "status:Loading 987",
                                             "bar:40",       "status:Loading 9876",
                                             "bar:50",       "status:Loading 98765",
                                             "bar:60",       "status:Loading 987654",
                                             "bar:70",       "status:Loading 9876543",
                                             "bar:80",       "status:Loading 98765432",
                                             "bar:90",       "status:Loading 987654321",
                                             "close",        "status:For Help, press F1"};
  // Position 0 opens the window at 0 percent, and positions 1 to 9 move the bar by 100 / 10 each
  // and add the next digit to the countdown. The last position closes the window and restores the
  // idle text.
  EXPECT_EQ(run(11), expected);
}

TEST(Progress, StatusChangesOnlyWhenTheStepGrows) {
  // 31 positions: steps change every third position, so ten status texts in all
  // (nine countdowns and the idle text), whatever the number of calls.
  int statusTexts = 0;
  for (const std::string& entry : run(31)) statusTexts += entry.rfind("status:", 0) == 0;
  EXPECT_EQ(statusTexts, 10);
}

TEST(Progress, FrenchIdleTextFollowsTheScreenLanguage) {
  TestWorld world;
  world.ctx.language = Language::French;
  // Position 1 of 2 is the last one, so only the idle text is set, here in French.
  world.ctx.showProgress(1, 2, "Chargement");
  EXPECT_EQ(world.prompter.progressLog().back(), "status:Pour l'aide, appuyez sur F1");
}

}  // namespace
}  // namespace velmora
