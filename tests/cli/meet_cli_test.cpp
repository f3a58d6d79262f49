/*
 * Runs velmora-cli info, resave, standings and the top-level help against fixture meets. It checks
 * what each prints on standard output and the exit status. Problems found while reading a file
 * must reach standard error as message lines with their bracketed answer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/cli_runner.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::fixturePath;
using velmora::testing::readFileBytes;
using velmora::testing::runCli;

TEST(CliInfo, PrintsTheMeetInUtf8) {
  const auto run = runCli({"info", fixturePath("full_meet.vlm")});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  // Tab-separated event lines follow the code, title and location lines. Accented names and the em
  // dash must come through unchanged.
  const std::string expectedStart =
      "code: CAN\n"
      "title: Coupe Desjardins des Laurentides — Championnat provincial de ski acrobatique, "
      "bosses, sauts, demi-lune et slopestyle\n"
      "location: Mont-Saint-Sauveur, Québec\n"
      "event: A\tSauts — Qualification\tA\t5\t1\n"
      "event: S\tAcroSki\tS\t5\t1\n"
      "event: M\tBosses\tM\t5\t2\n";
  EXPECT_EQ(run.out.substr(0, expectedStart.size()), expectedStart);
  EXPECT_THAT(run.out, ::testing::HasSubstr("event: A2\tSauts — Finale\tA\t5\t1\n"));
  EXPECT_TRUE(run.out.ends_with("entrants: 5\n"));
}

TEST(CliInfo, MessagesGoToStandardErrorAndTheFileStillCounts) {
  // Junk before the data produces a message, but the file still loads with status 0 and its
  // entrant counts.
  const auto run = runCli({"info", fixturePath("front_junk.vlm")});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err,
            "message: line 1: Incorrect Velmora data at front of file. Hit OK to skip to data. "
            "[OK]\n");
  EXPECT_THAT(run.out, ::testing::HasSubstr("entrants: 1\n"));
}

TEST(CliInfo, AFileThatCannotBeOpenedFails) {
  const auto run = runCli({"info", fixturePath("no-such-meet.vlm")});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_THAT(run.err, ::testing::HasSubstr("message: Cannot open the file"));
  EXPECT_EQ(run.out, "");
  // A missing meet argument and an unknown option also fail.
  EXPECT_NE(runCli({"info"}).exitCode, 0);
  EXPECT_NE(runCli({"info", "a.vlm", "--bogus"}).exitCode, 0);
}

TEST(CliResave, WritesTheSameMeetAgain) {
  const std::string out = ::testing::TempDir() + "velmora-resave.vlm";
  std::filesystem::remove(out);
  // The illegal bib is reported, yet the resave succeeds. The file it writes starts with
  // CRLF-terminated [param] lines.
  const auto run = runCli({"resave", fixturePath("problems.vlm"), out});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_THAT(run.err, ::testing::HasSubstr("message: line 13: Illegal bib for: FIRST,Amy [OK]\n"));
  const std::string written = readFileBytes(out);
  EXPECT_TRUE(written.starts_with("[param]\r\nVersion=202102\r\n"));
  EXPECT_THAT(written, ::testing::HasSubstr("\r\nName=EIGHTH,Hal Stowe M_ ? 8 M1A1\r\n"));

  // A second resave of what was written changes nothing but the save time.
  const std::string again = ::testing::TempDir() + "velmora-resave2.vlm";
  EXPECT_EQ(runCli({"resave", out, again}).err, "");
  // Same removal as withoutSaveTime elsewhere; both texts must contain DateSaved=.
  auto withoutDate = [](std::string text) {
    const auto at = text.find("DateSaved=");
    return text.erase(at, text.find('\n', at) - at);
  };
  EXPECT_EQ(withoutDate(readFileBytes(again)), withoutDate(written));
  std::filesystem::remove(out);
  std::filesystem::remove(again);
}

TEST(CliStandings, PlacesWithSharedPlacesAndStatuses) {
  const auto event = runCli({"standings", fixturePath("standings.vlm"), "--event", "h"});
  EXPECT_EQ(event.exitCode, 0);
  EXPECT_EQ(event.err, "");
  // Each sex is ranked on its own. Tied scores share place 2, and the next skier takes place 4. A
  // dns prints in place of a score.
  EXPECT_EQ(event.out,
            "1\tF\t31\tARSENAULT,Léa\t25.00\n"
            "2\tF\t32\tBÉLANGER,Zoé\t24.00\n"
            "2\tF\t33\tCARON,Maëlle\t24.00\n"
            "4\tF\t34\tDUBÉ,Anaïs\t22.50\n"
            "1\tM\t41\tÉTHIER,Noé\t26.50\n"
            "2\tM\t42\tFORTIN,Loïc\tdns\n");

  const auto moguls = runCli({"standings", fixturePath("full_meet.vlm"), "--event", "M"});
  EXPECT_EQ(moguls.out,
            "1\tF\t11\tTREMBLAY,Émilie\t38.37\n"
            "2\tF\t12\tO'NEIL,Sarah Jane\t34.33\n");
  const auto secondRun =
      runCli({"standings", fixturePath("full_meet.vlm"), "--event", "M", "--run", "2"});
  // With --run 2 only that run is ranked, so the first woman shows dnf there.
  EXPECT_EQ(secondRun.out.substr(0, secondRun.out.find('\n')), "1\tF\t11\tTREMBLAY,Émilie\tdnf");
}

TEST(CliStandings, RefusesUnknownEventsAndRuns) {
  const auto noEvent = runCli({"standings", fixturePath("standings.vlm"), "--event", "Q"});
  EXPECT_NE(noEvent.exitCode, 0);
  EXPECT_EQ(noEvent.err, "velmora-cli: no event Q in this meet\n");
  // A run number past the event's runs fails, and so does standings without --event.
  EXPECT_NE(
      runCli({"standings", fixturePath("full_meet.vlm"), "--event", "M", "--run", "3"}).exitCode,
      0);
  EXPECT_NE(runCli({"standings", fixturePath("full_meet.vlm")}).exitCode, 0);
}

TEST(CliHelp, ListsTheCommandsAndTheVersion) {
  const auto help = runCli({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_THAT(help.out, ::testing::HasSubstr("  info MEET.vlm"));
  EXPECT_THAT(help.out, ::testing::HasSubstr("  resave IN.vlm OUT.vlm"));
  EXPECT_EQ(runCli({"--version"}).out, "Velmora 21.02\n");
  // An unknown command also ends with a nonzero status.
  EXPECT_NE(runCli({"frobnicate"}).exitCode, 0);
}

}  // namespace
}  // namespace velmora
