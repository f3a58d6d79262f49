/*
 * Tests here drive a DocumentManager through the life of one meet document: new, save, save-as,
 * backup, autosave, open and close. The DocumentLife fixture runs against a fresh temporary folder
 * and fake dialogs that replay queued answers. Each test queues save or open answers and prompter
 * answers before calling the manager. It then checks the prompter's recorded texts, the document's
 * flags and the bytes on disk. With auto-archive on, each save first copies the version already on
 * disk into a zip named after the file, with entries named by that version's modification time.
 * FileNotReadWhole opens a file whose reading stopped early and checks when it may be overwritten.
 */
#include "document/document.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "document/fake_dialogs.h"
#include "document/meet_file.h"
#include "model/meet.h"
#include "support/temp_folder.h"
#include "support/test_world.h"
#include "support/zip_entries.h"

namespace velmora {
namespace {

using velmora::testing::FakeDialogs;
using velmora::testing::FileSizeLimit;
using velmora::testing::readFileBytes;
using velmora::testing::readZipEntries;
using velmora::testing::setModificationTime;
using velmora::testing::TempFolder;
using velmora::testing::TestWorld;
using velmora::testing::ZipEntry;

namespace fs = std::filesystem;

// Compared whole against the prompter's recorded texts, so any change to the wording must be made
// here as well.
const char* const kSaveAsQuestion =
    "File/SaveAs changes the location of future saves.\n To only make a copy, hit cancel and use "
    "File/Backup";

class DocumentLife : public ::testing::Test {
 protected:
  // The members, including docs, are built before this body runs, so the manager must read dataDir
  // when it needs a start path; the first-save test expects its dialog to start in this folder.
  DocumentLife() { world.ctx.settings.dataDir = folder.path(); }

  Document& doc() { return *docs.document(); }
  // The autosave settings live in the context's DocumentRunState part, which the manager shares,
  // so setting them here changes what the next change or save does.
  AutosaveSettings& autosave() { return world.ctx.part<DocumentRunState>().autosave; }

  // A new document saved at `name` in the test folder.
  std::string savedNewDocument(const std::string& name) {
    const std::string path = folder.file(name);
    // A new document has no path, so the first save opens the save dialog, which takes the answer
    // queued next.
    EXPECT_TRUE(docs.newDocument());
    dialogs.saveAnswers.push_back(path);
    EXPECT_TRUE(docs.saveDocument());
    return path;
  }

  // An edit of the meet, reported as every editing operation reports it.
  void change(const std::string& title) {
    doc().meet.title = title;
    // markModified(true) is what counts a change toward autosave; setting the title alone is not
    // counted.
    docs.markModified(true);
  }

