/*
 * Tests exportResults, which writes one results document per ticked event and sex into an archive,
 * followed by the saved meet file. ExportSetup builds the fixture meet and saves it with a fixed
 * modification time. It also sets the program clock to the export time and points the request at
 * an archive in a temporary folder. run() passes the fake screens, so a test can script the event
 * selection and the event date page. document() reads one entry back from the archive. The tests
 * compare the archive with the golden files and cover the prompts, FIS-only filtering, identifier
 * checks, loose copies, folder redirection and dual brackets.
 */
#include "interchange/results_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "document/meet_file.h"
#include "fake_export_screens.h"
#include "model/meet.h"
#include "results_meet.h"
#include "scoring/duals.h"
#include "scoring/run_score.h"
#include "structure/bracket.h"
#include "support/cli_runner.h"
#include "support/temp_folder.h"
#include "support/zip_entries.h"

namespace velmora {
namespace {

using testing::FakeExportScreens;
using testing::goldenPath;
using testing::readFileBytes;
using testing::TempFolder;
using testing::TestWorld;

// The documents of the fixture meet in the order they are written: events in
// slot order, women before men; the women's aerials qualifier is carried by
// its final, which has the same identifier and codex.
const std::vector<std::string> kGoldenDocuments = {"SFU1001_F_MO.xml", "SFU1002_M_MO.xml",
                                                   "SFU2001_M_AE_Qual.xml", "USA1234.xml",
                                                   "SFU2002_M_AE.xml"};

// The save and the file's modification time give the meet entry its name and time. The clock gives
// every document entry its time. meetSaved and exportTime are declared before world and folder, so
// they already hold their values when the constructor body runs.
struct ExportSetup {
  ExportSetup() {
    testing::buildResultsMeet(world);
    meetPath = folder.file("laurentides.vlm");
    saveMeetFile(world.ctx, world.meet, meetPath);
    // Entry name and time both follow from this. An 18:30 save becomes "laurentides 2021-01-16
    // 18-30-00.vlm", stamped with meetSaved rather than the export time.
    testing::setModificationTime(meetPath, meetSaved);
    world.clock.set(exportTime);
    request.archivePath = folder.file("SFU1001.zip");
    request.meetFilePath = meetPath;
  }

  std::optional<std::string> run() {
    return exportResults(world.ctx, world.meet, request, screens);
  }
  // Gives back an empty string when no entry has the name, so an empty result also means the entry
  // is absent.
  std::string document(const std::string& name) const {
    for (const auto& entry : testing::readZipEntries(request.archivePath)) {
      if (entry.name == name) return entry.bytes;
    }
    return {};
  }

