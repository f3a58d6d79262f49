// The Import / Export screen's start: opening the import file, reading part
// of another meet, and handing an export to its writer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interchange/entrant_list_export.h"
#include "interchange/entrant_list_import.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::fixturePath;
using velmora::testing::readFileBytes;
using velmora::testing::TempFolder;
using velmora::testing::TestWorld;
using velmora::testing::writeFileBytes;
using Texts = std::vector<std::string>;

// A spreadsheet import request for the given folder and title. Callers pass the folder with its
// trailing slash already on.
InterchangeRequest spreadsheetIn(const std::string& directory, const std::string& title) {
  InterchangeRequest request;
  setFormat(request, InterchangeFormat::Spreadsheet);
  request.directory = directory;
  request.fileTitle = title;
  return request;
}

// A title with a file behind it is read directly. "list.old" finds list.csv, so the title is cut
// at its dot and the format's extension put in its place. The title "none" has no file, so the
// missing-file message is shown and the dialog opens. An upper-case ".CSV" is accepted, ".txt" is
// refused, and a chosen file that does not exist is reported by name.
TEST(ImportFile, OpensThePathOrOffersAnother) {
  TempFolder folder("import-file");
  writeFileBytes(folder.file("list.csv"), "a,b,c\n");
  writeFileBytes(folder.file("other.CSV"), "d,e,f\n");
  writeFileBytes(folder.file("other.txt"), "g,h,i\n");
  // chosen is what the fake dialog returns, nullopt for Cancel. bytes is the expected content,
  // nullopt when nothing is read. texts are the prompter messages in order.
  struct Row {
    const char* name;
    std::string title;
    std::optional<std::string> chosen;
    std::optional<std::string> bytes;
    Texts texts;
  };
  const Row rows[] = {
      {"the built path, title cut at its dot", "list.old", std::nullopt, "a,b,c\n", {}},
      {"missing, dialog cancelled",
       "none",
       std::nullopt,
       std::nullopt,
       {"Missing file for Spreadsheet"}},
      {"another file chosen",
       "none",
       folder.file("other.CSV"),
       "d,e,f\n",
       {"Missing file for Spreadsheet"}},
      {"wrong extension",
       "none",
       folder.file("other.txt"),
       std::nullopt,
       {"Missing file for Spreadsheet", "Incorrect Extension in other.txt"}},
      {"chosen file missing",
       "none",
       folder.file("gone.csv"),
       std::nullopt,
       {"Missing file for Spreadsheet", "Cannot open file gone.csv"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh world per row keeps prompter messages from carrying over.
    TestWorld world;
    std::vector<std::string> filters;
    const auto bytes =
        openImportFile(world.ctx, spreadsheetIn(folder.path().string() + "/", row.title),
                       [&](const std::string& filter) {
                         filters.push_back(filter);
                         return row.chosen;
                       });
    EXPECT_EQ(bytes, row.bytes);
    EXPECT_EQ(world.prompter.texts(), row.texts);
    // In these rows the dialog opens exactly once whenever any message was shown, and the first
    // message is always the missing-file text. It is never opened when the built path exists.
    EXPECT_EQ(filters.size(), row.texts.size() > 0 ? 1u : 0u);
    if (!filters.empty()) {
      EXPECT_EQ(filters[0], "Spreadsheet (*.csv)|*.csv||");
    }
  }
}

// An import is refused once the meet holds any entrant, and the refusal is shown through the
// prompter.
TEST(ImportFile, NeedsAMeetWithoutEntrants) {
  TestWorld world;
  EXPECT_TRUE(canImport(world.ctx, world.meet));
  world.addEntrant("DOE,Jane");
  EXPECT_FALSE(canImport(world.ctx, world.meet));
  EXPECT_EQ(world.prompter.texts(), Texts{"Cannot import with existing people."});
}

// The home meet is loaded first, and the other meet is merged into it with meet options asked for.
// Yes keeps the request flag and takes the other meet's title. No clears the flag and keeps "Home
// Meet". Both answers give 4 entrants.
TEST(ImportMeetPart, MeetOptionsAreConfirmedWhileMerging) {
  for (const Answer answer : {Answer::Yes, Answer::No}) {
    SCOPED_TRACE(answer == Answer::Yes ? "yes" : "no");
    TestWorld world;
    ASSERT_TRUE(
        readMeet(world.ctx, readFileBytes(fixturePath("merge_home.vlm")), world.meet).complete());
    // The load's own messages are cleared, so only the merge's prompts are compared.
    world.prompter.clear();
    world.prompter.queue(answer);
    InterchangeRequest request;
    setFormat(request, InterchangeFormat::AnotherMeet);
    request.meetOptions = true;
    importMeetPart(world.ctx, world.meet, request, readFileBytes(fixturePath("merge_other.vlm")),
                   true, [](Meet&, MergeMap&) { return true; });
    EXPECT_EQ(world.prompter.texts(),
              Texts{"Warning! You are about to override all your meet options. OK?"});
    EXPECT_EQ(request.meetOptions, answer == Answer::Yes);
    EXPECT_EQ(world.meet.title, answer == Answer::Yes ? "Other Meet" : "Home Meet");
    EXPECT_EQ(world.meet.entrantCount(), 4);
    EXPECT_EQ(world.prompter.progressLog().front(), "status:Importing Velmora");
  }
}

// An import (not a merge) takes what the categories say into an empty meet.
TEST(ImportMeetPart, CategoriesAreTheLoadOptions) {
  TestWorld world;
  InterchangeRequest request;
  setFormat(request, InterchangeFormat::AnotherMeet);
  // Bibs, registrations, scores and event options are off, so only entrants and events come
  // across.
  request.bibs = request.registrations = request.scores = request.eventOptions = false;
  const ReadResult read = importMeetPart(world.ctx, world.meet, request,
                                         readFileBytes(fixturePath("merge_other.vlm")), false);
  EXPECT_TRUE(read.complete());
  const Meet& meet = world.meet;
  EXPECT_EQ(meet.title, "");
  // The other meet alone holds 3 entrants, one fewer than after the merge. Bib 0, no events
  // entered and no run score show the turned-off categories.
  ASSERT_EQ(meet.entrantCount(), 3);
  EXPECT_EQ(meet.entrant(0).bib, 0);
  EXPECT_EQ(meet.entrant(0).entered, (std::array<bool, kMaxEvents>{}));
  EXPECT_EQ(findRunScore(meet.entrant(1), 0, 0), nullptr);
  ASSERT_EQ(meet.eventCount, 3);
  EXPECT_EQ(meet.events[0].title, "Moguls");  // the section's keys were not taken
}

// Records each writer call as text. The archive writer always returns "/out/SFU1001.zip", so a
// test can see the title follow the written archive. tdWritten decides the TD report's result.
class RecordingWriters : public ExportWriters {
 public:
  bool writeReport(const std::string& path, const std::string& type) override {
    calls.push_back("report " + path + " " + type);
    return true;
  }
  std::optional<std::string> writeArchive(const std::string& path) override {
    calls.push_back("archive " + path);
    return "/out/SFU1001.zip";
  }
  bool writeTdReport(const std::string& path) override {
    calls.push_back("td " + path);
    return tdWritten;
  }
  Texts calls;
  bool tdWritten = true;
};

// The path is the folder plus the title cut at its dot: "/out/" with "spring.v2" gives
// "/out/spring". The report kinds add TXT, HTM or CSV, and the TD report adds ".rtf". A report
// without results calls no writer and returns false. The archive row renames fileTitle to SFU1001,
// the stem of the path its writer returned. A failed TD report shows no message and returns false.
TEST(StartExport, HandsTheRequestToItsWriter) {
  struct Row {
    const char* name;
    InterchangeFormat format;
    ReportKind kind;
    bool results;
    bool tdWritten;
    bool written;
    Texts calls;
    Texts texts;
    std::string titleAfter;
  };
  const Row rows[] = {
      {"text report",
       InterchangeFormat::Report,
       ReportKind::Text,
       true,
       true,
       true,
       {"report /out/spring TXT"},
       {"File '/out/spring.TXT written."},
       "spring.v2"},
      {"web page",
       InterchangeFormat::Report,
       ReportKind::Webpage,
       true,
       true,
       true,
       {"report /out/spring HTM"},
       {"File '/out/spring.HTM written."},
       "spring.v2"},
      {"spreadsheet",
       InterchangeFormat::Report,
       ReportKind::Excel,
       true,
       true,
       true,
       {"report /out/spring CSV"},
       {"File '/out/spring.CSV written."},
       "spring.v2"},
      {"report without results",
       InterchangeFormat::Report,
       ReportKind::Text,
       false,
       true,
       false,
       {},
       {},
       "spring.v2"},
      {"archive renamed",
       InterchangeFormat::TransmissionArchive,
       ReportKind::Text,
       true,
       true,
       true,
       {"archive /out/spring.zip"},
       {},
       "SFU1001"},
      {"TD report",
       InterchangeFormat::TdReport,
       ReportKind::Text,
       false,
       true,
       true,
       {"td /out/spring.rtf"},
       {"File '/out/spring.RTF' written."},
       "spring.v2"},
      {"TD report failed",
       InterchangeFormat::TdReport,
       ReportKind::Text,
       false,
       false,
       false,
       {"td /out/spring.rtf"},
       {},
       "spring.v2"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestWorld world;
    InterchangeRequest request;
    request.direction = InterchangeDirection::Export;
    setFormat(request, row.format);
    request.results = row.results;
    request.reportKind = row.kind;
    request.directory = "/out/";
    request.fileTitle = "spring.v2";
    // A fresh writer per row keeps the call log of one row out of the next.
    RecordingWriters writers;
    writers.tdWritten = row.tdWritten;
    EXPECT_EQ(startExport(world.ctx, request, writers), row.written);
    EXPECT_EQ(writers.calls, row.calls);
    EXPECT_EQ(world.prompter.texts(), row.texts);
    // Only the archive row changes the title; every other row leaves "spring.v2".
    EXPECT_EQ(request.fileTitle, row.titleAfter);
  }
}

// An export needs at least one event. An empty meet is refused with a message, and one added event
// is enough.
TEST(StartExport, NeedsAnEvent) {
  TestWorld world;
  EXPECT_FALSE(canExport(world.ctx, world.meet));
  EXPECT_EQ(world.prompter.texts(), Texts{"No events exist -- use Options/AddAnotherEvent"});
  addEvent(world.meet, RuleSet::Moguls);
  EXPECT_TRUE(canExport(world.ctx, world.meet));
}

}  // namespace
}  // namespace velmora
