/*
 * Checks exportReport, which writes a report to a file whose extension picks the text, HTML or CSV
 * conversion. The fixture's filler stands in for the print command and counts its calls. The tests
 * show the order exportReport keeps: an unknown type is refused first, then an existing file needs
 * consent, and only then is the report filled and written. A cancelled fill, or a file that cannot
 * be created, leaves any older file and no extra file behind.
 */
#include "reports/report_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "report_test_support.h"
#include "reports/report_files.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using testing::loadReport;
using testing::readFileBytes;
using testing::TestWorld;

class ReportExportTest : public ::testing::Test {
 protected:
  // Has no extension; exportReport adds "." and the type.
  std::string target() const { return (folder_ / "results").string(); }
  // Counts every entry in the folder, so a leftover temporary file would show up.
  std::size_t filesInFolder() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_),
                                                  std::filesystem::directory_iterator()));
  }
  static void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // The print command in file mode: fills the entrant list, or is cancelled.
  ReportFiller filler(bool ok) {
    // When ok is false the text is left untouched and false is returned, as a cancelled print
    // command would.
    return [this, ok](ReportText& text) {
      ++fills_;
      if (ok) text = loadReport("entrants-report.txt");
      return ok;
    };
  }

  TestWorld world_;
  // The buffer exportReport hands to the filler.
  ReportText text_;
  int fills_ = 0;
  testing::TempFolder temp_{"export"};
  // A reference into temp_, so it must stay declared after temp_ to bind to an initialized member.
  const std::filesystem::path& folder_ = temp_.path();
};

TEST_F(ReportExportTest, EachTypeWritesItsConversion) {
  const std::vector<std::string> events = {"Bosses", "Sauts", "Slopestyle"};
  const ReportText report = loadReport("entrants-report.txt");
  struct Row {
    const char* type;
    std::string bytes;
  } const rows[] = {
      {"TXT", reportAsText(report)},
      {"HTM", reportAsHtml(report, Language::English)},
      {"CSV", reportAsCsv(report, events)},
      {"txt", reportAsText(report)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    // Each row starts from an empty folder, so a count of 1 proves that exactly one file was
    // written.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    EXPECT_TRUE(
        exportReport(world_.ctx, {target(), row.type, "Results"}, text_, filler(true), events));
    EXPECT_EQ(readFileBytes(target() + "." + row.type), row.bytes);
    EXPECT_EQ(filesInFolder(), 1u);
  }
  // The status message carries the report title given in the export request.
  EXPECT_EQ(world_.prompter.progressLog().back(), "status:Exporting Results");
  EXPECT_TRUE(world_.prompter.prompts().empty());
}

TEST_F(ReportExportTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
  const std::string path = target() + ".TXT";
  writeFile(path, "older report");
  world_.prompter.queue(Answer::Cancel);
  // Cancel refuses before the filler runs, so the old bytes stay and fills_ stays 0.
  EXPECT_FALSE(exportReport(world_.ctx, {target(), "TXT", "Results"}, text_, filler(true), {}));
  EXPECT_EQ(readFileBytes(path), "older report");
  EXPECT_EQ(fills_, 0);
  ASSERT_EQ(world_.prompter.texts().size(), 1u);
  EXPECT_EQ(world_.prompter.texts()[0], path + " exists. Over-write the file?");
  EXPECT_EQ(world_.prompter.prompts()[0].buttons, Buttons::OkCancel);

  world_.prompter.queue(Answer::Ok);
  EXPECT_TRUE(exportReport(world_.ctx, {target(), "TXT", "Results"}, text_, filler(true), {}));
  EXPECT_EQ(readFileBytes(path), reportAsText(loadReport("entrants-report.txt")));
}

TEST_F(ReportExportTest, ACancelledPrintCommandLeavesTheOlderFileWhole) {
  const std::string path = target() + ".HTM";
  writeFile(path, "older report");
  world_.prompter.queue(Answer::Ok);
  // The overwrite is agreed to, but the filler then fails, so the export fails after one fill.
  EXPECT_FALSE(exportReport(world_.ctx, {target(), "HTM", "Results"}, text_, filler(false), {}));
  EXPECT_EQ(fills_, 1);
  EXPECT_EQ(readFileBytes(path), "older report");
  EXPECT_EQ(filesInFolder(), 1u);  // no temporary file left behind
}

TEST_F(ReportExportTest, AnUnknownTypeIsRefusedBeforeAnythingIsWritten) {
  for (const char* type : {"PD", "PDF", ""}) {
    SCOPED_TRACE(type);
    world_.prompter.clear();
    // Each type is refused with this one message before the overwrite check or the filler.
    EXPECT_FALSE(exportReport(world_.ctx, {target(), type, "Results"}, text_, filler(true), {}));
    EXPECT_EQ(world_.prompter.texts(), (std::vector<std::string>{"Illegal filename (extention)"}));
  }
  EXPECT_EQ(fills_, 0);
  EXPECT_EQ(filesInFolder(), 0u);
}

TEST_F(ReportExportTest, AFileThatCannotBeCreatedOffersAnotherName) {
  // Creating a file fails because this folder does not exist.
  const std::string missing = (folder_ / "no-such-folder" / "results").string();
  const std::string other = (folder_ / "elsewhere.csv").string();
  struct Row {
    const char* name;
    bool withSaveAs;
    std::optional<std::string> chosen;
    bool written;
    std::vector<std::string> messages;
  } const rows[] = {
      {"no Save As", false, {}, false, {"Cannot create file: Results"}},
      {"Save As cancelled", true, std::nullopt, false, {}},
      {"another extension",
       true,
       (folder_ / "elsewhere.txt").string(),
       false,
       {"Incorrect Extension"}},
      {"that folder fails too",
       true,
       (folder_ / "nowhere" / "x.csv").string(),
       false,
       {"Cannot create file: Results"}},
      {"a good name", true, other, true, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    world_.prompter.clear();
    std::string filter;
    // Gets the type and the dialog filter; returning nullopt stands for cancelling the dialog.
    const SaveAsPrompt saveAs = [&](const std::string& type, const std::string& offered) {
      EXPECT_EQ(type, "CSV");
      filter = offered;
      return row.chosen;
    };
    EXPECT_EQ(exportReport(world_.ctx, {missing, "CSV", "Results"}, text_, filler(true), {},
                           row.withSaveAs ? saveAs : SaveAsPrompt{}),
              row.written);
    EXPECT_EQ(world_.prompter.texts(), row.messages);
    if (row.withSaveAs) {
      EXPECT_EQ(filter, "Results(*.CSV)|*.CSV||");
    }
    // Only the last row writes this file, so the rows before it can check that it is absent;
    // moving that row earlier would break them.
    EXPECT_EQ(std::filesystem::exists(other), row.written);
  }
}

}  // namespace
}  // namespace velmora