  const std::time_t meetSaved = makeLocalTime(2021, 1, 16, 18, 30);
  const std::time_t exportTime = makeLocalTime(2021, 1, 16, 19, 4);
  TestWorld world;
  TempFolder folder{"results-export"};
  std::string meetPath;
  FakeExportScreens screens;
  ResultsExportRequest request;
};

// The archive holds five golden documents in kGoldenDocuments order, then the meet file. Every
// document carries the export time, and the meet file keeps its save time and its bytes.
TEST(ResultsExport, TheArchiveHoldsTheGoldenDocumentsAndTheMeetFile) {
  ExportSetup setup;
  const auto written = setup.run();
  ASSERT_EQ(written, setup.request.archivePath);
  EXPECT_TRUE(setup.world.prompter.texts().empty());

  std::string error;
  const auto entries = testing::readZipEntries(*written, &error);
  ASSERT_EQ(entries.size(), kGoldenDocuments.size() + 1) << error;
  for (std::size_t i = 0; i < kGoldenDocuments.size(); ++i) {
    SCOPED_TRACE(kGoldenDocuments[i]);
    EXPECT_EQ(entries[i].name, kGoldenDocuments[i]);
    EXPECT_EQ(entries[i].time, setup.exportTime);
    EXPECT_EQ(entries[i].bytes, readFileBytes(goldenPath(kGoldenDocuments[i])));
  }
  EXPECT_EQ(entries.back().name, "laurentides 2021-01-16 18-30-00.vlm");
  EXPECT_EQ(entries.back().time, setup.meetSaved);
  EXPECT_EQ(entries.back().bytes, readFileBytes(setup.meetPath));

  // The archive is also checked by an outside unzip, so the test needs that program on the PATH.
  ASSERT_TRUE(testing::programAvailable("unzip"));
  const auto test = testing::runProgram({"unzip", "-t", *written});
  EXPECT_EQ(test.exitCode, 0) << test.out << test.err;
}

TEST(ResultsExport, TheGoldenDocumentsAreWellFormedXml) {
  ASSERT_TRUE(testing::programAvailable("xmllint"));
  for (const std::string& name : kGoldenDocuments) {
    SCOPED_TRACE(name);
    const auto lint = testing::runProgram({"xmllint", "--noout", goldenPath(name)});
    EXPECT_EQ(lint.exitCode, 0) << lint.err;
  }
  // The name with '&', 'ø' and '<' arrives as UTF-8 text, escaped.
  EXPECT_NE(readFileBytes(goldenPath("SFU1001_F_MO.xml"))
                .find("<Lastname>S\xC3\x98RENSEN &amp;(CO)</Lastname>"),
            std::string::npos);
}

// The three fixture events start ticked for both sexes. A Halfpipe added with no entrants starts
// unticked for both.
TEST(ResultsExport, EachSexOfAnEventIsTickedWhenAnyoneOfItTookPart) {
  ExportSetup setup;
  addEvent(setup.world.meet, RuleSet::Halfpipe);
  const EventTicks ticks = initialTicks(setup.world.meet);
  for (int e = 0; e < 3; ++e) {
    EXPECT_TRUE(ticks.of(e, 'F')) << e;
    EXPECT_TRUE(ticks.of(e, 'M')) << e;
  }
  EXPECT_FALSE(ticks.of(3, 'F'));
  EXPECT_FALSE(ticks.of(3, 'M'));
}

// The new event is ticked by hand but has no results. The export asks about it, and Yes leaves it
// out, so the archive keeps its usual six entries.
TEST(ResultsExport, AnEventWithoutResultsIsSkippedWhenTheUserSaysYes) {
  ExportSetup setup;
  const int e = addEvent(setup.world.meet, RuleSet::Halfpipe);
  setup.screens.changeTicks = [e](EventTicks& ticks) { ticks.of(e, 'F') = true; };
  setup.world.prompter.queue(Answer::Yes);
  ASSERT_TRUE(setup.run());
  EXPECT_EQ(setup.world.prompter.texts(),
            std::vector<std::string>{"Skip Female Halfpipe? (use 'No' to process)"});
  EXPECT_EQ(testing::readZipEntries(setup.request.archivePath).size(), kGoldenDocuments.size() + 1);
}

TEST(ResultsExport, CancellingTheEventSelectionWritesNothing) {
  ExportSetup setup;
  setup.screens.cancelSelection = true;
  EXPECT_FALSE(setup.run());
  EXPECT_FALSE(std::filesystem::exists(setup.request.archivePath));
}

// The warning is shown once, and RENSEN's skier is left out of the moguls document. The next
// skier, bib 12, takes rank 1. In the qualifier LAVOIE stays, while CARON and any Fiscode ending
// in 9999999 are gone.
TEST(ResultsExport, FisOnlyLeavesOutSkiersWithoutAFisCode) {
  ExportSetup setup;
  setup.request.fisOnly = true;
  ASSERT_TRUE(setup.run());
  EXPECT_EQ(setup.world.prompter.texts(),
            std::vector<std::string>{"Warning. Suppressing printing/transmitting non-FIS skiers."});
  const std::string moguls = setup.document("SFU1001_F_MO.xml");
  EXPECT_EQ(moguls.find("RENSEN"), std::string::npos);
  // Places skip the skier left out.
  EXPECT_NE(moguls.find("    <Rank>1</Rank>\r\n    <Bib>12</Bib>"), std::string::npos);
  const std::string qualifier = setup.document("SFU2001_M_AE_Qual.xml");
  EXPECT_NE(qualifier.find("LAVOIE"), std::string::npos);
  EXPECT_EQ(qualifier.find("CARON"), std::string::npos);
  EXPECT_EQ(qualifier.find("9999999</Fiscode>"), std::string::npos);
}

// Clearing the meet title yields an empty Eventname warning for the first document. OK goes on and
// warns once per document, five in all. Cancel stops after the first. In both cases the export
// fails, and the older archive written beforehand at that path does not remain.
TEST(ResultsExport, AValueWarningKeepsTheArchiveBackAndCancelSilencesTheOthers) {
  for (const Answer answer : {Answer::Ok, Answer::Cancel}) {
    SCOPED_TRACE(answer == Answer::Ok ? "OK" : "Cancel");
    ExportSetup setup;
    setup.world.meet.title.clear();
    testing::writeFileBytes(setup.request.archivePath, "an archive of an earlier export");
    setup.world.prompter.queue(answer);
    EXPECT_FALSE(setup.run());
    const auto texts = setup.world.prompter.texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], "Empty string in Eventname (Female Bosses)");
    // One warning per document unless the first was cancelled.
    EXPECT_EQ(texts.size(), answer == Answer::Cancel ? 1u : kGoldenDocuments.size());
    EXPECT_FALSE(std::filesystem::exists(setup.request.archivePath));
  }
}

