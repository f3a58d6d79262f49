/*
 * Checks how the TD report is made from an RTF template: each <...> marker is replaced by a value
 * taken from the meet, every other byte is copied unchanged, and makeTdReport reads the template,
 * fills it and writes the result. fillMeet builds the one meet all tests use. tdMarkerValue
 * answers for a single marker and fillTdTemplate for a whole text. The filled sample template must
 * equal td-report.rtf byte for byte. The TdReportFiles fixture gives each file test its own
 * temporary folder, and the overwrite prompt and error messages are read back from the test
 * prompter.
 */
#include "reports/td_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/meet.h"
#include "model/meet_codes.h"
#include "report_test_support.h"
#include "reports/print_settings.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using testing::cp;
using testing::readFileBytes;
using testing::reportDataPath;
using testing::sourcePath;
using testing::TestWorld;

// Both the whole-template test and the file tests fill this resource, so a change to it needs a
// matching change to td-report.rtf.
std::string sampleTemplatePath() {
  return sourcePath("resources/" + std::string(kTdTemplateName));
}

// Three events (aerials, two moguls), officials spread over them, course
// data, and four entrants; the meet title holds RTF's special characters.
void fillMeet(Meet& meet, TestWorld& world) {
  setMeetCode(meet, kCodeCAN);
  // The braces and backslash must come out escaped in the Meet-Name marker, and the accented
  // letters as RTF hex escapes.
  meet.title = cp("Coupe {Laurentides} \\ Été");
  meet.location = cp("Mont-Saint-Sauveur, Québec");
  // Markers number the events from 1 in the order they are added: Ev-1 is this aerials event, Ev-2
  // and Ev-3 are the two moguls events.
  const int a = addEvent(meet, RuleSet::Aerials);
  const int m = addEvent(meet, RuleSet::Moguls);
  const int m2 = addEvent(meet, RuleSet::Moguls);
  Event& aerials = meet.events[a];
  aerials.title = cp("Sauts — Qualification");
  // Dates read as month, day, year. Meet-Start is expected as Jan 15, 2021, the moguls date that
  // is the earliest of the three, not the date of the first event.
  aerials.dates = {1, 16, 2021};
  aerials.eventIdFemale = "A1234";
  aerials.eventIdMale = "A1235";
  // Course values go in slot order; Stat-A-TablePit reads the seventh, so it is expected as 27
  // tagged (A).
  const char* const course[] = {"K 60", "62", "38", "11", "37", "3.5", "27"};
  for (int k = 0; k < 7; ++k) aerials.homologation[k] = course[k];
  aerials.judgeNames[7] = "ROY, Luc";
  aerials.judgeNames[9] = cp("CÔTÉ, Hélène");
  Event& moguls = meet.events[m];
  moguls.title = "Bosses";
  moguls.dates = {1, 15, 2021};
  // Stat-M-Len joins the length of each moguls event with its tag, giving 235 (M), 240 (M2);
  // Stat-m:Wid shows only this event's 18, since the second moguls sets no width.
  moguls.homologation[1] = "235";
  moguls.homologation[2] = "18";
  moguls.homologation[3] = "26";
  moguls.judgeNames[7] = "LAVOIE, Anne";  // the first event's Head Judge comes first
  moguls.judgeNames[8] = "GAGNON, Marc";
  Event& moguls2 = meet.events[m2];
  moguls2.title = "Bosses";
  moguls2.dates = {1, 17, 2021};
  moguls2.homologation[1] = "240";

  // The entered flags are indexed by event: Ev-2 has two women and one man entered, and Ev-3 only
  // men, which the Ev-2-Comp-M and Ev-3 Comp-F rows expect.
  world.addEntrant("TREMBLAY, Emilie", 'F', 11).entered = {true, true};
  world.addEntrant("O'NEIL, Sarah", 'F', 12).entered = {false, true};
  world.addEntrant("GAGNON, Marc", 'M', 13).entered = {false, true, true};
  world.addEntrant("ROY, Jean", 'M', 14).entered = {false, false, true};
}