  TestWorld world;
  TempFolder folder;
  FakeDialogs dialogs;
  // Declared last because it holds world.ctx and dialogs, which must already be built.
  DocumentManager docs{world.ctx, dialogs};
};

// Versions of the file are dated by their modification times, which the test
// sets; the clock (2021-01-15) plays no part.
TEST_F(DocumentLife, ThreeSavesWithAutoArchiveKeepTheTwoVersionsBeforeTheSecondAndThird) {
  const std::time_t first = makeLocalTime(2021, 1, 10, 8, 0);
  // The extra 16 seconds shows that the archive entry's name carries the seconds of the
  // modification time.
  const std::time_t second = makeLocalTime(2021, 1, 11, 9, 30) + 16;
  const std::string path = savedNewDocument("coupe.vlm");
  const std::string archive = folder.file("coupe.zip");
  // A first save has nothing on disk to archive, so no zip appears.
  EXPECT_FALSE(fs::exists(archive)) << "the first save has no earlier version";
  const std::string version1 = readFileBytes(path);
  // Dating version 1 before the next save makes the archive entry take this time and not the real
  // write time.
  ASSERT_TRUE(setModificationTime(path, first));

  change("Second");
  ASSERT_TRUE(docs.saveDocument());
  const std::string version2 = readFileBytes(path);
  ASSERT_TRUE(setModificationTime(path, second));
  change("Third");
  ASSERT_TRUE(docs.saveDocument());

  // The second save archives version 1 and the third archives version 2; the current file, titled
  // Third, is not in the zip.
  const std::vector<ZipEntry> entries = readZipEntries(archive);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "coupe 2021-01-10 08-00-00.vlm");
  EXPECT_EQ(entries[0].time, first);
  EXPECT_EQ(entries[0].bytes, version1);
  EXPECT_EQ(entries[1].name, "coupe 2021-01-11 09-30-16.vlm");
  EXPECT_EQ(entries[1].time, second);
  EXPECT_EQ(entries[1].bytes, version2);
  EXPECT_THAT(readFileBytes(path), ::testing::HasSubstr("Title=Third"));
  EXPECT_TRUE(world.prompter.prompts().empty());
  EXPECT_FALSE(doc().modified);
}

TEST_F(DocumentLife, WithoutAutoArchiveNoArchiveIsMade) {
  autosave().autoArchive = false;
  savedNewDocument("coupe.vlm");
  change("Second");
  ASSERT_TRUE(docs.saveDocument());
  change("Third");
  ASSERT_TRUE(docs.saveDocument());
  EXPECT_FALSE(fs::exists(folder.file("coupe.zip")));
}

TEST_F(DocumentLife, ASaveThatFailsHalfWayLeavesTheOldFileAndSaysSo) {
  const std::string path = savedNewDocument("coupe.vlm");
  const std::string before = readFileBytes(path);
  // A 5000-character title makes the file larger than the 1024-byte limit set below, so the write
  // fails part way.
  change(std::string(5000, 'n'));
  bool saved = true;
  {
    // The limit is scoped so that it is lifted before the checks and teardown write anything.
    FileSizeLimit limit(1024);
    saved = docs.saveDocument();
  }
  EXPECT_FALSE(saved);
  // After the failed write, the file on disk still holds the bytes from before the change.
  EXPECT_EQ(readFileBytes(path), before);
  ASSERT_EQ(world.prompter.prompts().size(), 1u);
  EXPECT_EQ(world.prompter.texts()[0],
            "Cannot write the file " + path + ": File too large. The previous file is unchanged.");
  // A failed save leaves the document marked modified and keeps its path, so a later save can
  // retry.
  EXPECT_TRUE(doc().modified) << "the change is still unsaved";
  EXPECT_EQ(doc().path, path);
  // The version on disk went into the archive before the write was tried.
  const std::vector<ZipEntry> entries = readZipEntries(folder.file("coupe.zip"));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].bytes, before);
}

TEST_F(DocumentLife, TheFifthChangeSavesWithoutAQuestionAndZeroNeverSaves) {
  const std::string path = savedNewDocument("coupe.vlm");
  // Drops the prompts from the first save so the checks below see only autosave's.
  world.prompter.clear();
  // With the default settings, four changes stay below the autosave count, so the changes build up
  // and no status text appears.
  for (int i = 1; i <= 4; ++i) change("Change " + std::to_string(i));
  EXPECT_TRUE(doc().modified);
  EXPECT_EQ(doc().changeCount, 4);
  EXPECT_TRUE(world.prompter.progressLog().empty());

  // The fifth change reaches the count. Because saveWithoutAsking is on, the file is written with
  // no prompt or screen, and the count resets to 0.
  change("Change 5");
  EXPECT_FALSE(doc().modified);
  EXPECT_EQ(doc().changeCount, 0);
  EXPECT_THAT(readFileBytes(path), ::testing::HasSubstr("Title=Change 5"));
  EXPECT_EQ(world.prompter.progressLog(),
            (std::vector<std::string>{"status:Normal Autosave in progress...",
                                      "status:For Help, press F1"}));
  EXPECT_TRUE(world.prompter.prompts().empty());
  EXPECT_TRUE(dialogs.autosaveShownWith.empty());

  // A count of 0 turns autosave off: twenty changes later the file still has none of them.
  autosave().changesBeforeSave = 0;
  for (int i = 0; i < 20; ++i) change("Never " + std::to_string(i));
  EXPECT_TRUE(doc().modified);
  EXPECT_THAT(readFileBytes(path), ::testing::Not(::testing::HasSubstr("Never")));
}