// "1234A" begins with a digit, so the check fails and the moguls event page opens. editPage is
// unset, so the page answers Cancel and the export is abandoned without an archive.
TEST(ResultsExport, AWrongIdentifierOpensTheEventPageAndCancelAbandonsTheExport) {
  ExportSetup setup;
  setup.world.meet.events[testing::kMoguls].eventIdMale = "1234A";
  EXPECT_FALSE(setup.run());
  EXPECT_EQ(setup.world.prompter.texts(),
            std::vector<std::string>{"First USSA character must be alphabetic '1' (Male )"});
  EXPECT_EQ(setup.screens.pagesOpened, std::vector<int>{testing::kMoguls});
  EXPECT_FALSE(std::filesystem::exists(setup.request.archivePath));
}

// "U12" fails the length check. The scripted page sets "U1002" and answers OK. The document then
// matches the golden one, so the export goes on with the mended identifier.
TEST(ResultsExport, AnIdentifierMendedOnTheEventPageLetsTheExportGoOn) {
  ExportSetup setup;
  setup.world.meet.events[testing::kMoguls].eventIdMale = "U12";
  setup.screens.editPage = [](Meet& meet, int e) {
    meet.events[static_cast<std::size_t>(e)].eventIdMale = "U1002";
    return true;
  };
  ASSERT_TRUE(setup.run());
  EXPECT_EQ(setup.world.prompter.texts(), std::vector<std::string>{"Wrong USSA length (Male )"});
  EXPECT_EQ(setup.document("SFU1002_M_MO.xml"), readFileBytes(goldenPath("SFU1002_M_MO.xml")));
}

// Loose copies are written next to the archive as well as inside it. The codex "../12" comes out
// as "USA.__12.xml", so no file reaches the parent folder.
TEST(ResultsExport, LooseCopiesGoBesideTheArchiveUnderSafeNames) {
  ExportSetup setup;
  setup.request.duplicateOutsideZip = true;
  setup.world.meet.events[testing::kAerialsFinal].codexMale = "../12";
  ASSERT_TRUE(setup.run());
  EXPECT_EQ(readFileBytes(setup.folder.file("SFU1001_F_MO.xml")),
            readFileBytes(goldenPath("SFU1001_F_MO.xml")));
  EXPECT_TRUE(std::filesystem::exists(setup.folder.file("USA.__12.xml")));
  EXPECT_FALSE(setup.document("USA.__12.xml").empty());
  EXPECT_FALSE(std::filesystem::exists(setup.folder.path().parent_path() / "12.xml"));
}

// The archive is moved from "/usr" into settings.dataDir under the same file name. A message names
// both folders.
TEST(ResultsExport, AnArchiveAskedForInAProtectedFolderGoesToTheDataFolder) {
  ExportSetup setup;
  setup.world.ctx.settings.dataDir = setup.folder.path().string();
  setup.request.archivePath = "/usr/SFU1001.zip";
  const auto written = setup.run();
  ASSERT_EQ(written, setup.folder.file("SFU1001.zip"));
  EXPECT_EQ(setup.world.prompter.texts(),
            std::vector<std::string>{"'/usr' is a protected folder. Changed to '" +
                                     setup.folder.path().string() + "'"});
  EXPECT_EQ(testing::readZipEntries(*written).size(), kGoldenDocuments.size() + 1);
}

