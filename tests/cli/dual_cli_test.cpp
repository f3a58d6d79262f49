// velmora-cli bracket and heat on a small dual moguls meet written for the
// test: four women seeded 1 to 4, five judges, no runoff.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "document/meet_file.h"
#include "model/meet.h"
#include "structure/dual_seeding.h"
#include "support/cli_runner.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::runCli;
using velmora::testing::TempFolder;
using velmora::testing::TestWorld;

// Builds one Duals event with five judges and no runoff for either sex, then enters four women
// with bibs 1 to 4. It seeds the bracket with a generator seeded 0 and saves the meet. Seeding and
// saving are only EXPECTed, so the path is returned even when either fails.
std::string writeDualMeet(const TempFolder& folder) {
  TestWorld w;
  const int e = addEvent(w.meet, RuleSet::Duals);
  Event& event = w.meet.events[static_cast<std::size_t>(e)];
  event.judgeCount = 5;
  event.runoffFemale = 0;
  event.runoffMale = 0;
  for (int bib = 1; bib <= 4; ++bib) {
    Entrant& skier = w.addEntrant("SKIER,N" + std::to_string(bib), 'F', bib);
    skier.entered[static_cast<std::size_t>(e)] = true;
    runScore(w.ctx, skier, e, 0).runOrder = bib;
  }
  RunOrderRequest request;
  request.event = e;
  DrawRandom random(0);
  EXPECT_TRUE(SeedDual(w.ctx, w.meet, request, false, random));
  const std::string path = folder.file("duals.vlm");
  EXPECT_TRUE(saveMeetFile(w.ctx, w.meet, path));
  return path;
}

TEST(CliDuals, BracketOfAFreshDraw) {
  TempFolder folder("cli-duals");
  const std::string meet = writeDualMeet(folder);
  const auto info = runCli({"info", meet});
  // This check only looks for the letter D anywhere in the info output before the bracket is asked
  // for event D.
  ASSERT_NE(info.out.find("D"), std::string::npos) << info.out;
  const auto bracket = runCli({"bracket", meet, "--event", "D"});
  ASSERT_EQ(bracket.exitCode, 0) << bracket.err;
  // Columns are heat label, bib, name and score for each side, then the winning bib. A fresh draw
  // leaves scores and winners empty. Round 2's single heat stays blank until round 1 has winners.
  EXPECT_EQ(bracket.out,
            "round 1\n"
            "(F 1b)\t1\tSKIER,N1\t\t4\tSKIER,N4\t\t\n"
            "(F 2b)\t3\tSKIER,N3\t\t2\tSKIER,N2\t\t\n"
            "round 2\n"
            "(F 1r)\t\t\t\t\t\t\t\n");
  const auto men = runCli({"bracket", meet, "--event", "D", "--sex", "M"});
  EXPECT_EQ(men.exitCode, 0);
  // No men are entered, so the men's bracket is empty but still ends with status 0.
  EXPECT_EQ(men.out, "");
}