TEST_F(DocumentLife, DontSaveOnTheAutosaveScreenStillKeepsTheNewCountAndArchiveChoice) {
  const std::string path = savedNewDocument("coupe.vlm");
  // With asking on, reaching the count shows the autosave screen instead of saving.
  autosave().saveWithoutAsking = false;
  // The screen's answer: count 3, no archiving. autosaveSaves false means the user chose not to
  // save.
  dialogs.autosaveValues = AutosaveSettings{3, false, false};
  dialogs.autosaveSaves = false;
  for (int i = 1; i <= 5; ++i) change("Change " + std::to_string(i));
  ASSERT_EQ(dialogs.autosaveShownWith.size(), 1u);
  // The screen is shown with the settings in force at the time: count 5 and archiving on.
  EXPECT_EQ(dialogs.autosaveShownWith[0].changesBeforeSave, 5);
  EXPECT_TRUE(dialogs.autosaveShownWith[0].autoArchive);
  EXPECT_TRUE(doc().modified);
  EXPECT_THAT(readFileBytes(path), ::testing::Not(::testing::HasSubstr("Change")));
  // Even though nothing was saved, the screen's new count and archive choice are kept.
  EXPECT_EQ(autosave().changesBeforeSave, 3);
  EXPECT_FALSE(autosave().autoArchive);

  dialogs.autosaveSaves = true;
  // With the new count of 3, the screen comes up again on the third change; this time it saves.
  for (int i = 6; i <= 8; ++i) change("Change " + std::to_string(i));
  EXPECT_EQ(dialogs.autosaveShownWith.size(), 2u);
  EXPECT_FALSE(doc().modified);
  EXPECT_THAT(readFileBytes(path), ::testing::HasSubstr("Title=Change 8"));
  // Both autosaved writes happened with archiving off, and the first save had no earlier version,
  // so no zip exists.
  EXPECT_FALSE(fs::exists(folder.file("coupe.zip"))) << "archiving was switched off";
}

TEST_F(DocumentLife, AutoSaveCommandShowsTheScreenAtOnce) {
  const std::string path = savedNewDocument("coupe.vlm");
  change("Changed");
  // The count of -4 is stored as 0.
  dialogs.autosaveValues = AutosaveSettings{-4, true, true};  // a count below 0 means never
  // autosaveOptions shows the screen at once, without waiting for the change count to be reached.
  docs.autosaveOptions();
  ASSERT_EQ(dialogs.autosaveShownWith.size(), 1u);
  // The command opens the screen with saveWithoutAsking off, while the value the screen returns,
  // true, is what gets stored.
  EXPECT_FALSE(dialogs.autosaveShownWith[0].saveWithoutAsking);
  EXPECT_TRUE(autosave().saveWithoutAsking);
  EXPECT_EQ(autosave().changesBeforeSave, 0);
  EXPECT_FALSE(doc().modified);
  EXPECT_THAT(readFileBytes(path), ::testing::HasSubstr("Title=Changed"));
}

