/*
 * Checks how the autoreg list pairs each loaded national person with a meet entrant and how the
 * screen acts on that list. openAutoregList builds the rows in person order and matches each row
 * to an entrant. autoregCell renders each column, putting an entrant value that differs from the
 * person's in parentheses. clickAutoregRow, markAutoregFixes, findNextMarkedRow and
 * findAutoregName change the markers and the selection held in the AutoregList value. Two modes
 * are covered: in List, clicks mark rows to add or modify, and in OnePerson, one row is chosen for
 * the entrant being edited.
 */
#include "registry/autoreg_list.h"

#include <gtest/gtest.h>

#include "model/meet.h"
#include "model/meet_codes.h"
#include "people_text.h"
#include "registry/entrant_match.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::cp;
using velmora::testing::loadPeople;
using velmora::testing::peopleText;
using velmora::testing::TestWorld;

// Four US persons (two of them namesakes) and one Canadian.
void loadMatchingPeople(ProgramContext& ctx) {
  // The two CLARK,Cy records share a name and differ in number, FIS code and birth, which makes
  // them namesakes for the matching.
  loadPeople(
      ctx,
      {{PeopleFileKind::UsCurrent, peopleText({"A,Adams,Al,R,1111111,M,2008-03,Stowe,,,,,,,,F1",
                                               "A,Baker,Bo,C,2222222,F,2009,Loon",
                                               "A,Clark,Cy,E,3333333,M,2007-11-02,Gore,,,,,,,,F3",
                                               "A,Clark,Cy,E,4444444,M,2006,Gore"})},
       {PeopleFileKind::CanadaCurrent, peopleText({cp("A,Dubé,Di,QC,5555552,F,2010-01,Québec")})}});
}

// Entrants that match by number under another name, by name without a
// number, and by the name two persons share.
struct MatchingWorld : TestWorld {
  // SMITH,Sam carries ADAMS,Al's number 1111111, BAKER,Bo has no number, and CLARK,Cy's sex '?'
  // and unset birth differ from both Clark persons.
  MatchingWorld() {
    loadMatchingPeople(ctx);
    Entrant& smith = addEntrant("SMITH,Sam", 'M');
    smith.nationalId = "1111111";
    smith.birthYear = 2008;
    smith.birthMonth = 3;
    Entrant& baker = addEntrant("BAKER,Bo", 'F');
    baker.birthYear = 2009;
    addEntrant("CLARK,Cy", '?');
  }
};

// One string per column, in column order, as the screen would show the row.
std::vector<std::string> rowText(const TestWorld& world, const AutoregRow& row) {
  std::vector<std::string> cells;
  for (int column = 0; column < kAutoregColumns; ++column) {
    cells.push_back(autoregCell(world.ctx, world.meet, row, column));
  }
  return cells;
}

TEST(BuildAutoregList, RowsMatchEntrantsAndShowTheirDifferences) {
  MatchingWorld world;
  const AutoregList list = openAutoregList(world.ctx, world.meet, AutoregMode::List);
  using Row = std::vector<std::string>;
  // Cells: the marker, the nation with '?' for last year, the person's name, number, FIS code, sex
  // and birth, then the same five for the matched entrant. A differing entrant value is in
  // parentheses, so an empty value beside a filled one reads '()' and an unset year reads '(0)'.
  const std::vector<Row> expected = {
      // By number, under another name: the name in parentheses.
      {" ", "U ", "ADAMS,Al", "1111111", "F1", "M", "2008-03", "(SMITH,Sam)", "1111111", "()", "M",
       "2008-03"},
      // By name; an empty value on both sides is no difference.
      {" ", "U ", "BAKER,Bo", "2222222", "", "F", "2009", "BAKER,Bo", "()", "", "F", "2009"},
      // Namesakes both match the first entrant of that name.
      {" ", "U ", "CLARK,Cy", "3333333", "F3", "M", "2007-11-02", "CLARK,Cy", "()", "()", "(?)",
       "(0)"},
      {" ", "U ", "CLARK,Cy", "4444444", "", "M", "2006", "CLARK,Cy", "()", "", "(?)", "(0)"},
      {" ", "C ", cp("DUBÉ,Di"), "5555552", "", "F", "2010-01", "", "", "", "", ""},
  };
  ASSERT_EQ(list.rows.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(rowText(world, list.rows[i]), expected[i]) << "row " << i;
  }
  // Rows keep person order; -1 means no entrant, as for the Canadian row.
  EXPECT_EQ(list.rows[0].matchedEntrant, 0);
  EXPECT_EQ(list.rows[3].matchedEntrant, 2);
  EXPECT_EQ(list.rows[4].matchedEntrant, -1);
  // List mode opens with no row selected.
  EXPECT_EQ(list.selected, -1);
  EXPECT_EQ(autoregPrompt(list), RegistryMsg::AutoregPromptList);
  EXPECT_EQ(world.prompter.progressLog().front(), "open:Building Autoreg list");

  // Last year's persons carry '?'; the birth of an entrant with a month shows it.
  TestWorld lastYear;
  loadPeople(lastYear.ctx,
             {{PeopleFileKind::CanadaLastYear, peopleText({"A,Ray,Ro,QC,,M,2001-7"})}});
  Entrant& ray = lastYear.addEntrant("RAY,Ro", 'M');
  ray.birthYear = 2001;
  ray.birthMonth = 7;
  const AutoregList rays = openAutoregList(lastYear.ctx, lastYear.meet, AutoregMode::List);
  ASSERT_EQ(rays.rows.size(), 1u);
  // The empty number and FIS cells stay blank on both sides; the person's birth shows as written,
  // 2001-7, and the entrant's as 2001-07 in parentheses.
  EXPECT_EQ(rowText(lastYear, rays.rows[0]),
            (Row{" ", "C?", "RAY,Ro", "", "", "M", "2001-7", "RAY,Ro", "", "", "M", "(2001-07)"}));
}