TEST(CliDuals, HeatsThroughToTheFinalPlaces) {
  TempFolder folder("cli-duals");
  const std::string meet = writeDualMeet(folder);
  const std::string one = folder.file("one.vlm");
  // With --autofill the opponent's judge scores are the complement to five. The entries 3,2,4,1,3
  // sum to 13 for bib 1, and bib 4 gets 2,3,1,4,2 = 12, which matches the printed lines.
  const auto first = runCli({"heat", meet, "--event", "D", "--round", "1", "--bib", "1", "--judges",
                             "3,2,4,1,3", "--autofill", "--out", one});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, "1\t13.00\n4\t12.00\n");
  EXPECT_EQ(first.err, "");

  const std::string two = folder.file("two.vlm");
  // Bib 2 scores 2 from each of five judges, giving 10; bib 3 gets 15 and joins bib 1 in round 2.
  // The test also uses each saved file as the next step's input.
  ASSERT_EQ(runCli({"heat", one, "--event", "D", "--round", "1", "--bib", "2", "--judges",
                    "2,2,2,2,2", "--autofill", "--out", two})
                .exitCode,
            0);
  const std::string three = folder.file("three.vlm");
  // Round 2 pairs the two round-1 winners. Five 4s give bib 3 a score of 20 and leave bib 1 with
  // 5.
  const auto final = runCli({"heat", two, "--event", "D", "--round", "2", "--bib", "3", "--judges",
                             "4,4,4,4,4", "--autofill", "--out", three});
  ASSERT_EQ(final.exitCode, 0) << final.err;
  EXPECT_EQ(final.out, "3\t20.00\n1\t5.00\n");
  const auto bracket = runCli({"bracket", three, "--event", "D", "--sex", "F"});
  ASSERT_EQ(bracket.exitCode, 0) << bracket.err;
  // The completed bracket fills in every score and the winning bib of each heat, then lists final
  // places with their totals.
  EXPECT_EQ(bracket.out,
            "round 1\n"
            "(F 1b)\t1\tSKIER,N1\t13.00\t4\tSKIER,N4\t12.00\t1\n"
            "(F 2b)\t3\tSKIER,N3\t15.00\t2\tSKIER,N2\t10.00\t3\n"
            "round 2\n"
            "(F 1r)\t1\tSKIER,N1\t5.00\t3\tSKIER,N3\t20.00\t3\n"
            "place 1\t3\tSKIER,N3\t30.0000000\n"
            "place 2\t1\tSKIER,N1\t29.4000000\n");
}

TEST(CliDuals, RefusedHeatsWriteNothing) {
  TempFolder folder("cli-duals");
  const std::string meet = writeDualMeet(folder);
  const std::string out = folder.file("out.vlm");
  // Competitor2 keeps its empty fields: the sum question, answered No.
  const auto sum = runCli({"heat", meet, "--event", "D", "--round", "1", "--bib", "1", "--judges",
                           "3,3,3,2,2", "--no", "--out", out});
  EXPECT_EQ(sum.exitCode, 1);
  EXPECT_NE(sum.err.find("message: Warning: Sum of scores equals 13!  Is this OK? [No]"),
            std::string::npos)
      << sum.err;
  EXPECT_FALSE(std::filesystem::exists(out));

  // A single judge score of 6 is refused as outside range.
  const auto range = runCli(
      {"heat", meet, "--event", "D", "--round", "1", "--bib", "1", "--judges", "6", "--out", out});
  EXPECT_EQ(range.exitCode, 1);
  EXPECT_NE(range.err.find("message: Score outside range"), std::string::npos) << range.err;

  // Round 2 cannot be scored before round 1 has decided bib 1's opponent.
  const auto early = runCli(
      {"heat", meet, "--event", "D", "--round", "2", "--bib", "1", "--judges", "3", "--out", out});
  EXPECT_EQ(early.exitCode, 1);
  EXPECT_NE(early.err.find("bib 1 has no opponent in round 2"), std::string::npos) << early.err;
  EXPECT_FALSE(std::filesystem::exists(out));

  EXPECT_EQ(runCli({"heat", meet, "--event", "D", "--round", "1", "--bib", "1", "--status", "late",
                    "--out", out})
                .exitCode,
            2);
  EXPECT_EQ(runCli({"heat", meet, "--event", "D", "--round", "1", "--bib", "1", "--yes", "--no",
                    "--out", out})
                .exitCode,
            2);
  EXPECT_EQ(runCli({"bracket", meet, "--event", "Q"}).exitCode, 1);
}

TEST(CliDuals, StatusesOfAHeat) {
  TempFolder folder("cli-duals");
  const std::string meet = writeDualMeet(folder);
  const std::string out = folder.file("out.vlm");
  // Marking the opponent dnf with no judge scores gives bib 1 0.00 and prints dnf in place of bib
  // 4's score.
  const auto dnf = runCli({"heat", meet, "--event", "D", "--round", "1", "--bib", "1",
                           "--other-status", "dnf", "--out", out});
  ASSERT_EQ(dnf.exitCode, 0) << dnf.err;
  EXPECT_EQ(dnf.out, "1\t0.00\n4\tdnf\n");
}

}  // namespace
}  // namespace velmora
