// velmora-cli export, end to end: the meet file as it is saved, read again by
// the program, gives the golden documents.

#include <gtest/gtest.h>

#include <filesystem>

#include "document/meet_file.h"
#include "results_meet.h"
#include "support/cli_runner.h"
#include "support/temp_folder.h"
#include "support/zip_entries.h"

namespace velmora {
namespace {

using testing::runCli;
using testing::TempFolder;
using testing::TestWorld;

// Builds the results meet and applies the optional change before saving, so the CLI reads the
// changed meet from disk. folder is declared before path, which is built from it.
struct SavedMeet {
  explicit SavedMeet(const std::function<void(Meet&)>& change = {}) {
    testing::buildResultsMeet(world);
    if (change) change(world.meet);
    EXPECT_TRUE(saveMeetFile(world.ctx, world.meet, path));
  }
  TestWorld world;
  TempFolder folder{"export-cli"};
  std::string path = folder.file("laurentides.vlm");
};

// The entry names in archive order.
std::vector<std::string> entryNames(const std::string& archive) {
  std::vector<std::string> names;
  for (const auto& entry : testing::readZipEntries(archive)) names.push_back(entry.name);
  return names;
}

// The archive is named after the first identifier, SFU1001. It holds the five documents and then
// the meet file, whose name starts with "laurentides ". Standard output is just the archive path
// and a newline.
TEST(CliExport, WritesTheArchiveNamedAfterTheFirstIdentifierAndPrintsItsPath) {
  SavedMeet meet;
  const std::string out = meet.folder.file("outbox");
  std::filesystem::create_directory(out);
  const auto run = runCli({"export", meet.path, "--out", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string archive = out + "/SFU1001.zip";
  EXPECT_EQ(run.out, archive + "\n");
  const auto entries = testing::readZipEntries(archive);
  ASSERT_EQ(entries.size(), 6u);
  EXPECT_EQ(entries[0].name, "SFU1001_F_MO.xml");
  EXPECT_EQ(entries[0].bytes, testing::readFileBytes(testing::goldenPath("SFU1001_F_MO.xml")));
  EXPECT_EQ(entries[4].bytes, testing::readFileBytes(testing::goldenPath("SFU2002_M_AE.xml")));
  EXPECT_EQ(entries[5].name.rfind("laurentides ", 0), 0u);
}

// "--events m" keeps the two moguls documents, and the meet file makes the third entry.
// "--fis-only" adds "_for_FIS" to the name and sends the warning to standard error.
// "--duplicate-outside" leaves a loose copy beside the archive.
TEST(CliExport, ChosenEventsFisOnlyAndLooseCopies) {
  SavedMeet meet;
  const auto run = runCli({"export", meet.path, "--out", meet.folder.path().string(), "--events",
                           "m", "--fis-only", "--duplicate-outside"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string archive = meet.folder.file("SFU1001_for_FIS.zip");
  EXPECT_EQ(run.out, archive + "\n");
  EXPECT_NE(run.err.find("message: Warning. Suppressing printing/transmitting non-FIS skiers."),
            std::string::npos);
  const auto names = entryNames(archive);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0], "SFU1001_F_MO.xml");
  EXPECT_EQ(names[1], "SFU1002_M_MO.xml");
  EXPECT_TRUE(std::filesystem::exists(meet.folder.file("SFU1002_M_MO.xml")));
}

// An identifier starting with a digit gives exit code 1, the check's message on standard error and
// no archive.
TEST(CliExport, AWrongIdentifierEndsTheExportWithoutAnArchive) {
  SavedMeet meet([](Meet& m) { m.events[testing::kAerialsFinal].eventIdMale = "1234A"; });
  const auto run = runCli({"export", meet.path, "--out", meet.folder.path().string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("message: First USSA character must be alphabetic '1' (Male )"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(meet.folder.file("SFU1001.zip")));
}

TEST(CliExport, WrongArgumentsFail) {
  SavedMeet meet;
  const std::string out = meet.folder.path().string();
  // A wrong command line is a usage error; an event the meet lacks is refused input.
  EXPECT_EQ(runCli({"export", meet.path}).exitCode, 2);
  EXPECT_EQ(runCli({"export", meet.path, "--out", out, "--events", "Z"}).exitCode, 1);
  EXPECT_EQ(runCli({"export", meet.path, "--out", out, "--bogus"}).exitCode, 2);
  // A meet file that does not exist is refused input, exit code 1.
  EXPECT_EQ(runCli({"export", meet.folder.file("missing.vlm"), "--out", out}).exitCode, 1);
}

}  // namespace
}  // namespace velmora
