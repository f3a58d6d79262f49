/*
 * Checks the td command, which fills an RTF template with a meet's data and writes the TD report
 * to --out. The output stays in the template's Windows-1252 RTF, with non-ASCII characters written
 * as \' hex escapes. Before replacing a file that already exists the command asks; the default
 * answer, Cancel, leaves that file alone and fails the run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/cli_runner.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::fixturePath;
using velmora::testing::sourcePath;
using velmora::testing::readFileBytes;
using velmora::testing::runCli;

const std::string kTemplate = sourcePath("resources/TD Report Template.RTF");

TEST(CliTd, FillsTheTemplateAndKeepsAnExistingReport) {
  const std::string out = ::testing::TempDir() + "velmora-td-cli.rtf";
  std::filesystem::remove(out);
  const auto run =
      runCli({"td", fixturePath("full_meet.vlm"), "--template", kTemplate, "--out", out});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::string report = readFileBytes(out);
  // The RTF header from the template must come through unchanged.
  EXPECT_TRUE(report.starts_with("{\\rtf1\\ansi\\ansicpg1252"));
  EXPECT_THAT(report, ::testing::HasSubstr(
                          "{\\b Competition:} Coupe Desjardins des Laurentides \\'97 Championnat"));
  EXPECT_THAT(report, ::testing::HasSubstr("{\\b Location:} Mont-Saint-Sauveur, Qu\\'e9bec\\par"));
  EXPECT_THAT(report, ::testing::HasSubstr("{\\b Type of meet:} CAN\\tab"));
  // Event 6 (halfpipe) has two men, Gagnon and Roy.
  EXPECT_THAT(report,
              ::testing::HasSubstr(" 6\\tab Demi-lune[H]\\tab \\tab \\tab \\tab 0\\tab 2\\par"));

  // A report that exists was probably completed by hand: the default answer keeps it.
  std::ofstream(out, std::ios::binary) << "completed";
  const auto again =
      runCli({"td", fixturePath("full_meet.vlm"), "--template", kTemplate, "--out", out});
  // With no queued answer the prompt takes its default, Cancel, so the run exits non-zero and the
  // file keeps its hand-written text.
  EXPECT_NE(again.exitCode, 0);
  EXPECT_EQ(again.err,
            "message: File exists. If you record over a written TD report, you'll lose the report. "
            "OK? [Cancel]\nvelmora-cli: TD report not written to " +
                out + "\n");
  EXPECT_EQ(readFileBytes(out), "completed");
  std::filesystem::remove(out);
}

TEST(CliTd, WrongArgumentsAndAMissingTemplateFail) {
  const std::string out = ::testing::TempDir() + "velmora-td-cli-missing.rtf";
  // A template that cannot be opened is reported through the prompter, and no output file is
  // created.
  const auto missing =
      runCli({"td", fixturePath("full_meet.vlm"), "--template", "/no/such.rtf", "--out", out});
  EXPECT_NE(missing.exitCode, 0);
  EXPECT_THAT(missing.err,
              ::testing::HasSubstr("message: Cannot open paramater file /no/such.rtf [OK]\n"));
  EXPECT_FALSE(std::filesystem::exists(out));
  // A missing --template, a missing meet file and an unknown option each make the run fail.
  EXPECT_NE(runCli({"td", fixturePath("full_meet.vlm"), "--out", out}).exitCode, 0);
  EXPECT_NE(runCli({"td", "--template", kTemplate, "--out", out}).exitCode, 0);
  EXPECT_NE(
      runCli({"td", fixturePath("full_meet.vlm"), "--template", kTemplate, "--out", out, "--bogus"})
          .exitCode,
      0);
}

}  // namespace
}  // namespace velmora
