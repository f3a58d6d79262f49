/*
 * Runs velmora-cli judge on single score entries and checks the key=value lines it prints. Check
 * messages must go to standard error. A failed check must set status 1 yet keep the value. Bad
 * options must be usage errors with status 2 and no standard output.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/cli_runner.h"

namespace velmora {
namespace {

using velmora::testing::runCli;

TEST(CliJudge, PrintsTheEvaluatedEntry) {
  // Under rule M the entry 34-1-4 is normalized to 3.4+(-.1-.4). The minus terms combine to
  // 3.4-0.5, giving a value of 2.9.
  const auto run = runCli({"judge", "34-1-4", "--rule", "M", "--judges", "7", "--split"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out,
            "normalized=3.4+(-.1-.4)\nreduced=3.4-0.5\nvalue=2.9000\ncomponents=1\nterms=2\n"
            "minus=1\nchecked=2.9000\n");
  EXPECT_EQ(run.err, "");
}

TEST(CliJudge, MessagesOfTheChecksGoToStandardError) {
  auto run = runCli({"judge", "3.45", "--rule", "m", "--meet", "eqs"});
  EXPECT_EQ(run.exitCode, 0);
  // 3.45 has more digits than the check keeps: the value stays 3.4500 but the checked result is
  // 3.4000. The status is still 0.
  EXPECT_EQ(run.err, "message: Too many digits, precision lost [OK]\n");
  EXPECT_THAT(run.out, ::testing::HasSubstr("value=3.4500\n"));
  EXPECT_TRUE(run.out.ends_with("checked=3.4000\n"));

  // A secondary (landing) judge over the maximum keeps the value.
  run = runCli({"judge", "35", "--rule", "A", "--judges", "5", "--split", "--slot", "5"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "message: Judge 5 exceeds  3.00 [OK]\n");
  EXPECT_TRUE(run.out.ends_with("checked=3.5000\n"));

  // An entry that looks like an option comes after "--".
  run = runCli({"judge", "--rule", "D", "--", "--5"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "error=-\n");

  run = runCli({"judge", "3é", "--rule", "D"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "error=é\n");
  EXPECT_EQ(run.err, "message: Incorrect number or formula: 'é' [OK]\n");
}

TEST(CliJudge, BadOptionsAreUsageErrors) {
  for (const auto& args :
       {std::vector<std::string>{"judge", "34", "--rule", "X"},
        std::vector<std::string>{"judge", "34"}, std::vector<std::string>{"judge", "--rule", "M"},
        std::vector<std::string>{"judge", "34", "--rule", "M", "--judges", "8"},
        std::vector<std::string>{"judge", "34", "--rule", "M", "--slot", "4"},
        std::vector<std::string>{"judge", "34", "--rule", "M", "--meet", "XYZ"},
        std::vector<std::string>{"judge", "34", "--rule", "M", "--bogus"}}) {
    const auto run = runCli(args);
    EXPECT_EQ(run.exitCode, 2) << args.back();
    EXPECT_EQ(run.out, "") << args.back();
    EXPECT_THAT(run.err, ::testing::HasSubstr("usage: velmora-cli judge ENTRY")) << args.back();
  }
}

}  // namespace
}  // namespace velmora
