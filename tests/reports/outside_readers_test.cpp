// The files we write are opened by the programs people open them with: the
// HTML copy of a report by a real browser engine (headless Chromium), the TD
// report by a real word processor (LibreOffice, converting it to text). Both
// are installed by the test script; a machine without them skips these.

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
  EXPECT_NE(dom.find("<title>Result for Coupe des Laurentides &amp; &lt;Amis&gt; -- Moguls Run 1 "
                     "(Female/Male)</title>"),
            std::string::npos)
      << dom;
  EXPECT_NE(dom.find("<h1>Coupe des Laurentides &amp; &lt;Amis&gt;</h1>"), std::string::npos);
  EXPECT_NE(dom.find("O'NEIL &amp; &lt;Sons&gt;, Sarah"), std::string::npos);
  EXPECT_NE(dom.find("TREMBLAY, Émilie"), std::string::npos);
  EXPECT_NE(dom.find("CÔTÉ \"COCO\", Hélène"), std::string::npos);
  EXPECT_NE(dom.find("<s>Sherbrooke</s>"), std::string::npos);
  EXPECT_EQ(dom.find("<sons>"), std::string::npos);
  EXPECT_EQ(dom.find("<amis>"), std::string::npos);
}

TEST_F(OutsideReaders, AWordProcessorOpensTheTdReportAndShowsTheNames) {
  if (!programAvailable("soffice")) GTEST_SKIP() << "LibreOffice is not installed";
  testing::TestWorld world;
  ASSERT_TRUE(loadMeetFile(world.ctx, fixturePath("full_meet.vlm"), world.meet));
  world.meet.title = testing::cp("Coupe {Laurentides} \\ Été");
  world.meet.events[0].judgeNames[9] = testing::cp("CÔTÉ, Hélène");
  const std::string report = (folder_ / "td.rtf").string();
  ASSERT_TRUE(makeTdReport(world.ctx, world.meet,
                           std::string(VELMORA_RESOURCES_DIR) + "/" + std::string(kTdTemplateName),
                           report));

  const auto run = runProgram({"soffice", "--headless",
                               "-env:UserInstallation=file://" + (folder_ / "profile").string(),
                               "--convert-to", "txt:Text", "--outdir", folder_.string(), report});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string text = readFileBytes((folder_ / "td.txt").string());
  EXPECT_NE(text.find("Competition: Coupe {Laurentides} \\ Été\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Location: Mont-Saint-Sauveur, Québec\n"), std::string::npos);
  EXPECT_NE(text.find("Technical Delegate:\tCÔTÉ, Hélène\n"), std::string::npos);
  EXPECT_NE(text.find("1\tSauts — Qualification[A]\tJan 15, 2021 \tA1234\tA1235\t1\t0\n"),
            std::string::npos);
  EXPECT_NE(text.find("Course length:\t235 (M)\n"), std::string::npos);
  EXPECT_EQ(text.find('<'), std::string::npos);  // every marker was replaced
}

}  // namespace
}  // namespace velmora