// A number match wins over the name, so '9' finds OTHER,Oz for ADAMS,Al. An unknown number falls
// back to the name; accents fold, so EMOND finds ÉMOND, but case does not, so ADAMS,Bo misses
// Adams,Bo.
TEST(FindEntrantForPerson, TheFirstEntrantByNumberOrName) {
  TestWorld world;
  world.addEntrant("OTHER,Oz").nationalId = "9";
  world.addEntrant("ADAMS,Al");
  world.addEntrant(cp("ÉMOND,Luc"));
  world.addEntrant("Adams,Bo");
  EXPECT_EQ(FindEntrantForPerson(world.meet, "ADAMS,Al", "9"), 0);
  EXPECT_EQ(FindEntrantForPerson(world.meet, "ADAMS,Al", "8"), 1);
  EXPECT_EQ(FindEntrantForPerson(world.meet, "OTHER,Oz", ""), 0);
  EXPECT_EQ(FindEntrantForPerson(world.meet, "EMOND,Luc", ""), 2);
  EXPECT_EQ(FindEntrantForPerson(world.meet, "ADAMS,Bo", ""), -1);
  // An entrant without a number is not found by an empty number.
  EXPECT_EQ(FindEntrantForPerson(world.meet, "NOBODY,No", ""), -1);
}

// Changing the country rebuilds the rows at once: five with both nations, four US, one Canadian.
// Nothing is marked, so no prompt is raised.
TEST(BuildAutoregList, TheCountryChoiceListsOneNationOrBoth) {
  MatchingWorld world;
  AutoregList list = openAutoregList(world.ctx, world.meet, AutoregMode::List);
  EXPECT_EQ(list.rows.size(), 5u);
  changeAutoregCountry(world.ctx, world.meet, list, CountryChoice::UsOnly);
  ASSERT_EQ(list.rows.size(), 4u);
  EXPECT_TRUE(list.rows.back().person->isUs);
  changeAutoregCountry(world.ctx, world.meet, list, CountryChoice::CanadaOnly);
  ASSERT_EQ(list.rows.size(), 1u);
  EXPECT_EQ(list.rows[0].person->name, cp("DUBÉ,Di"));
  EXPECT_TRUE(world.prompter.prompts().empty());
}