TEST(TdReport, TheSampleTemplateFilledFromAMeetMatchesItsExpectedFile) {
  TestWorld world;
  fillMeet(world.meet, world);
  const std::string source = readFileBytes(sampleTemplatePath());
  // Written from the marker rules for this meet and checked by eye; every
  // marker of the template is replaced.
  EXPECT_EQ(fillTdTemplate(world.meet, source, Language::English),
            readFileBytes(reportDataPath("td-report.rtf")));
}

// In each row, std::nullopt means the text is no marker at all, and an empty string means a known
// marker with nothing to show. Marker parts may be joined by '-', '.', ' ' or ':', and a
// discipline letter may be lower case, but the leading word must match exactly, as the meet-Name
// row shows. An event number past the meet gives an empty value, while Ev-0 is no marker.
TEST(TdReport, MarkerValues) {
  TestWorld world;
  fillMeet(world.meet, world);
  struct Row {
    const char* marker;
    std::optional<std::string> english;
    std::optional<std::string> french;
  } const rows[] = {
      {"Meet-Name", "Coupe \\{Laurentides\\} \\\\ \\'c9t\\'e9", {}},
      {"Meet-Start", "Jan 15, 2021 ", "15 jan 2021 "},
      {"Meet-Date", std::nullopt, {}},
      {"Off-HJ", "ROY, Luc", {}},
      {"Off-CS", "", {}},
      {"Off-XX", std::nullopt, {}},
      {"Ev-1-Date", "Jan 16, 2021 ", "16 jan 2021 "},
      {"Ev-1.Name", "Sauts \\'97 Qualification[A]", {}},
      {"Ev-1-ID", "A1234", {}},
      {"Ev-1-ID-F", "A1234", {}},
      {"Ev-1-ID-M", "A1235", {}},
      {"Ev-2-Comp", "2", {}},
      {"Ev-2-Comp-M", "1", {}},
      {"Ev-3 Comp-F", "0", {}},
      {"Ev-9-Comp-M", "", {}},
      {"Ev-0-Name", std::nullopt, {}},
      {"Ev-1-Title", std::nullopt, {}},
      {"Ev-1", std::nullopt, {}},
      {"Stat-M-Len", "235 (M), 240 (M2)", {}},
      {"Stat-m:Wid", "18 (M)", {}},
      {"Stat-M-Wall", "", {}},
      {"Stat-H-Len", "", {}},
      {"Stat-A-TablePit", "27 (A)", {}},
      {"Stat-A-Len", std::nullopt, {}},
      {"Stat-X-Len", std::nullopt, {}},
      {"Stat-M", std::nullopt, {}},
      {"meet-Name", std::nullopt, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.marker);
    EXPECT_EQ(tdMarkerValue(world.meet, row.marker, Language::English), row.english);
    // The French value is checked only where a row gives one; dates then read day, short month,
    // year.
    if (row.french) {
      EXPECT_EQ(tdMarkerValue(world.meet, row.marker, Language::French), row.french);
    }
  }
}

