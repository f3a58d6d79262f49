// What opening and saving say about the files they were given, and where in a
// file a message is about.

#include <gtest/gtest.h>

#include <string>

#include "document/meet_file.h"
#include "document/meet_file_text.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::FileSizeLimit;
using velmora::testing::TempFolder;
using velmora::testing::TestWorld;

TEST(MeetFileOpen, AFolderIsADirectory) {
  TempFolder folder("open-folder");
  TestWorld world;
  EXPECT_FALSE(loadMeetFile(world.ctx, folder.path().string(), world.meet));
  EXPECT_EQ(world.prompter.texts(),
            std::vector<std::string>{"Cannot open the file " + folder.path().string() +
                                     ": Is a directory"});
}

TEST(MeetFileSave, OnlyAFileThatWasThereIsSaidToBeUnchanged) {
  TempFolder folder("save-messages");
  const std::string missing = folder.file("missing/meet.vlm");
  const std::string existing = folder.file("meet.vlm");
  struct Row {
    const char* name;
    std::string path;
    bool fullDisk;  // the write stops half-way, as on a full disk
    std::string text;
  };
  TestWorld first;
  ASSERT_TRUE(saveMeetFile(first.ctx, first.meet, existing));
  first.meet.title = std::string(5000, 't');  // too long for the limit below
  const Row rows[] = {
      {"into a missing folder", missing, false,
       "Cannot write the file " + missing + ": No such file or directory."},
      {"over a folder", folder.path().string(), false,
       "Cannot write the file " + folder.path().string() + ": Is a directory."},
      {"over a file, failing half-way", existing, true,
       "Cannot write the file " + existing + ": File too large. The previous file is unchanged."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestWorld world;
    world.meet.title = first.meet.title;
    bool saved = true;
    if (row.fullDisk) {
      FileSizeLimit limit(1024);
      saved = saveMeetFile(world.ctx, world.meet, row.path);
    } else {
      saved = saveMeetFile(world.ctx, world.meet, row.path);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(world.prompter.texts(), std::vector<std::string>{row.text});
  }
}

TEST(MeetLineReader, EachLineKnowsTheLineOfTheFileItBeganOn) {
  // A continued line takes two lines of the file; a line longer than a
  // physical line is read in pieces of one line of the file.
  const std::string longValue(300, 'x');
  const std::string bytes = "[param]\r\nTitle=ab\\\r\ncd\r\nLocation=" + longValue +
                            "\r\nMeetCode=DIV\nVersion=202102\r\n";
  MeetLineReader lines(bytes);
  std::string line;
  std::vector<int> starts;
  while (lines.next(line)) starts.push_back(lines.lineNumber());
  // The 300-byte line comes as two logical lines, both from line 4.
  EXPECT_EQ(starts, (std::vector<int>{1, 2, 4, 4, 5, 6}));
}

TEST(MeetFileRead, MessagesAboutALineCarryItsNumber) {
  TestWorld world;
  readMeet(world.ctx,
           "[param]\r\nVersion=202102\r\nMeetCode=DIV\r\nColour=blue\r\n[entrant]\r\n"
           "Name=FIRST,Amy Stowe F_ ? 12A\r\n",
           world.meet);
  ASSERT_EQ(world.prompter.prompts().size(), 2u);
  EXPECT_EQ(world.prompter.prompts()[0].text, "Illegal Option: Colour");
  EXPECT_EQ(world.prompter.prompts()[0].fileLine, 4);
  EXPECT_EQ(world.prompter.prompts()[1].fileLine, 6);
  EXPECT_EQ(world.ctx.fileLine, 0);  // nothing is read any more
}

}  // namespace
}  // namespace velmora
