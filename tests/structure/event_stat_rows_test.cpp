/*
 * Checks the statistics rows of an event (diyRows). SetStatRow adds, replaces or removes a row by
 * name and keeps filled rows sorted, and RemoveStatRow drops one. The grid from statRowsForPage is
 * read back by ApplyStatRows in the screen language, and SetPaceRows writes the pace rows. rowsOf
 * flattens the rows into strings so each test compares one vector.
 */
#include "structure/event_stat_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/meet.h"
#include "structure/event_choices.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::cp;
using velmora::testing::TestWorld;

// "L1 name=contents" per filled row, in row order, then "-" per empty row
// that follows a filled one.
std::vector<std::string> rowsOf(const Event& event) {
  std::vector<std::string> out;
  for (const DiyRow& row : event.diyRows) {
    // Unfilled rows are skipped, so the result holds only filled rows, in stored order.
    if (!statRowFilled(row)) continue;
    // Side letter from the left flag, then the line as a number.
    out.push_back(std::string(row.left ? "L" : "R") + std::to_string(static_cast<int>(row.line)) +
                  " " + row.name + "=" + row.contents);
  }
  return out;
}

using Rows = std::vector<std::string>;

TEST(StatRows, SetKeepsFilledRowsFirstThenLeftBeforeRightThenByLine) {
  Event event;
  SetStatRow(event, "Temperature", "-5 C", false);
  SetStatRow(event, "Start Time", "10:00", true);
  SetStatRow(event, "Male Forerunner #2", "BOND,Jim", true);
  SetStatRow(event, "Snow", "hard", false);
  // Rows given left, left, right, right in mixed order come out with both left rows first,
  // numbered 1 and 2, then the right rows.
  EXPECT_EQ(rowsOf(event), (Rows{"L1 Start Time=10:00", "L2 Male Forerunner #2=BOND,Jim",
                                 "R1 Temperature=-5 C", "R2 Snow=hard"}));
  // The same name replaces its row in place; "~" removes it.
  SetStatRow(event, "Temperature", "-7 C", false);
  SetStatRow(event, "Start Time", "~", true);
  EXPECT_EQ(rowsOf(event),
            (Rows{"L1 Male Forerunner #2=BOND,Jim", "R1 Temperature=-7 C", "R2 Snow=hard"}));
  RemoveStatRow(event, "Snow");
  RemoveStatRow(event, "Wind");  // no such row
  EXPECT_EQ(rowsOf(event), (Rows{"L1 Male Forerunner #2=BOND,Jim", "R1 Temperature=-7 C"}));
  // The freed slot sits after the two filled rows.
  EXPECT_FALSE(statRowFilled(event.diyRows[2]));
}

TEST(StatRows, ASixteenthRowIsNotSetButAnExistingNameStillIs) {
  Event event;
  // kStatRows rows fill every slot; the test expects 15 of them.
  for (int i = 0; i < kStatRows; ++i) SetStatRow(event, "Row " + std::to_string(i), "x", true);
  // With no free slot, the new name is dropped.
  SetStatRow(event, "One too many", "y", true);
  EXPECT_EQ(rowsOf(event).size(), 15u);
  EXPECT_EQ(rowsOf(event).back(), "L15 Row 14=x");
  SetStatRow(event, "Row 3", "changed", true);
  EXPECT_EQ(rowsOf(event)[3], "L4 Row 3=changed");
}

TEST(StatRows, TheItemSeparatorOfTheFileCannotBeTyped) {
  Event event;
  SetStatRow(event, "Wind~speed", "5~10 km/h", true);
  // A '~' typed in name or contents is stored as '-'.
  EXPECT_EQ(rowsOf(event), (Rows{"L1 Wind-speed=5-10 km/h"}));
}

TEST(StatRows, ThePageGridReadsAndWritesSidesInTheScreenLanguage) {
  TestWorld w;
  w.ctx.language = Language::French;
  const int e = AddEvent(w.ctx, w.meet, Discipline::Aerials, RuleTypeChoice::Aerials);
  StatRowGrid grid = statRowsForPage(w.ctx, w.meet.events[e]);
  EXPECT_EQ(grid[0].name, "--");
  EXPECT_EQ(grid[0].contents, "--");
  // Sides are given in French letters, lower case accepted, and "--" stands for an empty field.
  grid[0] = {"D", "2", cp("Température"), "-3"};
  grid[1] = {"G", "", "Vent", "--"};
  grid[2] = {"d", "1", "Neige", "dure"};
  grid[3] = {"G", "4", "--", "--"};  // empty, whatever its side
  ApplyStatRows(w.ctx, w.meet, e, grid);
  // Vent, with no line, takes L1 with empty contents; the right rows follow the lines typed, so
  // Neige (1) comes before Température (2).
  EXPECT_EQ(rowsOf(w.meet.events[e]),
            (Rows{"L1 Vent=", "R1 Neige=dure", "R2 " + cp("Température") + "=-3"}));
  // Read back, sides show as French capitals and empty contents as "--".
  grid = statRowsForPage(w.ctx, w.meet.events[e]);
  EXPECT_EQ(grid[0].side, "G");
  EXPECT_EQ(grid[0].contents, "--");
  EXPECT_EQ(grid[2].side, "D");
  EXPECT_EQ(grid[2].line, "2");
}

TEST(StatRows, PaceRowsAreNamedBySexInTheScreenLanguage) {
  TestWorld w;
  Event event;
  SetPaceRows(w.ctx, event, "22.5", "20.1");
  EXPECT_EQ(rowsOf(event), (Rows{"L1 F Pace=22.5", "L2 M Pace=20.1"}));
  SetPaceRows(w.ctx, event, "", "20.4");
  EXPECT_EQ(rowsOf(event), (Rows{"L1 M Pace=20.4"}));
  w.ctx.language = Language::French;
  Event french;
  SetPaceRows(w.ctx, french, "22.5", "");
  EXPECT_EQ(rowsOf(french), (Rows{"L1 F Temps de base=22.5"}));
}

}  // namespace
}  // namespace velmora
