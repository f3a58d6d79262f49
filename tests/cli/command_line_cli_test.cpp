// What every velmora-cli command promises: its exit status, one line per
// message, and option errors that name the option.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::fixturePath;
using velmora::testing::runCli;

// One run of the program: its arguments, the exit status it must end with and a piece of standard
// error. The name labels the row in failure output through SCOPED_TRACE.
struct StatusRow {
  const char* name;
  std::vector<std::string> args;
  int exitCode;
  std::string errPart;  // a piece standard error must hold
};

// Runs the rows in turn. EXPECT_ rather than ASSERT_ lets every row run even after one fails, and
// each failure prints that run's whole standard error.
void checkRows(const std::vector<StatusRow>& rows) {
  for (const StatusRow& row : rows) {
    SCOPED_TRACE(row.name);
    const auto run = runCli(row.args);
    EXPECT_EQ(run.exitCode, row.exitCode) << run.err;
    // A substring check, so a row may give only part of a message, such as the "cannot read " row
    // whose path comes after it.
    EXPECT_NE(run.err.find(row.errPart), std::string::npos) << run.err;
  }
}

// Input that is read but not accepted ends with status 1. The message is either one from the
// scoring code, showing the answer taken such as [OK], or a velmora-cli line for checks made by
// the command line program itself.
TEST(CliExitStatus, RefusedInputIsOne) {
  const std::string meet = fixturePath("standings.vlm");
  checkRows({
      {"a judge entry with a bad character",
       {"judge", "3a", "--rule", "M"},
       1,
       "message: Incorrect number or formula: 'a' [OK]\n"},
      {"a judge value over the maximum",
       {"judge", "250", "--rule", "M"},
       1,
       "message: Judge 1 exceeds 20.00 [OK]\n"},
      {"a mogul turn mark under a tenth",
       {"judge", "0", "--rule", "M"},
       1,
       "message: Judge 1 less than 0.1 [OK]\n"},
      {"a feature mark over 100",
       {"judge", "101/5", "--rule", "B"},
       1,
       "message: Feature exceeds 100 [OK]\n"},
      {"an empty jump code", {"dd", ""}, 1, "velmora-cli: no jump code given\n"},
      {"a jump code of blanks", {"dd", "  "}, 1, "velmora-cli: no jump code given\n"},
      {"a jump code that fails", {"dd", "bQ"}, 1, "message: Maneuver name not found"},
      {"qualifiers that qualify each other",
       {"standings", fixturePath("qualifier_loop.vlm"), "--event", "A"},
       1,
       "message: Too many qualifier levels [OK]\n"},
      {"an event the meet does not have",
       {"standings", meet, "--event", "Q"},
       1,
       "velmora-cli: no event Q in this meet\n"},
      {"a run the event does not have",
       {"standings", meet, "--event", "H", "--run", "10"},
       1,
       "velmora-cli: run 10 is not a run of event H\n"},
      {"a meet that is not there",
       {"info", fixturePath("no-such-meet.vlm")},
       1,
       "velmora-cli: cannot read "},
  });
}

// Misuse of the command line ends with status 2, and each message begins with the command and
// names the option. The first row also shows the usage line printed after it.
TEST(CliExitStatus, UsageErrorsAreTwoAndNameTheOption) {
  const std::string meet = fixturePath("standings.vlm");
  checkRows({
      {"an option without its value",
       {"standings", meet, "--event"},
       2,
       "velmora-cli standings: --event needs a value\n"
       "usage: velmora-cli standings MEET.vlm --event CODE [--run N]\n"},
      {"an option followed by another",
       {"standings", meet, "--event", "--run", "1"},
       2,
       "velmora-cli standings: --event needs a value\n"},
      {"an option given twice",
       {"standings", meet, "--event", "H", "--event", "H"},
       2,
       "velmora-cli standings: --event given twice\n"},
      {"too many arguments",
       {"info", meet, "other.vlm"},
       2,
       "velmora-cli info: too many arguments\n"},
      {"a missing argument", {"resave", meet}, 2, "velmora-cli resave: OUT.vlm is missing\n"},
      {"a required option left out",
       {"standings", meet},
       2,
       "velmora-cli standings: --event is required\n"},
      {"a run that is not a whole number",
       {"standings", meet, "--event", "H", "--run", "1.5"},
       2,
       "velmora-cli standings: --run takes a whole number from 1 to 10\n"},
      {"a signed run",
       {"standings", meet, "--event", "H", "--run", "+1"},
       2,
       "--run takes a whole number"},
      {"judges that are not a whole number",
       {"judge", "34", "--rule", "M", "--judges", "5.0"},
       2,
       "velmora-cli judge: --judges takes a whole number from 1 to 7\n"},
      {"a seed with a fraction",
       {"generate", "--entrants", "2", "--events", "1", "--seed", "1.5", "--out", "x.vlm"},
       2,
       "velmora-cli generate: --seed takes a whole number\n"},
      {"an unknown option",
       {"info", meet, "--bogus"},
       2,
       "velmora-cli info: unknown option --bogus\n"},
      {"a flag with a value",
       {"judge", "34", "--rule", "A", "--split=yes"},
       2,
       "velmora-cli judge: --split takes no value\n"},
      {"no command", {}, 2, "velmora-cli: a command is needed"},
      {"an unknown command", {"frobnicate"}, 2, "velmora-cli: unknown command 'frobnicate'"},
  });
}