// SecondRunWins makes run 2 count in the standings and marks it with a value above 1000. The
// export still writes the better run's 37.2. Afterwards bestRunValue is back to the standing taken
// before the export.
TEST(ResultsExport, TheScreensRankAsStandingsAgainAfterTheExport) {
  ExportSetup setup;
  // A second run wins in the standings; the export ranks on the better run.
  Event& moguls = setup.world.meet.events[testing::kMoguls];
  moguls.elimMode = ElimMode::SecondRunWins;
  RecomputeEvent(setup.world.ctx, setup.world.meet, testing::kMoguls);
  const double standing = setup.world.meet.entrant(0).bestRunValue[testing::kMoguls];
  ASSERT_GT(standing, 1000);  // run 2 counts, marked above every first run
  ASSERT_TRUE(setup.run());
  EXPECT_NE(setup.document("SFU1001_F_MO.xml").find("<Pointsdescend>37.2</Pointsdescend>"),
            std::string::npos);
  EXPECT_EQ(setup.world.meet.entrant(0).bestRunValue[testing::kMoguls], standing);
}

// LAVOIE is disqualified in the aerials final with reason 4011. He is written as not ranked, with
// his reason and rank 2. The other qualifier, bib 22, takes rank 1 with 36.9.
TEST(ResultsExport, AFinalistKeepsAStatusBelowTheCarriedQualifierResults) {
  ExportSetup setup;
  Entrant& lavoie = setup.world.meet.entrant(5);
  ASSERT_EQ(lavoie.name, "LAVOIE,Marc");
  runScore(setup.world.ctx, lavoie, testing::kAerialsFinal, 0).status = RunStatus::Dsq;
  lavoie.disqualified[testing::kAerialsFinal] = true;
  lavoie.dsqReason[testing::kAerialsFinal] = "4011";
  ASSERT_TRUE(setup.run());
  const std::string final = setup.document("SFU2002_M_AE.xml");
  EXPECT_NE(final.find("   <FS_notranked Status=\"DSQ\">\r\n    <Reason>4011</Reason>\r\n"
                       "    <Rank>2</Rank>\r\n    <Bib>21</Bib>"),
            std::string::npos);
  // The other qualifier, not in the final, now leads it with his carried result.
  EXPECT_NE(final.find("<Rank>1</Rank>\r\n    <Bib>22</Bib>"), std::string::npos);
  EXPECT_NE(final.find("<Pointsdescend>36.9</Pointsdescend>"), std::string::npos);
}

// Rank and Level of every ranked skier of a document.
std::vector<std::pair<std::string, std::string>> ranksAndLevels(const std::string& document) {
  std::vector<std::pair<std::string, std::string>> found;
  // start points just past the opening tag. For "Rank" that is the match position plus 4 letters
  // and the two angle brackets.
  const auto between = [&document](const std::string& tag, std::size_t from) {
    const std::size_t start = document.find("<" + tag + ">", from) + tag.size() + 2;
    return document.substr(start, document.find("</" + tag + ">", start) - start);
  };
  // Each pass begins one character after the last match, so every "<FS_ranked" is visited once.
  // "<FS_notranked" does not match, so unranked skiers are not counted.
  for (std::size_t at = document.find("<FS_ranked"); at != std::string::npos;
       at = document.find("<FS_ranked", at + 1)) {
    found.emplace_back(between("Rank", at), between("Level", at));
  }
  return found;
}

// One heat of a dual event: the winner 3 points per judge, the loser 2.
void scoreHeat(ProgramContext& ctx, Meet& meet, int e, int r, int winner, int loser) {
  // For each of the winner and the loser, every judge of the event gets the same points, so the
  // winner's total is higher whatever the judge count.
  for (const auto& [index, points] : {std::pair{winner, 3}, std::pair{loser, 2}}) {
    Entrant& skier = meet.entrant(index);
    RunScore& heat = runScore(ctx, skier, e, r);
    for (int j = 0; j < meet.events[static_cast<std::size_t>(e)].judgeCount; ++j) {
      heat.judge[static_cast<std::size_t>(j)] = points;
    }
    // Only after all judge marks are set is the heat marked scored.
    markScored(meet, skier, e, r);
  }
}

// The first name written after the skier's rank in the document.
std::string firstNameOfRank(const std::string& document, const std::string& rank) {
  // The first Firstname after the rank belongs to that skier. An empty string comes back if the
  // rank or the name cannot be found.
  const auto at = document.find("<Rank>" + rank + "</Rank>");
  if (at == std::string::npos) return "";
  const std::string open = "<Firstname>";
  const auto name = document.find(open, at);
  if (name == std::string::npos) return "";
  const auto end = document.find("</Firstname>", name);
  return document.substr(name + open.size(), end - name - open.size());
}

