/*
 * Checks headingBlockFor, which collects the named officials, course data, extra rows, pace line
 * and signature line shown above an event's report, by report format and language.
 * appendHeadingBlockLines then writes the block into a ReportText. mogulsEvent builds the fixture
 * that the first two tests share, and those tests pass 0 as its event index.
 */
#include "reports/heading_block.h"

#include <gtest/gtest.h>

#include "model/meet.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using testing::cp;
using testing::TestWorld;

// A moguls event with 2 + 2 judges (split), named officials and course data.
Event& mogulsEvent(TestWorld& world) {
  // The tests pass 0 rather than e, so this must be the first event added to the world.
  const int e = addEvent(world.meet, kMoguls);
  Event& event = world.meet.events[e];
  event.judgeCount = 4;
  event.splitJudges = true;
  event.judgeNames[7] = "ROY, Luc";         // Head Judge
  event.judgeNames[10] = cp("CÔTÉ, Anne");  // Chief of Scoring
  // Slots 0 and 2 print as Judge 1 and Judge 3: the number shown is the slot plus one, and with
  // split judges the role depends on the slot. Empty slots 1 and 3 produce no line.
  event.judgeNames[0] = "LAVOIE, Pierre";
  event.judgeNames[2] = "GAGNON, Marc";
  event.judgeNames[12] = "START, Sam";  // starter: not in the block
  // Slots 1 and 3 print as Course length and Course pitch for moguls; in the aerials test other
  // slots carry other labels.
  event.homologation[1] = "235";
  event.homologation[3] = "26";
  // Going by the checks below, the row whose third field is true ends the left column and the
  // other ends the right.
  event.diyRows[0] = {"Temperature", "-12 C", true, 1};
  event.diyRows[1] = {"Wind", "Calm", false, 1};
  event.paceTimeMale = 28.5;
  event.paceTimeFemale = 32.1;
  return event;
}

TEST(HeadingBlock, OfficialsCourseDataRowsPaceAndSignatures) {
  TestWorld world;
  mogulsEvent(world);
  const HeadingBlock english =
      headingBlockFor(world.meet, 0, ReportFormat::RunResults, Language::English);
  EXPECT_EQ(english.officials, (std::vector<std::string>{
                                   "Head Judge: ROY, Luc", cp("Chief of Scoring: CÔTÉ, Anne"),
                                   "Judge 1(T&L): LAVOIE, Pierre", "Judge 3(Air): GAGNON, Marc"}));
  EXPECT_EQ(english.courseData,
            (std::vector<std::string>{"Course length: 235", "Course pitch: 26"}));
  EXPECT_EQ(english.leftColumn().back(), "Temperature: -12 C");
  EXPECT_EQ(english.rightColumn().back(), "Wind: Calm");
  EXPECT_EQ(english.pace, "Pace: Male = 28.50, Female = 32.10");
  EXPECT_EQ(english.signatures,
            "_____________ Head Judge  _____________ Chief of Scoring  _____________ T.D.");
  EXPECT_EQ(english.rows(), 5 + 2);

  const HeadingBlock french =
      headingBlockFor(world.meet, 0, ReportFormat::EventDetailed, Language::French);
  EXPECT_EQ(french.officials[0], "Juge en Chef: ROY, Luc");
  EXPECT_EQ(french.officials[2], "Juge 1(Tech): LAVOIE, Pierre");
  EXPECT_EQ(french.pace, "Temps de base: Homme = 28.50, Femme = 32.10");
  // The French signature line ends with D.T. where the English one ends with T.D.
  EXPECT_EQ(french.signatures.substr(french.signatures.size() - 4), "D.T.");
}

TEST(HeadingBlock, WhichFormatsShowWhat) {
  TestWorld world;
  Event& event = mogulsEvent(world);
  struct Row {
    const char* name;
    ReportFormat format;
    bool officials;
    bool pace;
  } const rows[] = {
      {"1A", ReportFormat::Entrants, true, true},
      {"1B", ReportFormat::ScoringSheets, false, false},
      {"2", ReportFormat::RunResults, true, true},
      {"3A", ReportFormat::EventDetailed, true, true},
      {"3B", ReportFormat::EventSummary, false, true},
      {"4A", ReportFormat::MultiFinals, false, true},
      {"labels", ReportFormat::Labels, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const HeadingBlock block = headingBlockFor(world.meet, 0, row.format, Language::English);
    EXPECT_EQ(!block.officials.empty(), row.officials);
    // The signature line appears exactly when officials do.
    EXPECT_EQ(!block.signatures.empty(), row.officials);
    EXPECT_EQ(!block.pace.empty(), row.pace);
  }
  // Pace times both at the default 5 print no pace line.
  event.paceTimeMale = event.paceTimeFemale = 5.0;
  // EventSummary shows no officials, so once the pace line is gone the block has no rows left.
  EXPECT_EQ(headingBlockFor(world.meet, 0, ReportFormat::EventSummary, Language::English).rows(),
            0);
  // Only one event exists, so index 3 gives an empty block rather than a failure.
  EXPECT_TRUE(headingBlockFor(world.meet, 3, ReportFormat::RunResults, Language::English).empty());
}

TEST(HeadingBlock, AerialRolesAndCourseLabelsAndTheFileCopy) {
  TestWorld world;
  const int e = addEvent(world.meet, kAerials);
  Event& event = world.meet.events[e];
  event.judgeCount = 5;
  event.splitJudges = true;  // 3 air and form + 2 landing
  event.judgeNames[2] = "A, Three";
  event.judgeNames[3] = "B, Four";
  event.homologation[0] = "K 60";
  event.homologation[5] = "4.2";
  event.homologation[8] = "Site B";
  const HeadingBlock block =
      headingBlockFor(world.meet, e, ReportFormat::Entrants, Language::English);
  // Slot 2 is the last of the three air-and-form judges and slot 3 the first landing judge; the
  // unnamed slots are left out.
  EXPECT_EQ(block.officials,
            (std::vector<std::string>{"Judge 3(T&A): A, Three", "Judge 4(Land): B, Four"}));
  // Slot 8 prints its value alone, without a label.
  EXPECT_EQ(block.courseData,
            (std::vector<std::string>{"Homologation: K 60", "Table length: 4.2", "Site B"}));
  ReportText text;
  appendHeadingBlockLines(text, block);
  // The file copy lists officials then course data, one entry per line, with no signature line.
  EXPECT_EQ(text.lines(),
            (std::vector<std::string>{"Judge 3(T&A): A, Three", "Judge 4(Land): B, Four",
                                      "Homologation: K 60", "Table length: 4.2", "Site B"}));
}

}  // namespace
}  // namespace velmora