// --event=H and --run=2 are read as if the values followed as separate words. Only the first
// output line, cut at the first newline, is compared.
TEST(CliExitStatus, AnOptionValueMayFollowAnEqualsSign) {
  const auto run = runCli({"standings", fixturePath("standings.vlm"), "--event=H", "--run=2"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Tab-separated place, sex, bib, name and value: here first place, F, bib 34, with 22.50.
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "1\tF\t34\tDUBÉ,Anaïs\t22.50");
}

// Rule set B reads its marks as features separated by "/". 100/1H/50 comes back as 100/100/50, so
// 1H counts as 100, and the value 250 is their sum, 100 + 100 + 50, which checked repeats.
TEST(CliJudge, FeatureMarksGoThroughTheirOwnGrammar) {
  const auto run = runCli({"judge", "100/1H/50", "--rule", "B"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "features=100/100/50\nvalue=250.0000\nchecked=250.0000\n");
  EXPECT_EQ(run.err, "");
}

TEST(CliJudge, MogulJudgesAreSplitLikeEveryMogulEvent) {
  // Seven judges: five turn judges, then two air judges. The seventh slot is
  // an air judge, which marks no turns and needs no deduction.
  const auto air = runCli({"judge", "34", "--rule", "M", "--judges", "7", "--slot", "7"});
  EXPECT_EQ(air.exitCode, 0) << air.err;
  EXPECT_EQ(air.err, "");
  // Slot 5 of seven is a turn judge, so the single mark 34 is refused with status 1, because
  // moguls turn marks need two components.
  const auto turn = runCli({"judge", "34", "--rule", "M", "--judges", "7", "--slot", "5"});
  EXPECT_EQ(turn.exitCode, 1);
  EXPECT_TRUE(turn.err.starts_with("message: Moguls must have 2 components")) << turn.err;
}

TEST(CliMessages, ReaderMessagesSayTheLineAndTheAnswerOnOneLine) {
  // The file is written into the test temporary folder and removed at the end. No ASSERT_ stops
  // the test early, so the removal runs even when a check fails.
  const std::string out = ::testing::TempDir() + "velmora-lines.vlm";
  const auto run = runCli({"resave", fixturePath("problems.vlm"), out});
  EXPECT_EQ(run.exitCode, 0);
  // The reader puts the file's line number before the text and the answer taken after it.
  EXPECT_NE(run.err.find("message: line 13: Illegal bib for: FIRST,Amy [OK]\n"), std::string::npos)
      << run.err;
  // A message with a line break in it still takes one line.
  const auto junk = runCli({"info", fixturePath("front_junk.vlm")});
  EXPECT_EQ(junk.err,
            "message: line 1: Incorrect Velmora data at front of file. Hit OK to skip to data. "
            "[OK]\n");
  std::filesystem::remove(out);
}

// Reading a folder fails with status 1 and nothing on standard output.
TEST(CliFiles, AFolderIsADirectoryAndAMissingFolderClaimsNoPreviousFile) {
  const std::string folder = ::testing::TempDir();
  const auto read = runCli({"info", folder});
  EXPECT_EQ(read.exitCode, 1);
  EXPECT_EQ(read.out, "");
  EXPECT_NE(read.err.find("is a directory"), std::string::npos) << read.err;

  // Writing into a folder that does not exist fails with the system's error text. The message must
  // not mention a previous file, since there was none at that path.
  const std::string intoMissing = folder + "velmora-no-such-folder/meet.vlm";
  const auto save = runCli({"resave", fixturePath("standings.vlm"), intoMissing});
  EXPECT_EQ(save.exitCode, 1);
  EXPECT_NE(save.err.find("message: Cannot write the file " + intoMissing +
                          ": No such file or directory. [OK]\n"),
            std::string::npos)
      << save.err;
  EXPECT_EQ(save.err.find("previous file"), std::string::npos) << save.err;

  // Saving onto an existing folder is refused too, with status 1 and a directory message.
  const auto overFolder = runCli({"resave", fixturePath("standings.vlm"), folder});
  EXPECT_EQ(overFolder.exitCode, 1);
  EXPECT_NE(overFolder.err.find("is a directory"), std::string::npos) << overFolder.err;
}

// Wrapped help lines go on after a newline and six spaces. The loop replaces those seven
// characters with one space, so "input was" at a line end and "refused" on the next indented line
// join as "input was refused", and each expected piece is found whole.
TEST(CliHelp, ExplainsTheExitStatusTheColumnsAndTheLetters) {
  auto help = runCli({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  // Long texts are wrapped: read them as one line.
  for (std::size_t at; (at = help.out.find("\n      ")) != std::string::npos;)
    help.out.replace(at, 7, " ");
  for (const char* part :
       {"Exit status, the same for every command:\n  0  done\n  1  failed, or the input was "
        "refused",
        "  2  usage error", "message: <text> [<answer taken>]",
        "  A aerials   S acro (ballet)   M moguls   D duals   T big air\n",
        "  A aerials   T table top   K knockout aerials   M moguls   D dual moguls\n",
        "place, sex (M, F or ?), bib, name", "\"event: <code>\\t<title>\\t<rule set letter>"}) {
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
  }
  // Help for a single command also exits with 0 and starts with that command's usage, indented by
  // two spaces.
  const auto one = runCli({"standings", "--help"});
  EXPECT_EQ(one.exitCode, 0);
  EXPECT_TRUE(one.out.starts_with("  standings MEET.vlm --event CODE [--run N]\n")) << one.out;
}

}  // namespace
}  // namespace velmora
