/*
 * Tests the preparation of results and meet-file mails with $TMPDIR redirected to a watched
 * folder. MailSetup saves the fixture meet and sets the recipients. prepare() builds the archive
 * mail through the fake screens and an optional meet options page. The tests check the
 * attachment's private folder, its contents, the subject and recipients. They also check that the
 * temporary files go when the mail is destroyed, and that every failed preparation ends with
 * kSaveFailed and leaves the folder empty.
 */
#include "interchange/results_mail.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "document/meet_file.h"
#include "fake_export_screens.h"
#include "results_meet.h"
#include "support/temp_folder.h"
#include "support/zip_entries.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// The last message of every failed preparation.
const std::string kSaveFailed = "File save failed during File>Send Mail.";

// $TMPDIR names a folder of the test while it lives, so the test sees every
// file the mail leaves behind.
class TemporaryFolderOfTest {
 public:
  // Any earlier $TMPDIR is kept so the destructor can put it back. The new value replaces it.
  TemporaryFolderOfTest() {
    if (const char* old = std::getenv("TMPDIR")) old_ = old;
    ::setenv("TMPDIR", folder_.path().c_str(), 1);
  }
  // Without an earlier value the variable is removed, so later tests see the environment as it
  // was.
  ~TemporaryFolderOfTest() {
    if (old_) {
      ::setenv("TMPDIR", old_->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }
  const fs::path& path() const { return folder_.path(); }
  // True when the mail left no file or folder behind.
  bool empty() const { return fs::is_empty(folder_.path()); }

 private:
  TempFolder folder_{"mail-tmp"};
  std::optional<std::string> old_;
};

struct MailSetup {
  MailSetup() {
    testing::buildResultsMeet(world);
    request.meetFilePath = folder.file("laurentides.vlm");
    saveMeetFile(world.ctx, world.meet, request.meetFilePath);
    world.ctx.settings.resultsMailTo = "results@velmora.example";
    world.ctx.settings.resultsMailCc = "points@association.example";
  }
  // The default page is empty, so the title-and-location check has no page to open.
  std::optional<OutgoingMail> prepare(const MeetOptionsPage& page = {}) {
    return prepareResultsMail(world.ctx, world.meet, request, screens, page);
  }

  // Made before $TMPDIR moves, so that it stays out of the folder watched.
  TempFolder folder{"results-mail"};
  // Declared after folder and before world, so only files made during preparation land in the
  // watched folder.
  TemporaryFolderOfTest temp;
  testing::TestWorld world;
  testing::FakeExportScreens screens;
  ResultsExportRequest request;
};

TEST(ResultsMail, TheArchiveWaitsInAPrivateTemporaryFolderUntilTheMailIsGone) {
  MailSetup setup;
  std::optional<OutgoingMail> mail = setup.prepare();
  ASSERT_TRUE(mail);
  EXPECT_TRUE(setup.world.prompter.texts().empty());

  // The file carries the attachment's name, in a folder of its own that
  // nobody else may enter.
  const fs::path attachment(mail->attachmentPath);
  // The attachment file has the upper-case ".ZIP" name the mail shows.
  EXPECT_EQ(attachment.filename(), "SFU1001.ZIP");
  const fs::path folder = attachment.parent_path();
  EXPECT_EQ(folder.parent_path(), setup.temp.path());
  EXPECT_EQ(folder.filename().string().rfind("velmora-mail-", 0), 0u) << folder;
  struct stat info {};
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  // Only the owner may read, write or enter the folder.
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  // A whole archive: the five documents and the meet file.
  std::string error;
  const auto entries = testing::readZipEntries(mail->attachmentPath, &error);
  ASSERT_EQ(entries.size(), 6u) << error;
  EXPECT_EQ(entries.front().name, "SFU1001_F_MO.xml");
  EXPECT_EQ(entries.back().bytes, testing::readFileBytes(setup.request.meetFilePath));

  EXPECT_EQ(mail->attachmentName, "SFU1001.ZIP");
  EXPECT_EQ(mail->subject, "SFU1001.ZIP - Coupe des Laurentides");
  EXPECT_EQ(mail->to, "results@velmora.example");
  EXPECT_EQ(mail->cc, "points@association.example");

  // Destroying the mail removes its folder and archive, leaving $TMPDIR empty.
  mail.reset();
  EXPECT_TRUE(setup.temp.empty());
}

TEST(ResultsMail, AnArchiveThatCannotBeMadeIsReportedAndLeavesNothingBehind) {
  struct Case {
    const char* what;
    void (*spoil)(MailSetup&);
    const char* firstMessage;
  };
  // The missing meet file has no expected first message; only the final save-failed line is
  // checked.
  const std::vector<Case> cases = {
      {"the meet file is gone",
       [](MailSetup& s) { s.request.meetFilePath = s.folder.file("gone.vlm"); }, nullptr},
      {"a wrong identifier whose page is cancelled",
       [](MailSetup& s) { s.world.meet.events[testing::kMoguls].eventIdMale = "1234A"; },
       "First USSA character must be alphabetic '1' (Male )"},
      {"no title, and no page to set it", [](MailSetup& s) { s.world.meet.title.clear(); },
       "Title and Location must be set"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MailSetup setup;
    c.spoil(setup);
    EXPECT_FALSE(setup.prepare());
    const auto texts = setup.world.prompter.texts();
    // At least the cause and the save-failed line.
    ASSERT_GE(texts.size(), 2u);
    if (c.firstMessage) {
      EXPECT_EQ(texts.front(), c.firstMessage);
    }
    EXPECT_EQ(texts.back(), kSaveFailed);
    EXPECT_TRUE(setup.temp.empty());
  }
}

// A cancelled selection returns no mail, shows no message and leaves nothing in the folder.
TEST(ResultsMail, CancellingTheChoiceOfEventsIsNoFailure) {
  MailSetup setup;
  setup.screens.cancelSelection = true;
  EXPECT_FALSE(setup.prepare());
  EXPECT_TRUE(setup.world.prompter.texts().empty());
  EXPECT_TRUE(setup.temp.empty());
}

// The page opens again for as long as title or location is empty. Each failed check shows one
// message, so two visits give two messages, and the subject takes the title set on the second
// visit.
TEST(ResultsMail, TheMeetOptionsPageIsOpenedUntilTitleAndLocationAreSet) {
  MailSetup setup;
  setup.world.meet.location.clear();
  int opened = 0;
  const auto mail = setup.prepare([&opened](Meet& meet) {
    // The first visit sets the location only; the second the title too.
    if (++opened == 1) {
      meet.location = "Morin-Heights";
      meet.title.clear();
    } else {
      meet.title = "Coupe des Pays-d'en-Haut";
    }
    return true;
  });
  ASSERT_TRUE(mail);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(setup.world.prompter.texts(),
            std::vector<std::string>(2, "Title and Location must be set"));
  EXPECT_EQ(mail->subject, "SFU1001.ZIP - Coupe des Pays-d'en-Haut");
}

// The attachment is a copy of the meet as it stands in memory, title change included, in a folder
// of its own under $TMPDIR. It has no recipients, and its subject is the file name.
TEST(ResultsMail, TheMeetFileGoesAsACopyOfTheMeetAsItStands) {
  MailSetup setup;
  const std::string saved = testing::readFileBytes(setup.request.meetFilePath);
  setup.world.meet.title = "Changed since the save";
  std::optional<OutgoingMail> mail =
      prepareMeetFileMail(setup.world.ctx, setup.world.meet, "laurentides.vlm");
  ASSERT_TRUE(mail);
  EXPECT_EQ(fs::path(mail->attachmentPath).parent_path().parent_path(), setup.temp.path());
  EXPECT_EQ(fs::path(mail->attachmentPath).filename(), "laurentides.vlm");
  EXPECT_EQ(mail->subject, "laurentides.vlm");
  EXPECT_TRUE(mail->to.empty() && mail->cc.empty());
  EXPECT_NE(testing::readFileBytes(mail->attachmentPath).find("Title=Changed since the save"),
            std::string::npos);
  // The document's own file is not saved behind the user's back.
  EXPECT_EQ(testing::readFileBytes(setup.request.meetFilePath), saved);

  // A name that climbs out of the folder is kept inside it.
  const auto climbing = prepareMeetFileMail(setup.world.ctx, setup.world.meet, "../up.vlm");
  ASSERT_TRUE(climbing);
  EXPECT_EQ(fs::path(climbing->attachmentPath).parent_path(), climbing->folder->path());
  // "../up.vlm" becomes ".__up.vlm", kept in the mail's own folder.
  EXPECT_EQ(fs::path(climbing->attachmentPath).filename(), ".__up.vlm");

  mail.reset();
  // Only the first mail was reset, so just the second mail's folder remains.
  EXPECT_EQ(std::distance(fs::directory_iterator(setup.temp.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace velmora