// A marker runs from a '<' to the next '>'. An unknown name, a second '<' inside, or RTF
// formatting inside leaves the text in place and adds '?' before the '>' so it shows in the
// report. Text after a '<' that never closes is dropped. The first row gives an explicit length so
// its NUL and high bytes stay in the string.
TEST(TdReport, BytesOutsideMarkersAreCopiedAsTheyAre) {
  TestWorld world;
  fillMeet(world.meet, world);
  struct Row {
    const char* name;
    std::string source;
    std::string filled;
  } const rows[] = {
      {"no markers", std::string("{\\rtf1\\ansi \\'e9\r\n\0\xff}", 17),
       std::string("{\\rtf1\\ansi \\'e9\r\n\0\xff}", 17)},
      {"an unknown marker stays visible", "a <Nothing-Here> b", "a <Nothing-Here?> b"},
      {"a '<' inside a marker is part of it", "x<a<Meet-Type>y", "x<a<Meet-Type?>y"},
      {"a marker split by formatting stays visible", "<Meet-{\\b Type}>", "<Meet-{\\b Type}?>"},
      {"a lone '>' is text", "a > b <Meet-Type>", "a > b CAN"},
      {"an unterminated marker is dropped", "end <Meet-Type", "end "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(fillTdTemplate(world.meet, row.source, Language::English), row.filled);
  }
  // rtfEscape puts a backslash before each backslash and brace, and writes a tab, the DEL byte and
  // bytes above 127 as \' followed by two lowercase hex digits.
  EXPECT_EQ(rtfEscape(std::string("a\\b{c}\t\x7f\xe9", 9)), "a\\\\b\\{c\\}\\'09\\'7f\\'e9");
}

class TdReportFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel test processes from sharing a folder.
    folder_ =
        std::filesystem::path(::testing::TempDir()) / ("velmora-td-" + std::to_string(::getpid()));
    // Clears anything an earlier run with the same id left behind before the folder is made again.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    fillMeet(world_.meet, world_);
    out_ = (folder_ / "td.rtf").string();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  TestWorld world_;
  std::filesystem::path folder_;
  std::string out_;
};

// The first call finds no report and writes without asking. Once the file exists, the prompter is
// asked with Cancel preselected, so the call returns false and the hand-written text stays.
// Queuing Ok lets the third call overwrite the file.
TEST_F(TdReportFiles, AWrittenReportIsReplacedOnlyOnOk) {
  ASSERT_TRUE(makeTdReport(world_.ctx, world_.meet, sampleTemplatePath(), out_));
  EXPECT_EQ(readFileBytes(out_), readFileBytes(reportDataPath("td-report.rtf")));
  EXPECT_TRUE(world_.prompter.prompts().empty());

  std::ofstream(out_, std::ios::binary) << "completed by hand";
  // Enter (the preselected answer) keeps the written report.
  EXPECT_FALSE(makeTdReport(world_.ctx, world_.meet, sampleTemplatePath(), out_));
  EXPECT_EQ(readFileBytes(out_), "completed by hand");
  ASSERT_EQ(world_.prompter.prompts().size(), 1u);
  const Prompt& prompt = world_.prompter.prompts()[0];
  EXPECT_EQ(prompt.text,
            "File exists. If you record over a written TD report, you'll lose the report. OK?");
  EXPECT_EQ(prompt.buttons, Buttons::OkCancel);
  EXPECT_EQ(prompt.preselected, Answer::Cancel);

  world_.prompter.queue(Answer::Ok);
  // makeTdReport takes the language from the PrintSettings part of the context, so switching it
  // here gives French dates in the written file.
  world_.ctx.part<PrintSettings>().language = Language::French;
  EXPECT_TRUE(makeTdReport(world_.ctx, world_.meet, sampleTemplatePath(), out_));
  EXPECT_THAT(readFileBytes(out_), ::testing::HasSubstr("First day:} 15 jan 2021 \\par"));
}

// A missing template returns false before any output is created, and an output in a folder that
// does not exist also returns false. Each failure shows one message naming its path, in the order
// of the calls.
TEST_F(TdReportFiles, MissingTemplateOrUnwritableOutputIsSaid) {
  const std::string missing = (folder_ / "none.rtf").string();
  EXPECT_FALSE(makeTdReport(world_.ctx, world_.meet, missing, out_));
  EXPECT_FALSE(std::filesystem::exists(out_));
  const std::string nowhere = (folder_ / "no-folder" / "td.rtf").string();
  EXPECT_FALSE(makeTdReport(world_.ctx, world_.meet, sampleTemplatePath(), nowhere));
  EXPECT_EQ(world_.prompter.texts(),
            (std::vector<std::string>{"Cannot open paramater file " + missing,
                                      "Cannot open output file " + nowhere}));
  // tdTemplatePath joins the given folder and the fixed template file name.
  EXPECT_EQ(tdTemplatePath("/opt/velmora"), "/opt/velmora/TD Report Template.RTF");
}

}  // namespace
}  // namespace velmora
