// The files we write are opened by the programs people open them with: the
// HTML copy of a report by a real browser engine (headless Chromium), the TD
// report by a real word processor (LibreOffice, converting it to text). Both
// are installed by the test script; a machine without them skips these.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "document/meet_file.h"
#include "report_test_support.h"
#include "reports/report_files.h"
#include "reports/td_report.h"
#include "support/cli_runner.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using testing::fixturePath;
using testing::sourcePath;
using testing::loadReport;
using testing::programAvailable;
using testing::readFileBytes;
using testing::runProgram;

class OutsideReaders : public ::testing::Test {
 protected:
  testing::TempFolder temp_{"readers"};
  const std::filesystem::path& folder_ = temp_.path();
};

TEST_F(OutsideReaders, ABrowserShowsTheNamesOfAnHtmlReportAsText) {
  if (!programAvailable("chromium")) GTEST_SKIP() << "chromium is not installed";
  const std::filesystem::path page = folder_ / "entrants.htm";
  std::ofstream(page, std::ios::binary)
      << reportAsHtml(loadReport("entrants-report.txt"), Language::English);

  const auto run = runProgram({"chromium", "--headless", "--no-sandbox", "--disable-gpu",
                               "--user-data-dir=" + (folder_ / "profile").string(), "--dump-dom",
                               "file://" + page.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The DOM as the browser built it, serialized in UTF-8: the names are text,
  // with their '&' and '<' intact, and no element came out of them.
  const std::string& dom = run.out;
  EXPECT_THAT(dom, ::testing::HasSubstr(
                       "<title>Result for Coupe des Laurentides &amp; &lt;Amis&gt; -- Moguls Run 1 "
                       "(Female/Male)</title>"))
      << dom;
  EXPECT_THAT(dom, ::testing::HasSubstr("<h1>Coupe des Laurentides &amp; &lt;Amis&gt;</h1>"));
  EXPECT_THAT(dom, ::testing::HasSubstr("O'NEIL &amp; &lt;Sons&gt;, Sarah"));
  EXPECT_THAT(dom, ::testing::HasSubstr("TREMBLAY, Émilie"));
  EXPECT_THAT(dom, ::testing::HasSubstr("CÔTÉ \"COCO\", Hélène"));
  EXPECT_THAT(dom, ::testing::HasSubstr("<s>Sherbrooke</s>"));
  EXPECT_THAT(dom, ::testing::Not(::testing::HasSubstr("<sons>")));
  EXPECT_THAT(dom, ::testing::Not(::testing::HasSubstr("<amis>")));
}

TEST_F(OutsideReaders, AWordProcessorOpensTheTdReportAndShowsTheNames) {
  if (!programAvailable("soffice")) GTEST_SKIP() << "LibreOffice is not installed";
  testing::TestWorld world;
  ASSERT_TRUE(loadMeetFile(world.ctx, fixturePath("full_meet.vlm"), world.meet));
  world.meet.title = testing::cp("Coupe {Laurentides} \\ Été");
  world.meet.events[0].judgeNames[9] = testing::cp("CÔTÉ, Hélène");
  const std::string report = (folder_ / "td.rtf").string();
  ASSERT_TRUE(makeTdReport(world.ctx, world.meet,
                           sourcePath("resources/" + std::string(kTdTemplateName)),
                           report));

  const auto run = runProgram({"soffice", "--headless",
                               "-env:UserInstallation=file://" + (folder_ / "profile").string(),
                               "--convert-to", "txt:Text", "--outdir", folder_.string(), report});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string text = readFileBytes((folder_ / "td.txt").string());
  EXPECT_THAT(text, ::testing::HasSubstr("Competition: Coupe {Laurentides} \\ Été\n")) << text;
  EXPECT_THAT(text, ::testing::HasSubstr("Location: Mont-Saint-Sauveur, Québec\n"));
  EXPECT_THAT(text, ::testing::HasSubstr("Technical Delegate:\tCÔTÉ, Hélène\n"));
  EXPECT_THAT(text, ::testing::HasSubstr(
                        "1\tSauts — Qualification[A]\tJan 15, 2021 \tA1234\tA1235\t1\t0\n"));
  EXPECT_THAT(text, ::testing::HasSubstr("Course length:\t235 (M)\n"));
  EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("<")));  // every marker was replaced
}

}  // namespace
}  // namespace velmora
