// velmora-cli import-csv and merge, end to end.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "document/meet_file.h"
#include "support/cli_runner.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using ::testing::HasSubstr;
using velmora::testing::fixturePath;
using velmora::testing::runCli;
using velmora::testing::TempFolder;
using velmora::testing::TestWorld;
using velmora::testing::writeFileBytes;

// Moguls (women U1001, men U1002) and Aerials, nobody entered yet.
const std::string kEmptyMeet =
    "[param]\r\nVersion=202102\r\nTitle=Spring Cup\r\nEventName=M~A~\r\n[EventM]\r\n"
    "UserEvent=M\r\nEventTitle=Moguls\r\nEventIdF=U1001\r\nEventIdM=U1002\r\n[EventA]\r\n"
    "UserEvent=A\r\nEventTitle=Aerials\r\n";

struct Loaded {
  // Members are built before the constructor body runs, so world exists when loadMeetFile fills
  // it. The load result then replaces ok's false default.
  explicit Loaded(const std::string& path) { ok = loadMeetFile(world.ctx, path, world.meet); }
  TestWorld world;
  bool ok = false;
};

// U1002 in the sheet's file name matches the men's Moguls event id in kEmptyMeet. Every row
// therefore becomes a man entered in event 0 and not in Aerials.
TEST(CliImportCsv, TheFileTitleNamesTheEventAndSexOfTheRows) {
  TempFolder folder("import-csv");
  const std::string meet = folder.file("spring.vlm");
  const std::string sheet = folder.file("U1002_entries.csv");
  const std::string out = folder.file("out.vlm");
  writeFileBytes(meet, kEmptyMeet);
  // Rows end in CRLF. The quoted "Roe, Jr" keeps its comma inside one field, and the test expects
  // the name ROE,Jr,Rick.
  writeFileBytes(sheet,
                 "Last Name,First Name,Club,YOB,Bib\r\nDoe,John,Sutton,2005,4\r\n"
                 "\"Roe, Jr\",Rick,Orford,2006,5\r\n");
  const auto run = runCli({"import-csv", meet, sheet, "--out", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "imported: 2\n");
  EXPECT_THAT(run.err, HasSubstr("message: 2 competitors merged into Velmora."));
  Loaded loaded(out);
  ASSERT_TRUE(loaded.ok);
  const Meet& m = loaded.world.meet;
  ASSERT_EQ(m.entrantCount(), 2);
  EXPECT_EQ(m.entrant(0).name, "DOE,John");
  EXPECT_EQ(m.entrant(0).sex, 'M');
  EXPECT_TRUE(m.entrant(0).entered[0]);
  EXPECT_FALSE(m.entrant(0).entered[1]);
  EXPECT_EQ(m.entrant(1).name, "ROE,Jr,Rick");
  EXPECT_EQ(m.entrant(1).bib, 5);
}

TEST(CliImportCsv, DefaultsFromTheCommandLine) {
  TempFolder folder("import-csv");
  const std::string meet = folder.file("spring.vlm");
  const std::string sheet = folder.file("list.csv");
  const std::string out = folder.file("out.vlm");
  writeFileBytes(meet, kEmptyMeet);
  // The file name list.csv carries no event id, so sex and event come only from the defaults.
  // Lowercase a still selects Aerials, the second event.
  writeFileBytes(sheet, "Name,Club,Bib\nDoe,Sutton,4\n");
  const auto run = runCli(
      {"import-csv", meet, sheet, "--default-sex", "F", "--default-event", "a", "--out", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  Loaded loaded(out);
  ASSERT_EQ(loaded.world.meet.entrantCount(), 1);
  EXPECT_EQ(loaded.world.meet.entrant(0).sex, 'F');
  EXPECT_TRUE(loaded.world.meet.entrant(0).entered[1]);
}

TEST(CliImportCsv, WritesNothingWhenItCannotImport) {
  TempFolder folder("import-csv");
  const std::string meet = folder.file("spring.vlm");
  const std::string sheet = folder.file("list.csv");
  const std::string out = folder.file("out.vlm");
  writeFileBytes(meet, kEmptyMeet);
  // No line of this sheet is a header, which the first row expects to be refused.
  writeFileBytes(sheet, "just a title\nno header here\n");
  struct Row {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    std::string err;
  };
  // Refusals exit with status 1 and a message, while bad or missing options exit with status 2.
  // The merge_home fixture already has entrants, and the test expects import to refuse it.
  const Row rows[] = {
      {"no header", {"import-csv", meet, sheet, "--out", out}, 1, "message: No header in file."},
      {"a meet with entrants",
       {"import-csv", fixturePath("merge_home.vlm"), sheet, "--out", out},
       1,
       "message: Cannot import with existing people."},
      {"no such event",
       {"import-csv", meet, sheet, "--default-event", "Q", "--out", out},
       1,
       "no event Q in this meet"},
      {"no such sheet",
       {"import-csv", meet, folder.file("none.csv"), "--out", out},
       1,
       "cannot read"},
      {"bad sex",
       {"import-csv", meet, sheet, "--default-sex", "X", "--out", out},
       2,
       "--default-sex takes F or M"},
      {"no --out", {"import-csv", meet, sheet}, 2, "--out is required"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto run = runCli(row.args);
    EXPECT_EQ(run.exitCode, row.exitCode);
    EXPECT_THAT(run.err, HasSubstr(row.err));
    // No case may create the output file, whatever its status.
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

TEST(CliMerge, MergesTheMappedEvents) {
  TempFolder folder("merge");
  const std::string out = folder.file("merged.vlm");
  // m=M sends the other meet's m event into this meet's M. S=new appends S as a third event, which
  // takes the title Ballet.
  const auto run = runCli({"merge", fixturePath("merge_home.vlm"), fixturePath("merge_other.vlm"),
                           "--map", "m=M,S=new", "--out", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "entrants: 4\nevents: 3\n");
  Loaded loaded(out);
  ASSERT_TRUE(loaded.ok);
  const Meet& m = loaded.world.meet;
  ASSERT_EQ(m.entrantCount(), 4);
  EXPECT_EQ(m.entrant(0).totalCost, 65);
  EXPECT_TRUE(m.entrant(0).entered[2]);
  EXPECT_FALSE(m.entrant(0).entered[1]);
  EXPECT_EQ(m.entrant(2).bib, 301);
  EXPECT_EQ(m.entrant(3).bib, 302);
  EXPECT_EQ(m.events[2].title, "Ballet");
}

// Names only: no registrations or scores, so the events are never asked for.
TEST(CliMerge, CategoriesChooseWhatIsTaken) {
  TempFolder folder("merge");
  const std::string out = folder.file("merged.vlm");
  // The S=new map adds no event here (events: 2). The merged third entrant has bib 0 and no
  // entries.
  const auto run = runCli({"merge", fixturePath("merge_home.vlm"), fixturePath("merge_other.vlm"),
                           "--map", "S=new", "--categories", "names", "--out", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "entrants: 4\nevents: 2\n");
  Loaded loaded(out);
  const Meet& m = loaded.world.meet;
  ASSERT_EQ(m.entrantCount(), 4);
  EXPECT_EQ(m.entrant(0).location, "Sutton");
  EXPECT_EQ(m.entrant(2).bib, 0);
  EXPECT_EQ(m.entrant(2).entered, (std::array<bool, kMaxEvents>{}));
}

TEST(CliMerge, RefusesAMapItCannotFollow) {
  TempFolder folder("merge");
  const std::string out = folder.file("merged.vlm");
  const std::string home = fixturePath("merge_home.vlm");
  const std::string other = fixturePath("merge_other.vlm");
  struct Row {
    const char* name;
    std::string map;
    std::vector<std::string> extra;
    int exitCode;
    std::string err;
  };
  // Mismatched event kinds and unknown codes on either side exit with status 1. A map with no
  // target, a code given twice (M and m count as the same), or an unknown category exits with
  // status 2.
  const Row rows[] = {
      {"a Moguls event into Aerials", "M=A", {}, 1, "event M cannot go to A"},
      {"an event the other meet lacks", "X=new", {}, 1, "no event X in the merged meet"},
      {"a target this meet lacks", "M=Z", {}, 1, "no event Z in this meet"},
      {"no target", "M", {}, 2, "--map takes CODE=TARGET"},
      {"a code twice", "M=M,m=new", {}, 2, "--map takes CODE=TARGET"},
      {"unknown category", "M=M", {"--categories", "names,hats"}, 2, "--categories takes"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> args{"merge", home, other, "--map", row.map, "--out", out};
    args.insert(args.end(), row.extra.begin(), row.extra.end());
    const auto run = runCli(args);
    EXPECT_EQ(run.exitCode, row.exitCode);
    EXPECT_THAT(run.err, HasSubstr(row.err));
    EXPECT_FALSE(std::filesystem::exists(out));
  }
  // Leaving out --map entirely is a usage error.
  EXPECT_EQ(runCli({"merge", home, other, "--out", out}).exitCode, 2);
}

}  // namespace
}  // namespace velmora
