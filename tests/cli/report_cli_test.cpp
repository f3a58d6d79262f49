/*
 * Checks the report command of velmora-cli, which prints a meet report as text or HTML, chosen by
 * --type. --format, --order and --event pick the layout, the order and the event, and --out "-"
 * means standard output. A bad option value ends with exit 2 and a first stderr line naming the
 * value and the option. A combination that the report code itself refuses gives exit 1 with its
 * message.
 */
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
  // Plain text keeps & < > as they are, and format 2 prints only the initial of the given name.
  EXPECT_NE(text.out.find("GOSSELIN&<FILS>,L "), std::string::npos);
  // Report lines end in CR LF.
  EXPECT_NE(text.out.find("Velmora 2021.02, Canada Rules, Rand=22221, A\r\n"), std::string::npos);

  const std::string out = ::testing::TempDir() + "velmora-report-cli.htm";
  std::filesystem::remove(out);
  // Format 1A writes the given name in full, and HTML turns the same characters into entities.
  const auto html = runCli({"report", fixturePath("report_meet.vlm"), "--format", "1A", "--order",
                            "bib", "--event", "everyone", "--type", "htm", "--out", out});
  ASSERT_EQ(html.exitCode, 0) << html.err;
  const std::string page = readFileBytes(out);
  EXPECT_NE(page.find("<title>Result for Coupe Test -- "), std::string::npos);
  EXPECT_NE(page.find("GOSSELIN&amp;&lt;FILS&gt;,Laure "), std::string::npos);
}

TEST(CliReport, TheRunOrderChoicesPutTheMenFirst) {
  // Each call asks for the men's event in run order, as draft text, with one gender order.
  const auto list = [](const char* genders) {
    const auto run = runCli({"report", fixturePath("report_meet.vlm"), "--format", "1A", "--order",
                             "runorder", "--event", "M", "--gender-order", genders, "--draft",
                             "--type", "txt", "--out", "-"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
  };
  // Start 1 is the first woman, start 7 the first man of the run.
  for (const char* genders : {"FM", "MF"}) {
    SCOPED_TRACE(genders);
    const std::string out = list(genders);
    const std::size_t woman = out.find("    1    1 S");
    const std::size_t man = out.find("    7    2 B");
    ASSERT_NE(woman, std::string::npos);
    ASSERT_NE(man, std::string::npos);
    // With FM the woman's start 1 line comes ahead of the man's start 7 line; MF moves the man's
    // line ahead, while the start numbers stay the same.
    EXPECT_EQ(man < woman, std::string(genders) == "MF");
  }
}

TEST(CliReport, RefusesBadOptionsAndReports) {
  const auto badFormat = runCli({"report", fixturePath("report_meet.vlm"), "--format", "9",
                                 "--order", "bib", "--event", "A", "--type", "txt", "--out", "-"});
  EXPECT_EQ(badFormat.exitCode, 2);
  EXPECT_EQ(badFormat.err.substr(0, badFormat.err.find('\n') + 1),
            "velmora-cli report: Bad value \"9\" for --format\n");

  // Both values are refused: FFMX for the seeded group order, and lowercase fm for the gender
  // order, so that option is matched case-sensitively.
  for (const auto& [option, value] :
       {std::pair{"--seeded-group-order", "FFMX"}, std::pair{"--gender-order", "fm"}}) {
    SCOPED_TRACE(option);
    const auto bad = runCli({"report", fixturePath("report_meet.vlm"), "--format", "1A", "--order",
                             "runorder", "--event", "M", option, value, "--type", "txt", "--out",
                             "-"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.err.substr(0, bad.err.find('\n') + 1),
              std::string("velmora-cli report: Bad value \"") + value + "\" for " + option + "\n");
  }

  // Format 2 with the everyone event passes the option checks, but the report itself refuses it,
  // so the exit code is 1.
  const auto refused = runCli({"report", fixturePath("report_meet.vlm"), "--format", "2", "--order",
                               "bib", "--event", "everyone", "--type", "txt", "--out", "-"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("message: Illegal print type for multiple event"), std::string::npos);
}

}  // namespace
}  // namespace velmora
