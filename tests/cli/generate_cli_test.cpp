/*
 * Runs velmora-cli generate and checks that the meet it writes opens through info with no message.
 * It also checks that the same seed and arguments write byte-identical files apart from the save
 * time. Bad arguments must end with status 2 and write nothing. The bundled sample meet is also
 * opened through info.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/cli_runner.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::readFileBytes;
using velmora::testing::runCli;
using velmora::testing::sourcePath;

// Removes the DateSaved= text up to, but not including, the next newline. A line "DateSaved=X\r\n"
// becomes "\n". The text must contain DateSaved=; otherwise find returns npos and erase throws
// std::out_of_range.
std::string withoutSaveTime(std::string text) {
  const auto at = text.find("DateSaved=");
  return text.erase(at, text.find('\n', at) - at);
}

TEST(CliGenerate, WritesAMeetThatOpensWithoutAMessage) {
  const std::string out = ::testing::TempDir() + "velmora-generated.vlm";
  const std::string again = ::testing::TempDir() + "velmora-generated-again.vlm";
  const std::vector<std::string> args = {"generate",
                                         "--entrants",
                                         "30",
                                         "--events",
                                         "4",
                                         "--seed",
                                         "5",
                                         "--title",
                                         "Coupe de l'Est — Sutton",
                                         "--location",
                                         "Sutton, Québec",
                                         "--out"};
  // Copies the shared arguments and appends the path as the value of the trailing --out.
  auto withOut = [&](const std::string& path) {
    auto all = args;
    all.push_back(path);
    return all;
  };
  const auto run = runCli(withOut(out));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");

  const auto info = runCli({"info", out});
  EXPECT_EQ(info.exitCode, 0);
  EXPECT_EQ(info.err, "");
  // The title and location carry an em dash and accented letters, so they must come back from info
  // unchanged. Events follow the code, title and location lines.
  EXPECT_TRUE(
      info.out.starts_with("code: CAN\ntitle: Coupe de l'Est — Sutton\nlocation: Sutton, "
                           "Québec\nevent: M\tBosses\tM\t5\t"))
      << info.out;
  EXPECT_THAT(info.out, ::testing::HasSubstr("\nevent: T\tBig Air\tT\t3\t"));
  EXPECT_TRUE(info.out.ends_with("entrants: 30\n"));

  ASSERT_EQ(runCli(withOut(again)).exitCode, 0);
  // A second run with seed 5 must write the same bytes once the save time is removed. This is what
  // shows generation depends only on its arguments.
  EXPECT_EQ(withoutSaveTime(readFileBytes(again)), withoutSaveTime(readFileBytes(out)));
  std::filesystem::remove(out);
  std::filesystem::remove(again);
}

TEST(CliGenerate, BadArgumentsAreAUsageError) {
  const std::string out = ::testing::TempDir() + "velmora-never-written.vlm";
  // Each case breaks one rule: entrants of 0 or 501, events of 16 or 0, a non-numeric count, a
  // negative seed, a missing --seed or --out, an unknown option, or a stray argument.
  const std::vector<std::vector<std::string>> cases = {
      {"--entrants", "0", "--events", "3", "--seed", "1", "--out", out},
      {"--entrants", "501", "--events", "3", "--seed", "1", "--out", out},
      {"--entrants", "20", "--events", "16", "--seed", "1", "--out", out},
      {"--entrants", "20", "--events", "0", "--seed", "1", "--out", out},
      {"--entrants", "2x", "--events", "3", "--seed", "1", "--out", out},
      {"--entrants", "20", "--events", "3", "--seed", "-1", "--out", out},
      {"--entrants", "20", "--events", "3", "--out", out},
      {"--entrants", "20", "--events", "3", "--seed", "1"},
      {"--entrants", "20", "--events", "3", "--seed", "1", "--out", out, "--bogus"},
      {"--entrants", "20", "--events", "3", "--seed", "1", "--out", out, "extra"},
  };
  for (const auto& arguments : cases) {
    std::vector<std::string> all = {"generate"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const auto run = runCli(all);
    EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(arguments);
    EXPECT_THAT(run.err, ::testing::HasSubstr("usage: velmora-cli generate --entrants N"))
        << run.err;
  }
  // Every case shares one output path, so a single check after the loop shows that none of them
  // wrote it.
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(CliGenerate, TheBundledSampleMeetOpensWithoutAMessage) {
  const std::string sample =
      sourcePath("resources/sample/laurentides-2021.vlm");
  const auto info = runCli({"info", sample});
  EXPECT_EQ(info.exitCode, 0);
  EXPECT_EQ(info.err, "");
  EXPECT_THAT(info.out, ::testing::HasSubstr("title: Coupe des Laurentides")) << info.out;
  // This substring matches any entrant count whose first digit is 2.
  EXPECT_THAT(info.out, ::testing::HasSubstr("\nentrants: 2")) << info.out;
}

}  // namespace
}  // namespace velmora