TEST(ClickAutoregRow, ListModeMarksAddOrModAndASecondClickUnmarks) {
  MatchingWorld world;
  AutoregList list = openAutoregList(world.ctx, world.meet, AutoregMode::List);
  EXPECT_FALSE(list.okIsApply);
  // Row 4 has no entrant, so it becomes Add; row 0 is matched, so it becomes Mod, and marking it
  // leaves row 4's mark alone.
  clickAutoregRow(world.ctx, list, 4);
  EXPECT_EQ(list.rows[4].marker, AutoregMarker::Add);
  clickAutoregRow(world.ctx, list, 0);
  EXPECT_EQ(list.rows[0].marker, AutoregMarker::Mod);
  EXPECT_EQ(list.rows[4].marker, AutoregMarker::Add);
  EXPECT_EQ(autoregCell(world.ctx, world.meet, list.rows[0], kColMarker), "Mod");
  clickAutoregRow(world.ctx, list, 0);
  EXPECT_EQ(list.rows[0].marker, AutoregMarker::None);
  // okIsApply and changesPending stay true once rows have been clicked, even after the last mark
  // is removed.
  EXPECT_TRUE(list.okIsApply);
  EXPECT_TRUE(list.changesPending);
  EXPECT_EQ(list.lastClicked, 0);
  EXPECT_TRUE(world.prompter.prompts().empty());

  // Indices outside 0..4 mark nothing, and each one prompts 'Click on entry'.
  clickAutoregRow(world.ctx, list, -1);
  clickAutoregRow(world.ctx, list, 5);
  EXPECT_EQ(world.prompter.texts(), (std::vector<std::string>{"Click on entry", "Click on entry"}));
}

TEST(ClickAutoregRow, OnePersonModeChoosesOnePersonAndWarnsAboutAnotherEntrant) {
  MatchingWorld world;
  // Opened for CLARK,Cy as entrant 2, with the first row of that name selected; nothing is chosen
  // until a click. Only one row holds Get: a new click moves it, and a click on the Get row clears
  // it.
  AutoregList list = openAutoregList(world.ctx, world.meet, AutoregMode::OnePerson, "CLARK,Cy", 2);
  EXPECT_EQ(autoregPrompt(list), RegistryMsg::AutoregPromptOne);
  EXPECT_EQ(list.selected, 2);
  EXPECT_EQ(chosenPerson(list), nullptr);

  clickAutoregRow(world.ctx, list, 0);  // SMITH,Sam is another entrant
  EXPECT_EQ(list.rows[0].marker, AutoregMarker::Get);
  // The warning comes because row 0 matched entrant 0, not entrant 2, which is being edited.
  EXPECT_EQ(world.prompter.texts(),
            std::vector<std::string>{"Warning - Matches existing name or National ID #"});
  clickAutoregRow(world.ctx, list, 3);  // the entrant being edited
  EXPECT_EQ(list.rows[0].marker, AutoregMarker::None);
  EXPECT_EQ(list.rows[3].marker, AutoregMarker::Get);
  EXPECT_EQ(world.prompter.texts().size(), 1u);
  ASSERT_NE(chosenPerson(list), nullptr);
  EXPECT_EQ(chosenPerson(list)->nationalId, "4444444");
  clickAutoregRow(world.ctx, list, 3);
  EXPECT_EQ(chosenPerson(list), nullptr);
  clickAutoregRow(world.ctx, list, 4);  // no entrant: no warning
  EXPECT_EQ(world.prompter.texts().size(), 1u);

  // The list opens on the first name not below the one looked for.
  const std::pair<const char*, int> opens[] = {{"", 0},          {"BAKER", 1}, {"BAKER,Bo", 1},
                                               {"BAKER,Boz", 2}, {"DUBE", 4},  {"ZED", 4}};
  for (const auto& [name, row] : opens) {
    EXPECT_EQ(openAutoregList(world.ctx, world.meet, AutoregMode::OnePerson, name).selected, row)
        << name;
  }
}

// Rows 0 to 3 are matched and each differs from its entrant, so all four become Mod; the unmatched
// Canadian row stays unmarked, and the count is also shown in a prompt.
TEST(MarkAutoregFixes, MarksEveryMatchedRowThatDiffersAndCountsThem) {
  MatchingWorld world;
  AutoregList list = openAutoregList(world.ctx, world.meet, AutoregMode::List);
  EXPECT_EQ(markAutoregFixes(world.ctx, world.meet, list), 4);
  for (int row = 0; row < 4; ++row) EXPECT_EQ(list.rows[row].marker, AutoregMarker::Mod) << row;
  EXPECT_EQ(list.rows[4].marker, AutoregMarker::None);
  EXPECT_TRUE(list.okIsApply);
  EXPECT_EQ(world.prompter.texts(), std::vector<std::string>{"Found 4 changes"});

  // Entrants that agree with their persons need no fix; a row already marked
  // keeps its marker.
  TestWorld agreeing;
  loadPeople(agreeing.ctx, {{PeopleFileKind::UsCurrent,
                             peopleText({"A,Adams,Al,R,1,M,2008", "A,Baker,Bo,R,2,F,2009"})}});
  // ADAMS,Al agrees on number, sex and birth year; BAKER,Bo has no entrant and keeps the Add that
  // its click gave it.
  Entrant& adams = agreeing.addEntrant("ADAMS,Al", 'M');
  adams.nationalId = "1";
  adams.birthYear = 2008;
  AutoregList quiet = openAutoregList(agreeing.ctx, agreeing.meet, AutoregMode::List);
  clickAutoregRow(agreeing.ctx, quiet, 1);
  EXPECT_EQ(markAutoregFixes(agreeing.ctx, agreeing.meet, quiet), 0);
  EXPECT_EQ(quiet.rows[0].marker, AutoregMarker::None);
  EXPECT_EQ(quiet.rows[1].marker, AutoregMarker::Add);
  EXPECT_EQ(agreeing.prompter.texts(), std::vector<std::string>{"Found 0 changes"});
}