TEST_F(DocumentLife, TheFirstSaveOfANewMeetAsksWhereAndCancellingSavesNothing) {
  ASSERT_TRUE(docs.newDocument());
  // New documents are titled from a running counter; the close test shows the next one is F00_2.
  EXPECT_EQ(docs.title(), "F00_1");
  // No save answer is queued, so the fake dialog cancels; the save fails and nothing is written.
  EXPECT_FALSE(docs.saveDocument());  // the dialog is cancelled
  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  // The dialog starts in the data directory, with the title plus the extension.
  EXPECT_EQ(dialogs.saveRequests[0].startPath, folder.file("F00_1.vlm"));
  EXPECT_EQ(dialogs.saveRequests[0].filter, "Velmora Files (*.vlm)");
  EXPECT_EQ(dialogs.saveRequests[0].defaultExtension, ".vlm");
  EXPECT_TRUE(doc().path.empty());
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(DocumentLife, SaveAsWarnsAboutFutureSavesAndFloppies) {
  struct Case {
    const char* name;
    Answer question;
    std::optional<std::string> chosen;  // relative to the test folder
    std::vector<std::string> expectedPrompts;
    const char* expectedTitle;
  };
  const std::string kFuture = "Warning: All future saves go into ";
  const Case cases[] = {
      {"cancelled question", Answer::Cancel, std::nullopt, {kSaveAsQuestion}, "coupe.vlm"},
      {"cancelled dialog", Answer::Ok, std::nullopt, {kSaveAsQuestion}, "coupe.vlm"},
      {"same path", Answer::Ok, "coupe.vlm", {kSaveAsQuestion}, "coupe.vlm"},
      {"new path", Answer::Ok, "other.vlm", {kSaveAsQuestion, kFuture + "other.vlm"}, "other.vlm"},
      {"floppy",
       Answer::Ok,
       "A:coupe.vlm",
       {kSaveAsQuestion, kFuture + "A:coupe.vlm",
        "Warning: Saving to floppy is highly discouraged"},
       "A:coupe.vlm"},
  };
  // The working directory is restored from this value at the end of each case.
  const fs::path startedIn = fs::current_path();
  // Each case builds its own world, folder, dialogs and manager, hiding the fixture's, so no
  // prompts or files carry over between cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    TempFolder folder;
    FakeDialogs dialogs;
    DocumentManager docs(world.ctx, dialogs);
    // Relative names, as a floppy path is one here, land in the test folder.
    fs::current_path(folder.path());
    ASSERT_TRUE(docs.newDocument());
    dialogs.saveAnswers.push_back("coupe.vlm");
    ASSERT_TRUE(docs.saveDocument());
    docs.document()->meet.title = "Changed";
    docs.markModified(true);

    // The answer to the Save As question; Cancel stops before the save dialog is shown.
    world.prompter.queue(c.question);
    dialogs.saveAnswers.push_back(c.chosen);
    // saveDocumentAs succeeds only when a path is chosen. Choosing the same path saves without the
    // future-saves warning, and a floppy path adds a second warning.
    EXPECT_EQ(docs.saveDocumentAs(), c.chosen.has_value());
    EXPECT_EQ(world.prompter.texts(), c.expectedPrompts);
    EXPECT_EQ(world.prompter.prompts()[0].buttons, Buttons::OkCancel);
    // One request comes from the first save; the Save As dialog adds a second only when the
    // question is answered Ok.
    EXPECT_EQ(dialogs.saveRequests.size(), c.question == Answer::Cancel ? 1u : 2u);
    EXPECT_EQ(docs.title(), c.expectedTitle);
    // A successful Save As writes the changed meet, which clears the modified flag.
    EXPECT_EQ(docs.document()->modified, !c.chosen.has_value());
    if (c.chosen) {
      EXPECT_THAT(readFileBytes(folder.file(*c.chosen)), ::testing::HasSubstr("Title=Changed"));
    }
    fs::current_path(startedIn);
  }
}

TEST_F(DocumentLife, ABackupCopyLeavesTheDocumentWithItsOwnFile) {
  const std::string own = savedNewDocument("coupe.vlm");
  autosave().autoArchive = false;
  change("Before backup");
  const std::string backup1 = folder.file("backup1.vlm");
  const std::string backup2 = folder.file("backup2.vlm");
  dialogs.saveAnswers.push_back(backup1);
  // backupCopy also saves the meet to its own file: afterwards that file has the new title and the
  // document is unmodified, while the path and title stay on the own file.
  ASSERT_TRUE(docs.backupCopy());
  ASSERT_EQ(dialogs.saveRequests.size(), 2u);
  // Request 0 came from the first save; the first backup's dialog starts at the document's own
  // path.
  EXPECT_EQ(dialogs.saveRequests[1].startPath, own);
  EXPECT_EQ(doc().path, own);
  EXPECT_EQ(docs.title(), "coupe.vlm");
  EXPECT_FALSE(doc().modified);
  EXPECT_EQ(readFileBytes(backup1), readFileBytes(own));
  EXPECT_THAT(readFileBytes(own), ::testing::HasSubstr("Title=Before backup"));

  change("After backup");
  ASSERT_TRUE(docs.saveDocument());
  EXPECT_THAT(readFileBytes(own), ::testing::HasSubstr("Title=After backup"));
  // A later save goes only to the own file; the backup keeps what it was given.
  EXPECT_THAT(readFileBytes(backup1), ::testing::HasSubstr("Title=Before backup"));

  dialogs.saveAnswers.push_back(backup2);
  ASSERT_TRUE(docs.backupCopy());
  // Later backups start the dialog where the last backup went.
  EXPECT_EQ(dialogs.saveRequests.back().startPath, backup1) << "the last backup's place is offered";
  EXPECT_EQ(doc().path, own);
  EXPECT_TRUE(world.prompter.prompts().empty());
}

