/*
 * Tests ZipArchive, which builds a zip from texts and files and writes it only on writeAndClose.
 * Also tests archiveFileCopy, which copies a meet file into an archive, names each entry after the
 * file's modification time, and adds a version only when its bytes are new; its failures appear as
 * one Error prompt naming the archive and the stage that failed. unprotectedArchivePath moves an
 * archive out of system and program folders into the data folder, or into the home folder when no
 * data folder is set. Archives are read back with readZipEntries and, once, checked by the unzip
 * program.
 */
#include "core/zip_archive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/archive_service.h"
#include "core/clock.h"
#include "support/cli_runner.h"
#include "support/temp_folder.h"
#include "support/test_world.h"
#include "support/zip_entries.h"

namespace velmora {
namespace {

using velmora::testing::readFileBytes;
using velmora::testing::readZipEntries;
using velmora::testing::runProgram;
using velmora::testing::setModificationTime;
using velmora::testing::TempFolder;
using velmora::testing::TestWorld;
using velmora::testing::writeFileBytes;
using velmora::testing::ZipEntry;

// Entry times are kept to two seconds in a zip, so the times used are even.
std::time_t at(int year, int month, int day, int hour, int minute, int second) {
  // makeLocalTime takes no seconds, so they are added to its result.
  return makeLocalTime(year, month, day, hour, minute) + second;
}

std::vector<std::string> names(const std::vector<ZipEntry>& entries) {
  std::vector<std::string> out;
  // Keeps the entries in the order the archive stores them.
  for (const ZipEntry& entry : entries) out.push_back(entry.name);
  return out;
}

// The clock says 2021-01-15; every time in the archive comes from the text's
// given time or the file's own modification time.
TEST(ZipArchive, EntriesKeepTheirNamesTimesAndBytesAndUnzipAcceptsTheArchive) {
  TempFolder folder;
  const std::string meetPath = folder.file("coupe.vlm");
  const std::string meetBytes =
      "[param]\r\nTitle=Coupe Qu\xE9"
      "bec\r\n";
  writeFileBytes(meetPath, meetBytes);
  // The modification time uses an even second because zip times are kept to two seconds.
  ASSERT_TRUE(setModificationTime(meetPath, at(2020, 3, 4, 5, 6, 8)));
  const std::string xml = "<Lastname>M\xF8ller &amp; fils</Lastname>\r\n";

  const std::string archivePath = folder.file("SFU1234.zip");
  ZipArchive archive;
  ASSERT_TRUE(archive.create(archivePath));
  // A text entry takes the time passed in, not the clock's time.
  EXPECT_TRUE(archive.addText("SFU1234_F_MO.xml", xml, at(2021, 1, 14, 9, 30, 0)));
  // addFile names the entry after the file's stem, its modification time as YYYY-MM-DD HH-MM-SS
  // and its extension, and returns that name.
  EXPECT_EQ(archive.addFile(meetPath), "coupe 2020-03-04 05-06-08.vlm");
  // writeAndClose both writes and closes, so isOpen is false afterwards.
  ASSERT_TRUE(archive.writeAndClose()) << archive.lastError();
  EXPECT_FALSE(archive.isOpen());

  std::string error;
  const std::vector<ZipEntry> entries = readZipEntries(archivePath, &error);
  ASSERT_EQ(entries.size(), 2u) << error;
  EXPECT_EQ(entries[0].name, "SFU1234_F_MO.xml");
  EXPECT_EQ(entries[0].time, at(2021, 1, 14, 9, 30, 0));
  EXPECT_EQ(entries[0].bytes, xml);  // Windows-1252 bytes unchanged
  EXPECT_EQ(entries[1].name, "coupe 2020-03-04 05-06-08.vlm");
  EXPECT_EQ(entries[1].time, at(2020, 3, 4, 5, 6, 8));
  EXPECT_EQ(entries[1].bytes, meetBytes);

  // The outside program unzip -t must accept the archive, so this test needs unzip on the path.
  const auto unzip = runProgram({"unzip", "-t", archivePath});
  EXPECT_EQ(unzip.exitCode, 0) << unzip.out << unzip.err;
  EXPECT_THAT(unzip.out, ::testing::HasSubstr("No errors detected")) << unzip.out;
}

TEST(ZipArchive, EntryNamesStayFlatAndANameAddedTwiceKeepsTheLastText) {
  TempFolder folder;
  const std::string archivePath = folder.file("names.zip");
  ZipArchive archive;
  ASSERT_TRUE(archive.create(archivePath));
  // Slashes and backslashes become underscores, so every entry sits at the top of the archive:
  // ../../etc/x.xml becomes .._.._etc_x.xml.
  EXPECT_TRUE(archive.addText("../../etc/x.xml", "a", 0));
  EXPECT_TRUE(archive.addText("dir\\y.xml", "b", 0));
  EXPECT_TRUE(archive.addText("y.xml", "first", 0));
  EXPECT_TRUE(archive.addText("y.xml", "second", 0));
  // Names that are empty or only one or two dots are refused, and lastError says why.
  for (const char* bad : {"", ".", ".."}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(archive.addText(bad, "c", 0));
    EXPECT_EQ(archive.lastError(), "Invalid argument");
  }
  ASSERT_TRUE(archive.writeAndClose());

  const std::vector<ZipEntry> entries = readZipEntries(archivePath);
  // The second y.xml replaces the first: there are three names, and y.xml holds "second".
  EXPECT_EQ(names(entries), (std::vector<std::string>{".._.._etc_x.xml", "dir_y.xml", "y.xml"}));
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[2].bytes, "second");
}

TEST(ZipArchive, DiscardingWritesNothing) {
  TempFolder folder;
  const std::string archivePath = folder.file("gone.zip");
  {
    ZipArchive archive;
    ASSERT_TRUE(archive.create(archivePath));
    ASSERT_TRUE(archive.addText("a.xml", "a", 0));
  }  // dropped while open
  // No file appears unless writeAndClose is called.
  EXPECT_FALSE(std::filesystem::exists(archivePath));
  ZipArchive archive;
  ASSERT_TRUE(archive.create(archivePath));
  ASSERT_TRUE(archive.addText("a.xml", "a", 0));
  archive.discard();
  EXPECT_FALSE(std::filesystem::exists(archivePath));
  EXPECT_FALSE(archive.writeAndClose());  // nothing open any more
}

// Each step copies the meet file into the archive as it is at that moment.
TEST(ArchiveFileCopy, AddsEveryVersionOnceAndNeverLosesOne) {
  TestWorld world;
  TempFolder folder;
  const std::string meetPath = folder.file("meet.vlm");
  const std::string archivePath = folder.file("meet.zip");
  struct Step {
    const char* name;
    const char* bytes;
    std::time_t time;
    std::vector<std::string> expected;
  };
  const std::time_t first = at(2021, 1, 10, 8, 0, 0);
  const std::time_t second = at(2021, 1, 11, 8, 0, 0);
  // The steps run in order against one archive, each building on what the step before left.
  const Step steps[] = {
      {"a missing archive is created", "one", first, {"meet 2021-01-10 08-00-00.vlm"}},
      {"a later version is added",
       "two",
       second,
       {"meet 2021-01-10 08-00-00.vlm", "meet 2021-01-11 08-00-00.vlm"}},
      {"the same version again adds nothing",
       "two",
       second,
       {"meet 2021-01-10 08-00-00.vlm", "meet 2021-01-11 08-00-00.vlm"}},
      {"another version within the same second gets a number",
       "three",
       second,
       {"meet 2021-01-10 08-00-00.vlm", "meet 2021-01-11 08-00-00.vlm",
        "meet 2021-01-11 08-00-00 (2).vlm"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    writeFileBytes(meetPath, step.bytes);
    ASSERT_TRUE(setModificationTime(meetPath, step.time));
    // archiveFileCopy creates the archive when it is missing and appends the current version of
    // the meet file.
    EXPECT_TRUE(archiveFileCopy(world.ctx, meetPath, archivePath));
    const std::vector<ZipEntry> entries = readZipEntries(archivePath);
    EXPECT_EQ(names(entries), step.expected);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().bytes, step.bytes);
  }
  // The version added in step two keeps its bytes after the later steps.
  ASSERT_EQ(readZipEntries(archivePath)[1].bytes, "two");
  // A successful copy shows no prompt, and the meet file itself is left as written.
  EXPECT_TRUE(world.prompter.prompts().empty());
  EXPECT_EQ(readFileBytes(meetPath), "three");
}

TEST(ArchiveFileCopy, FailuresAreShownWithTheArchivePathAndTheStageThatFailed) {
  struct Case {
    const char* name;
    const char* archive;  // in the test folder
    bool meetFileExists;
    const char* otherFileAtArchive;  // a file that is not a zip, left as it was
    std::string expectedLog;
  };
  // Each log line names the stage (Start when opening the archive, Add when reading the meet file,
  // End when writing), followed by the error and CR LF.
  const Case cases[] = {
      {"a file that is not a zip", "meet.zip", true, "my notes", "Start: Not a zip archive\r\n"},
      {"a meet file that is not there", "meet.zip", false, nullptr,
       "Add: Read error: No such file or directory\r\n"},
      {"a folder that is not there", "missing/meet.zip", true, nullptr,
       "End: Failure to create temporary file: No such file or directory\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    TempFolder folder;
    const std::string meetPath = folder.file("meet.vlm");
    const std::string archivePath = folder.file(c.archive);
    if (c.meetFileExists) writeFileBytes(meetPath, "meet");
    if (c.otherFileAtArchive) writeFileBytes(archivePath, c.otherFileAtArchive);

    // A failed copy shows exactly one Error prompt, with the archive path ahead of the log.
    EXPECT_FALSE(archiveFileCopy(world.ctx, meetPath, archivePath));
    ASSERT_EQ(world.prompter.prompts().size(), 1u);
    EXPECT_EQ(world.prompter.texts()[0],
              "The zip operation failed for " + archivePath + ":\n" + c.expectedLog);
    EXPECT_EQ(world.prompter.prompts()[0].icon, Icon::Error);
    // A file at the archive path that is not a zip is left unchanged; in the other cases no
    // archive is left behind.
    if (c.otherFileAtArchive) {
      EXPECT_EQ(readFileBytes(archivePath), c.otherFileAtArchive);
    } else {
      EXPECT_FALSE(std::filesystem::exists(archivePath));
    }
  }
}

TEST(ArchiveFileCopy, TheLogSpeaksTheScreenLanguage) {
  TestWorld world;
  world.ctx.language = Language::French;
  TempFolder folder;
  EXPECT_FALSE(archiveFileCopy(world.ctx, folder.file("none.vlm"), folder.file("a.zip")));
  ASSERT_EQ(world.prompter.prompts().size(), 1u);
  // The stage name is translated, Add becoming Ajout, while the system error text stays in
  // English.
  EXPECT_EQ(world.prompter.texts()[0], velmora::testing::cp("L'opération zip a échoué pour ") +
                                           folder.file("a.zip") +
                                           ":\nAjout: Read error: No such file or directory\r\n");
}

TEST(UnprotectedArchivePath, ArchivesLeaveTheRootAndProgramFoldersForTheDataFolder) {
  struct Case {
    const char* name;
    const char* path;
    const char* expected;
    const char* message;  // null: none
  };
  // The protected folder is the archive's parent. The root, an empty folder, a Program Files path,
  // /usr/share and /opt are replaced by dataDir, with an Information prompt naming both folders.
  // Folders compare by whole path parts, so /usrdata is kept.
  const Case cases[] = {
      {"root", "/SFU1234.zip", "/srv/meets/SFU1234.zip",
       "'/' is a protected folder. Changed to '/srv/meets'"},
      {"no folder", "SFU1234.zip", "/srv/meets/SFU1234.zip",
       "'' is a protected folder. Changed to '/srv/meets'"},
      {"Program Files", "/mnt/c/Program Files/Velmora/SFU1234.zip", "/srv/meets/SFU1234.zip",
       "'/mnt/c/Program Files/Velmora' is a protected folder. Changed to '/srv/meets'"},
      {"installed programs", "/usr/share/velmora/SFU1234.zip", "/srv/meets/SFU1234.zip",
       "'/usr/share/velmora' is a protected folder. Changed to '/srv/meets'"},
      {"added programs", "/opt/SFU1234.zip", "/srv/meets/SFU1234.zip",
       "'/opt' is a protected folder. Changed to '/srv/meets'"},
      {"a folder of the user", "/home/ann/meets/SFU1234.zip", "/home/ann/meets/SFU1234.zip",
       nullptr},
      {"a name that only starts like one", "/usrdata/SFU1234.zip", "/usrdata/SFU1234.zip", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    // homeDir is set as well but goes unused while dataDir is set.
    world.ctx.settings.dataDir = "/srv/meets";
    world.ctx.settings.homeDir = "/home/ann/velmora";
    EXPECT_EQ(unprotectedArchivePath(world.ctx, c.path), c.expected);
    if (c.message) {
      ASSERT_EQ(world.prompter.prompts().size(), 1u);
      EXPECT_EQ(world.prompter.texts()[0], c.message);
      EXPECT_EQ(world.prompter.prompts()[0].icon, Icon::Information);
    } else {
      EXPECT_TRUE(world.prompter.prompts().empty());
    }
  }
}

TEST(UnprotectedArchivePath, WithoutADataFolderTheHomeFolderTakesTheArchive) {
  TestWorld world;
  world.ctx.settings.homeDir = "/home/ann/velmora";
  // With dataDir unset, the archive keeps its file name and moves into homeDir.
  EXPECT_EQ(unprotectedArchivePath(world.ctx, "/SF.zip"), "/home/ann/velmora/SF.zip");
}

}  // namespace
}  // namespace velmora
