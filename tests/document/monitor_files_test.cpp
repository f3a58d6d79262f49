/*
 * Tests the files handed to a results display. monitorNamesText renders the skiers of the current
 * event and run, and writeMonitorFiles writes that text to VmNames.txt in the home folder and then
 * writes VmFlags.txt with the count. Through DocumentManager::markModified these writes follow
 * each change. While a flag file is still present, the names file is not rewritten. Further cases
 * cover when nothing is wanted and when the names cannot be written.
 */
#include "document/monitor_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "document/document.h"
#include "document/fake_dialogs.h"
#include "model/meet.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::cp;
using velmora::testing::FakeDialogs;
using velmora::testing::FileSizeLimit;
using velmora::testing::readFileBytes;
using velmora::testing::TempFolder;
using velmora::testing::TestWorld;
using velmora::testing::writeFileBytes;

namespace fs = std::filesystem;

// One moguls event, current, run 2 selected, and a field of skiers that the
// display shows or leaves out.
void fillMeet(TestWorld& world) {
  Meet& meet = world.meet;
  addEvent(meet, RuleSet::Moguls);
  selectEvent(meet, 0);
  meet.selection.run = 1;

  Entrant& anne = world.addEntrant(cp("Dupont, Anne"), 'F', 12);
  anne.entered[0] = true;
  runScore(world.ctx, anne, 0, 1).runPoints = 23.5;
  anne.eventScore[0] = 24.256;
  Entrant& luc = world.addEntrant(cp("Roy, Luc"), 'M', 7);
  // Luc is not entered, but his group makes him listed, with -1.00 for the missing run and 0.00 as
  // the score.
  luc.group = "m2";  // not registered, but a result of 0
  // Listed only if bib, entry and no-show allow: the skier without a bib, the no-show and Éloi,
  // who is not entered, are all left out of kNames.
  Entrant& noBib = world.addEntrant(cp("Zéro, Bib"), 'F', 0);
  noBib.entered[0] = true;
  Entrant& absent = world.addEntrant(cp("Absent, Paul"), 'M', 9);
  absent.entered[0] = true;
  absent.noShow[0] = true;
  Entrant& elsewhere = world.addEntrant(cp("Gagné, Éloi"), 'M', 15);
  elsewhere.eventScore[0] = -1;
  Entrant& marie = world.addEntrant(cp("Bélanger, Marie"), 'F', 3);
  marie.group = "F_long group";
  marie.entered[0] = true;
  marie.eventScore[0] = -3;  // disqualified
}

// Seven lines per skier. They are a 0, the bib, the name, the group cut or padded to two
// upper-case characters, the selected run's points with two decimals (-1.00 when there is no run),
// the event score rounded to two decimals (24.256 gives 24.26), and a blank line.
const char* const kNames =
    "0\r\n12\r\nDupont, Anne\r\nF \r\n23.50\r\n24.26\r\n\r\n"
    "0\r\n7\r\nRoy, Luc\r\nM2\r\n-1.00\r\n0.00\r\n\r\n"
    "0\r\n3\r\nB\xE9langer, Marie\r\nF_\r\n-1.00\r\n-3.00\r\n\r\n";

TEST(MonitorFiles, SkiersOfTheCurrentEventAndRunInSevenLinesEach) {
  TestWorld world;
  fillMeet(world);
  int count = 0;
  EXPECT_EQ(monitorNamesText(world.meet, count), kNames);
  // Anne, Luc and Marie: the three listed skiers.
  EXPECT_EQ(count, 3);
}

TEST(MonitorFiles, AtFisMeetsTheCodeIsTheLocation) {
  TestWorld world;
  fillMeet(world);
  // At FIS meets the group line carries the location's first two characters in upper case. A
  // one-letter location is padded with a space, and an empty one becomes two spaces.
  world.meet.meetType = MeetType::Fis;
  world.meet.entrant(0).location = cp("québec");
  world.meet.entrant(1).location = "c";
  world.meet.entrant(5).location = "";
  int count = 0;
  const std::string text = monitorNamesText(world.meet, count);
  EXPECT_THAT(text, ::testing::HasSubstr("Dupont, Anne\r\nQU\r\n"));
  EXPECT_THAT(text, ::testing::HasSubstr("Roy, Luc\r\nC \r\n"));
  EXPECT_THAT(text, ::testing::HasSubstr("langer, Marie\r\n  \r\n"));
}