TEST_F(DocumentLife, OnlyOneDocumentAtATime) {
  const std::string path = savedNewDocument("coupe.vlm");
  // Set without markModified, so the document counts as unchanged and the close below needs no
  // question.
  doc().meet.title = "Open meet";
  const std::string other = folder.file("other.vlm");
  fs::copy_file(path, other);
  dialogs.openAnswers.push_back(other);

  // Each of the three ways to get a second document is refused with the same message, and the open
  // meet is left as it was.
  EXPECT_FALSE(docs.openDocument(other));
  EXPECT_FALSE(docs.openDocumentFromDialog());
  EXPECT_FALSE(docs.newDocument());
  EXPECT_EQ(world.prompter.texts(),
            std::vector<std::string>(3, "Only one document may be open at a time!"));
  EXPECT_TRUE(dialogs.openRequests.empty()) << "refused before any dialog";
  EXPECT_EQ(doc().meet.title, "Open meet");
  EXPECT_EQ(doc().path, path);

  EXPECT_TRUE(docs.closeDocument());
  EXPECT_TRUE(docs.openDocumentFromDialog());
  EXPECT_EQ(doc().path, other);
  ASSERT_EQ(dialogs.openRequests.size(), 1u);
  // Once the document is closed, the open dialog starts in the data directory.
  EXPECT_EQ(dialogs.openRequests[0].startPath, folder.path().string());
}

TEST_F(DocumentLife, OpeningSelectsTheFilesCurrentEventAndRunAndSavingKeepsTheSelection) {
  Meet& meet = world.meet;
  addEvent(meet, RuleSet::Aerials);
  addEvent(meet, RuleSet::Moguls);
  meet.events[1].judgeCount = 5;
  meet.currentEvent = 1;
  meet.currentRun = 1;
  const std::string path = folder.file("two-events.vlm");
  // Written straight to disk with event 1 and run 1 current, without going through the manager.
  ASSERT_TRUE(saveMeetFile(world.ctx, meet, path));

  // Opening sets the selection from the file's current event and run, together with that event's
  // rule set and judge count.
  ASSERT_TRUE(docs.openDocument(path));
  EXPECT_EQ(doc().path, path);
  EXPECT_FALSE(doc().modified);
  // An opened document has externalMonitoring on.
  EXPECT_TRUE(doc().externalMonitoring);
  EXPECT_EQ(doc().meet.selection.event, 1);
  EXPECT_EQ(doc().meet.selection.run, 1);
  EXPECT_EQ(doc().meet.selection.ruleSet, RuleSet::Moguls);
  EXPECT_EQ(doc().meet.selection.judgeCount, 5);

  // Saving keeps what the user has selected since.
  selectEvent(doc().meet, 0);
  doc().meet.selection.run = 0;
  ASSERT_TRUE(docs.quickSave());
  EXPECT_EQ(doc().meet.selection.event, 0);
  EXPECT_EQ(doc().meet.selection.run, 0);
  EXPECT_EQ(doc().meet.selection.ruleSet, RuleSet::Aerials);
  EXPECT_TRUE(world.prompter.prompts().empty());
}

TEST_F(DocumentLife, OpeningAFileWithStrayTextMarksItChangedAndAMissingFileOpensNothing) {
  // A missing file gives one prompt and leaves no document open.
  EXPECT_FALSE(docs.openDocument(folder.file("missing.vlm")));
  EXPECT_EQ(docs.document(), nullptr);
  ASSERT_EQ(world.prompter.prompts().size(), 1u);

  // This fixture has stray text before its content; opening it marks the document modified, so it
  // will be written back in full.
  ASSERT_TRUE(docs.openDocument(velmora::testing::fixturePath("front_junk.vlm")));
  EXPECT_TRUE(doc().modified);
}

