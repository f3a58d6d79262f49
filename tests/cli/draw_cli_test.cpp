// velmora-cli draw and order on a small meet written for the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "document/meet_file.h"
#include "model/meet.h"
#include "support/cli_runner.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::runCli;
using velmora::testing::TempFolder;
using velmora::testing::TestWorld;

// The six skiers of tests/structure/draw_model.py in one Moguls event. The
// file keeps their age classes only through birth years, which they lack.
std::string writeSmallMeet(const TempFolder& folder) {
  TestWorld w;
  const int e = addEvent(w.meet, RuleSet::Moguls);
  const struct {
    const char* name;
    char sex;
    char classChar;
    int bib;
  } skiers[] = {{"FOX,Finn", 'M', 'B', 1}, {"ADAMS,Ann", 'F', 'B', 2}, {"EVANS,Eve", 'F', 'A', 3},
                {"CLARK,Cy", 'M', 'A', 4}, {"BROWN,Bea", 'F', 'A', 5}, {"DAVIS,Dan", 'M', 'B', 6}};
  for (const auto& s : skiers) {
    Entrant& entrant = w.addEntrant(s.name, s.sex, s.bib);
    entrant.group += s.classChar;
    entrant.entered[e] = true;
  }
  const std::string path = folder.file("small.vlm");
  EXPECT_TRUE(saveMeetFile(w.ctx, w.meet, path));
  return path;
}

const std::string kBySexSeed42 =
    "1\tF\t5\tBROWN,Bea\n2\tF\t2\tADAMS,Ann\n3\tF\t3\tEVANS,Eve\n"
    "1\tM\t4\tCLARK,Cy\n2\tM\t6\tDAVIS,Dan\n3\tM\t1\tFOX,Finn\n";

TEST(CliDraw, DrawsBySexAndPrintsTheStartList) {
  TempFolder folder("cli-draw");
  const std::string meet = writeSmallMeet(folder);
  const std::string out = folder.file("drawn.vlm");
  const auto draw = runCli(
      {"draw", meet, "--event", "M", "--run", "1", "--type", "0", "--seed", "42", "--out", out});
  ASSERT_EQ(draw.exitCode, 0) << draw.err;
  EXPECT_EQ(draw.err, "");
  const auto order = runCli({"order", out, "--event", "M", "--run", "1"});
  ASSERT_EQ(order.exitCode, 0) << order.err;
  ASSERT_TRUE(order.out.starts_with(kBySexSeed42)) << order.out;
  const std::string stamp = order.out.substr(kBySexSeed42.size());
  EXPECT_TRUE(stamp.starts_with("stamp: 42 @")) << stamp;
  EXPECT_EQ(stamp.find('\n'), stamp.size() - 1);

  // Drawing over the order asks first; its preselected answer keeps the
  // old order and writes nothing.
  const std::string again = folder.file("again.vlm");
  const auto kept = runCli(
      {"draw", out, "--event", "M", "--run", "1", "--type", "1", "--seed", "7", "--out", again});
  EXPECT_EQ(kept.exitCode, 1);
  EXPECT_EQ(kept.err,
            "message: Order was previously set. Use OK for a new order, CANCEL to keep old order. "
            "[Cancel]\n"
            "velmora-cli: the draw was not made\n");
  EXPECT_FALSE(std::filesystem::exists(again));

  const auto redrawn = runCli({"draw", out, "--event", "M", "--run", "1", "--type", "1", "--seed",
                               "7", "--yes", "--out", again});
  ASSERT_EQ(redrawn.exitCode, 0) << redrawn.err;
  const auto combined = runCli({"order", again, "--event", "M", "--run", "1"});
  // Numbered over both sexes, listed by position. Read back from the file,
  // skiers without a birth year have no age class, so women come first
  // (draw_model.py, "no classes").
  EXPECT_TRUE(
      combined.out.starts_with("1\tF\t2\tADAMS,Ann\n2\tF\t5\tBROWN,Bea\n3\tF\t3\tEVANS,Eve\n"
                               "4\tM\t6\tDAVIS,Dan\n5\tM\t4\tCLARK,Cy\n6\tM\t1\tFOX,Finn\n"
                               "stamp: 7 @"))
      << combined.out;
}

TEST(CliDraw, ACheckThatFailsEndsWithStatusOne) {
  TempFolder folder("cli-draw-check");
  const std::string meet = writeSmallMeet(folder);
  const std::string out = folder.file("never.vlm");
  const auto run =
      runCli({"draw", meet, "--event", "M", "--run", "1", "--type", "7", "--out", out});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err,
            "message: You can only use copy for run 2 [OK]\nvelmora-cli: the draw was not made\n");
  EXPECT_FALSE(std::filesystem::exists(out));

  // The dual types seed dual events only.
  const auto dual =
      runCli({"draw", meet, "--event", "M", "--run", "1", "--type", "9", "--out", out});
  EXPECT_EQ(dual.exitCode, 1);
  EXPECT_EQ(dual.err, "velmora-cli: types 9 to 11 seed dual events only\n");
  const auto usage =
      runCli({"draw", meet, "--event", "M", "--run", "1", "--type", "12", "--out", out});
  EXPECT_EQ(usage.exitCode, 2);
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(CliDraw, SecondRunFromTheFirstRunsResultsWithACutoff) {
  // AcroSki with three judges: the run scores the sum of the judges, so
  // ranks 1..3 score 27, 24 and 21; rank 4 did not start.
  TempFolder folder("cli-draw-cutoff");
  TestWorld w;
  const int e = addEvent(w.meet, RuleSet::AcroSki);
  for (int rank = 4; rank >= 1; --rank) {
    Entrant& entrant = w.addEntrant("R,R" + std::to_string(rank), 'M', 10 + rank);
    entrant.entered[e] = true;
    RunScore& run = runScore(w.ctx, entrant, e, 0);
    markScored(w.meet, entrant, e, 0);
    if (rank == 4) {
      run.status = RunStatus::Dns;
    } else {
      for (int j = 0; j < 3; ++j) run.judge[j] = 10 - rank;
    }
  }
  const std::string meet = folder.file("cut.vlm");
  ASSERT_TRUE(saveMeetFile(w.ctx, w.meet, meet));
  const std::string out = folder.file("cut-out.vlm");
  const auto draw = runCli(
      {"draw", meet, "--event", "S", "--run", "2", "--type", "6", "--cutoff", "0,2", "--out", out});
  ASSERT_EQ(draw.exitCode, 0) << draw.err;
  EXPECT_EQ(draw.err, "message: Not an elimination event. Would you like to make it one? [No]\n");
  const auto order = runCli({"order", out, "--event", "S", "--run", "2"});
  EXPECT_TRUE(order.out.starts_with("1\tM\t12\tR,R2\n2\tM\t11\tR,R1\nstamp: ")) << order.out;
}

}  // namespace
}  // namespace velmora