// The display program deletes the flag file once it has read the names;
// until then the names file is left as it is.
TEST(MonitorFiles, TheFlagFileHandshake) {
  TestWorld world;
  TempFolder home;
  world.ctx.settings.homeDir = home.path();
  FakeDialogs dialogs;
  DocumentManager docs(world.ctx, dialogs);
  ASSERT_TRUE(docs.newDocument());
  fillMeet(world);
  docs.document()->meet = std::move(world.meet);
  const std::string names = home.file("VmNames.txt");
  const std::string flag = home.file("VmFlags.txt");

  // A flag file left over means the display has not read the last names, so nothing is written.
  writeFileBytes(flag, "left by the display");
  docs.markModified(true);
  EXPECT_FALSE(fs::exists(names));

  fs::remove(flag);
  docs.markModified(true);
  EXPECT_EQ(readFileBytes(names), kNames);
  EXPECT_EQ(readFileBytes(flag), "count=\r\n3\r\n");

  // Removing Anne's bib would drop her from the list, but the flag from the previous write is
  // still there.
  docs.document()->meet.entrant(0).bib = 0;
  docs.markModified(true);  // the display has not taken these names yet
  EXPECT_EQ(readFileBytes(names), kNames);

  fs::remove(flag);
  docs.markModified(true);
  EXPECT_EQ(readFileBytes(flag), "count=\r\n2\r\n");
  EXPECT_TRUE(world.prompter.prompts().empty());
  // Four markModified calls give four counted changes.
  EXPECT_EQ(docs.document()->changeCount, 4) << "monitoring does not disturb the counting";
}

TEST(MonitorFiles, NothingIsWrittenWithoutMonitoringSkiersOrASelection) {
  struct Case {
    const char* name;
    void (*spoil)(Meet& meet, bool& monitoring);
  };
  // Each case spoils one precondition of an otherwise valid meet; every one must give NotWanted
  // and leave the home folder empty.
  const Case cases[] = {
      {"monitoring off", [](Meet&, bool& monitoring) { monitoring = false; }},
      {"no entrants", [](Meet& meet, bool&) { meet.entrants.clear(); }},
      {"no event", [](Meet& meet, bool&) { meet.eventCount = 0; }},
      {"no current event", [](Meet& meet, bool&) { meet.selection.event = -1; }},
      {"no current run", [](Meet& meet, bool&) { meet.selection.run = -1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    TempFolder home;
    world.ctx.settings.homeDir = home.path();
    fillMeet(world);
    bool monitoring = true;
    c.spoil(world.meet, monitoring);
    EXPECT_EQ(writeMonitorFiles(world.ctx, world.meet, monitoring), MonitorUpdate::NotWanted);
    EXPECT_TRUE(fs::is_empty(home.path()));
  }
}

TEST(MonitorFiles, ANamesFileThatCannotBeWrittenGetsNoFlagFile) {
  TestWorld world;
  TempFolder home;
  world.ctx.settings.homeDir = home.path();
  fillMeet(world);
  MonitorUpdate update = MonitorUpdate::Written;
  {
    // The size limit lasts only for this block and cuts the names write short; a failed names
    // write stops the flag file from being written.
    FileSizeLimit limit(40);  // the names stop half-way
    update = writeMonitorFiles(world.ctx, world.meet, true);
  }
  EXPECT_EQ(update, MonitorUpdate::NamesFailed);
  EXPECT_FALSE(fs::exists(home.file("VmFlags.txt")));

  fs::remove(home.file("VmNames.txt"));
  // A directory in the names file's place makes even creating the file fail.
  fs::create_directory(home.file("VmNames.txt"));  // cannot be created at all
  EXPECT_EQ(writeMonitorFiles(world.ctx, world.meet, true), MonitorUpdate::NamesFailed);
  EXPECT_FALSE(fs::exists(home.file("VmFlags.txt")));
  EXPECT_TRUE(world.prompter.prompts().empty());
}

}  // namespace
}  // namespace velmora