TEST_F(DocumentLife, ClosingAChangedDocumentOffersToSaveIt) {
  ASSERT_TRUE(docs.newDocument());
  change("Changed");
  world.prompter.queue(Answer::Cancel);
  // Cancel on the "Save changes" question keeps the document open.
  EXPECT_FALSE(docs.closeDocument());
  ASSERT_NE(docs.document(), nullptr);
  EXPECT_EQ(world.prompter.texts(), std::vector<std::string>{"Save changes to F00_1?"});
  EXPECT_EQ(world.prompter.prompts()[0].buttons, Buttons::YesNoCancel);

  // Yes starts a save; a new document has no path and no answer is queued, so the save dialog
  // cancels and the close fails.
  world.prompter.queue(Answer::Yes);  // and then the save dialog is cancelled
  EXPECT_FALSE(docs.closeDocument());
  ASSERT_NE(docs.document(), nullptr);

  // No throws the changes away and closes the document.
  world.prompter.queue(Answer::No);
  EXPECT_TRUE(docs.closeDocument());
  EXPECT_EQ(docs.document(), nullptr);
  ASSERT_TRUE(docs.newDocument());
  EXPECT_EQ(docs.title(), "F00_2");
  EXPECT_TRUE(docs.closeDocument()) << "an unchanged document closes without a question";
  // Three questions in all: Cancel, Yes and No. The unchanged document added none.
  EXPECT_EQ(world.prompter.prompts().size(), 3u);
}


// A file whose reading stopped at a blank line: what follows it would be lost
// by a save over the file.
class FileNotReadWhole : public DocumentLife {
 protected:
  // Opens the cut file and makes one counted change, so each test starts with unsaved changes over
  // a file that was only partly read.
  void SetUp() override {
    writeFile(path, kCut);
    ASSERT_TRUE(docs.openDocument(path));
    world.prompter.clear();
    change("Changed");
  }
  static void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // Reading stops at the blank line after the title, so the sections that follow it are not loaded
  // into the meet.
  static constexpr const char* kCut =
      "[param]\r\nVersion=202102\r\nTitle=Coupe\r\n\r\n[EventM]\r\n[entrant]\r\n"
      "Name=DOE,Jo Stowe M_ ? 4 M1\r\n";
  // Built from the base fixture's folder, which already exists because base members are built
  // first.
  std::string path = folder.file("cut.vlm");
};

TEST_F(FileNotReadWhole, IsReplacedOnlyWhenTheUserSaysSo) {
  // No answer is queued, so the preselected No is taken; the save is refused and the file is left
  // as it was.
  EXPECT_FALSE(docs.saveDocument()) << "Enter keeps the file";
  ASSERT_EQ(world.prompter.prompts().size(), 1u);
  const Prompt& asked = world.prompter.prompts()[0];
  EXPECT_EQ(asked.buttons, Buttons::YesNo);
  EXPECT_EQ(asked.preselected, Answer::No);
  EXPECT_THAT(asked.text, ::testing::HasSubstr("reading stopped at line 5"));
  EXPECT_EQ(readFileBytes(path), kCut);
  EXPECT_TRUE(doc().modified);

  world.prompter.queue(Answer::Yes);
  ASSERT_TRUE(docs.saveDocument());
  // After Yes the whole meet is written, the cut part included.
  EXPECT_THAT(readFileBytes(path), ::testing::HasSubstr("Title=Changed"));
  change("Again");
  world.prompter.clear();
  // The document no longer counts as partly read, so further saves ask nothing.
  EXPECT_TRUE(docs.saveDocument());
  EXPECT_TRUE(world.prompter.prompts().empty()) << "the file now holds the whole meet";
}

TEST_F(FileNotReadWhole, StaysWhenTheMeetIsSavedElsewhere) {
  const std::string elsewhere = folder.file("whole.vlm");
  dialogs.saveAnswers.push_back(elsewhere);
  // Saving to another path needs no question and leaves the cut file untouched.
  ASSERT_TRUE(docs.saveDocumentAs());
  EXPECT_THAT(readFileBytes(elsewhere), ::testing::HasSubstr("Title=Changed"));
  EXPECT_EQ(readFileBytes(path), kCut);
  for (const std::string& text : world.prompter.texts()) {
    EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("read only in part")));
  }
  // Even a save that reaches the cut file under another name asks.
  const std::string link = folder.file("link.vlm");
  // A symlink reaches the cut file under another name; the save still asks, and with nothing
  // queued the default No refuses it.
  fs::create_symlink(path, link);
  dialogs.saveAnswers.push_back(link);
  world.prompter.clear();
  EXPECT_FALSE(docs.saveDocumentAs());
  EXPECT_EQ(readFileBytes(path), kCut);
}

}  // namespace
}  // namespace velmora
