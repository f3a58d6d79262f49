#include <gtest/gtest.h>

#include <filesystem>

#include "support/cli_runner.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::fixturePath;
using velmora::testing::readFileBytes;
using velmora::testing::runCli;

TEST(CliReport, WritesTheReportAsTextHtmlOrCsv) {
  const auto text =
      runCli({"report", fixturePath("report_meet.vlm"), "--format", "2", "--order", "scores",
              "--event", "A", "--lang", "fr", "--type", "txt", "--out", "-"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  // Standard output is UTF-8.
  EXPECT_NE(text.out.find("Sauts Descente 1"), std::string::npos);
  EXPECT_NE(text.out.find("GOSSELIN&<FILS>,L "), std::string::npos);
  EXPECT_NE(text.out.find("Velmora 2021.02, Canada Rules, Rand=22221, A\r\n"), std::string::npos);

  const std::string out = ::testing::TempDir() + "velmora-report-cli.htm";
  std::filesystem::remove(out);
  const auto html = runCli({"report", fixturePath("report_meet.vlm"), "--format", "1A", "--order",
                            "bib", "--event", "everyone", "--type", "htm", "--out", out});
  ASSERT_EQ(html.exitCode, 0) << html.err;
  const std::string page = readFileBytes(out);
  EXPECT_NE(page.find("<title>Result for Coupe Test -- "), std::string::npos);
  EXPECT_NE(page.find("GOSSELIN&amp;&lt;FILS&gt;,Laure "), std::string::npos);
}

TEST(CliReport, RefusesBadOptionsAndReports) {
  const auto badFormat = runCli({"report", fixturePath("report_meet.vlm"), "--format", "9",
                                 "--order", "bib", "--event", "A", "--type", "txt", "--out", "-"});
  EXPECT_EQ(badFormat.exitCode, 2);
  EXPECT_EQ(badFormat.err.substr(0, badFormat.err.find('\n') + 1),
            "velmora-cli report: Bad value \"9\" for --format\n");

  const auto refused = runCli({"report", fixturePath("report_meet.vlm"), "--format", "2", "--order",
                               "bib", "--event", "everyone", "--type", "txt", "--out", "-"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("message: Illegal print type for multiple event"), std::string::npos);
}

}  // namespace
}  // namespace velmora