TEST(FindNextMarkedRow, WalksTheMarkedRowsAndWrapsOnce) {
  MatchingWorld world;
  AutoregList list = openAutoregList(world.ctx, world.meet, AutoregMode::List);
  // With nothing marked, the walk returns -1 and prompts a hint.
  EXPECT_EQ(findNextMarkedRow(world.ctx, list), -1);
  EXPECT_EQ(world.prompter.texts(),
            std::vector<std::string>{"None flagged. Try 'Mark fixes' button."});
  clickAutoregRow(world.ctx, list, 1);
  clickAutoregRow(world.ctx, list, 3);
  // Resetting the selection starts the walk before row 0, so it meets row 1 first.
  list.selected = -1;
  EXPECT_EQ(findNextMarkedRow(world.ctx, list), 1);
  EXPECT_EQ(findNextMarkedRow(world.ctx, list), 3);
  // After the last marked row the walk wraps back to the first one.
  EXPECT_EQ(findNextMarkedRow(world.ctx, list), 1);
  clickAutoregRow(world.ctx, list, 3);
  clickAutoregRow(world.ctx, list, 1);
  // Once both rows are unmarked the walk gives -1 again, clears the selection and prompts a second
  // hint.
  EXPECT_EQ(findNextMarkedRow(world.ctx, list), -1);
  EXPECT_EQ(list.selected, -1);
  EXPECT_EQ(world.prompter.texts().size(), 2u);
}

// Matching ignores case here, so 'b' reaches BAKER,Bo, unlike FindEntrantForPerson; text past the
// last name selects the last row.
TEST(FindAutoregName, SelectsTheFirstNameNotBelowTheTypedText) {
  MatchingWorld world;
  AutoregList list = openAutoregList(world.ctx, world.meet, AutoregMode::List);
  const std::pair<const char*, int> cases[] = {
      {"", 0},         {"a", 0},     {"b", 1},    {"baker,bo", 1},
      {"baker,bp", 2}, {"clark", 2}, {"dube", 4}, {"zz", 4},
  };
  for (const auto& [typed, row] : cases) {
    // Each call also sets list.selected to the row it returns.
    EXPECT_EQ(findAutoregName(list, cp(typed)), row) << typed;
    EXPECT_EQ(list.selected, row) << typed;
  }
  EXPECT_EQ(findAutoregName(list, cp("dubé")), 4);
}

// Widths and alignment come from autoregColumns. The two FIS columns are hidden on a fresh world's
// meet and shown once its code is NOR, while the entrant number column is shown on the fresh meet.
TEST(AutoregColumns, FisColumnsShowOnFisMeetsOnly) {
  TestWorld world;
  ASSERT_EQ(autoregColumns().size(), static_cast<std::size_t>(kAutoregColumns));
  EXPECT_EQ(autoregColumns()[kColPersonName].width, 140);
  EXPECT_TRUE(autoregColumns()[kColEntrantYear].rightAligned);
  EXPECT_FALSE(autoregColumnShown(world.meet, kColPersonFis));
  EXPECT_FALSE(autoregColumnShown(world.meet, kColEntrantFis));
  EXPECT_TRUE(autoregColumnShown(world.meet, kColEntrantId));
  setMeetCode(world.meet, kCodeNOR);
  EXPECT_TRUE(autoregColumnShown(world.meet, kColPersonFis));
  EXPECT_TRUE(autoregColumnShown(world.meet, kColEntrantFis));
}

}  // namespace
}  // namespace velmora