// A men's duals event qualified from the moguls, with identifier U4002, is written as
// SFU4002_M_DM.xml. Seven skiers play out a bracket, then the final is rescored, and each place
// must carry the level of the round it reached.
TEST(ResultsExport, DualSkiersAreWrittenWithTheLevelTheirPlaceReached) {
  ExportSetup setup;
  Meet& meet = setup.world.meet;
  ProgramContext& ctx = setup.world.ctx;
  const int e = addEvent(meet, RuleSet::Duals);
  Event& duals = meet.events[static_cast<std::size_t>(e)];
  duals.discipline = Discipline::Duals;
  duals.qualifierEvent = testing::kMoguls;
  duals.dates = {1, 17, 2021};
  duals.eventIdMale = "U4002";
  duals.judgeCount = 3;
  // Seven men seated 1..7 in the first round (seat 8 is a bye); the better
  // seat wins every heat, so skier 0 wins the final.
  std::vector<int> skiers;
  for (int i = 0; i < 7; ++i) {
    Entrant& skier = setup.world.addEntrant("DUEL,Skier" + std::to_string(i), 'M', 31 + i);
    skier.group = "M";
    skier.birthYear = 2000;
    skier.nationalId = "3333333";
    skier.entered[static_cast<std::size_t>(e)] = true;
    skier.seed[static_cast<std::size_t>(e)] = i + 1;
    runScore(ctx, skier, e, 0).runOrder = i + 1;
    // The index of the skier just added, used for DualOpponent and scoring.
    skiers.push_back(meet.entrantCount() - 1);
  }
  const int rounds = DualRoundsFor(meet, e, true);
  int finalist = -1;
  for (int r = 0; r < rounds; ++r) {
    for (const int index : skiers) {
      const int opponent = DualOpponent(meet, e, r, index);
      if (opponent < index) continue;  // no heat, or scored from the other side
      scoreHeat(ctx, meet, e, r, index, opponent);
      // The last round is the final, and skier 0 is in it, so its opponent is the other finalist.
      if (r == rounds - 1 && index == skiers[0]) finalist = opponent;
    }
    // Recomputing and advancing after each round lets DualOpponent in the next round see that
    // round's winners.
    RecomputeAll(ctx, meet);
    AdvanceBoth(ctx, meet, e, false);
  }
  ASSERT_GE(finalist, 0);
  // The final is corrected after the last advance: the export must rank
  // from the bracket brought up to date, not from the places written before.
  scoreHeat(ctx, meet, e, rounds - 1, finalist, skiers[0]);
  RecomputeAll(ctx, meet);
  // Every tick is cleared except the men's duals, so only that document is asked for.
  setup.screens.changeTicks = [e](EventTicks& ticks) {
    ticks = EventTicks{};
    ticks.of(e, 'M') = true;
  };
  ASSERT_TRUE(setup.run()) << ::testing::PrintToString(setup.world.prompter.texts());
  const std::string document = setup.document("SFU4002_M_DM.xml");
  // Seven finalists registered in the duals; LAVOIE, carried from the moguls,
  // ranks below them.
  EXPECT_NE(document.find("<FinalsCount>7</FinalsCount>"), std::string::npos);
  const std::map<std::string, std::string> levelOfPlace = {
      {"1", "Final"},      {"2", "Final"},      {"3", "3/4 final"}, {"4", "3/4 final"},
      {"5", "semi-final"}, {"6", "semi-final"}, {"7", "top 8"},     {"8", "top 8"}};
  const auto ranked = ranksAndLevels(document);
  // Eight ranked skiers: the seven duellists and LAVOIE, carried from the moguls.
  ASSERT_EQ(ranked.size(), 8u);
  for (const auto& [rank, level] : ranked) {
    SCOPED_TRACE("place " + rank);
    EXPECT_EQ(level, levelOfPlace.at(rank));
  }
  // Seats 1v2, 3v4, 5v6 and 7 on a bye; then 1v3 and 5v7: skier 0 meets
  // skier 4 in the final, which skier 4 now wins.
  EXPECT_EQ(meet.entrant(finalist).name, "DUEL,Skier4");
  EXPECT_EQ(firstNameOfRank(document, "1"), "Skier4");
  EXPECT_EQ(firstNameOfRank(document, "2"), "Skier0");
}

}  // namespace
}  // namespace velmora
