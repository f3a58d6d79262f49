// The dual brackets printed as text, and the dual columns of the finals
// summary. The expected files were written by hand from the bracket rules.
#include <gtest/gtest.h>

#include <array>

#include "model/meet.h"
#include "report_test_support.h"
#include "reports/report_files.h"
#include "reports/report_formatter.h"
#include "scoring/run_score.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::readFileBytes;
using velmora::testing::reportDataPath;
using velmora::testing::TestWorld;

// Four women (runoff to 4th place) and three men (no runoff), three judges
// sharing 5 points a heat. Women: bracket 1-4 (ARNO, DION), 3-2 (CYR, BRUN)
// decided in round 1; in round 2 the race for 3rd place is decided, the
// final is not. Men: EON has a bye, FOY does not start against GALL.
struct DualWorld {
  TestWorld w;
  int e = 0;

  DualWorld() {
    w.clock.set(makeLocalTime(2021, 1, 15, 14, 5));
    w.meet.title = "Coupe";
    w.meet.location = "Sutton";
    e = addEvent(w.meet, RuleSet::Duals);
    Event& event = w.meet.events[e];
    event.judgeCount = 3;
    event.runoffFemale = 4;
    event.runoffMale = 0;
    // name, sex, bib, seed, first-round position
    skier("ARNO,Ada", 'F', 1, 1, 1);
    skier("BRUN,Bea", 'F', 2, 2, 4);
    skier("CYR,Cleo", 'F', 3, 3, 3);
    skier("DION,Dana", 'F', 4, 4, 2);
    skier("EON,Eli", 'M', 5, 1, 1);
    skier("FOY,Finn", 'M', 6, 3, 3);
    skier("GALL,Gus", 'M', 7, 2, 4);
    heat(1, {3, 4, 2}, 0);
    heat(4, {2, 1, 3}, 0);
    heat(3, {2, 2, 1}, 0);
    heat(2, {3, 3, 4}, 0);
    // Round 2 seats come from the bracket: CYR and DION race for 3rd place.
    heat(3, {4, 3, 5}, 1);
    heat(4, {1, 2, 0}, 1);
    heat(6, {0, 0, 0}, 0, RunStatus::Dns);
    heat(7, {0, 0, 0}, 0);
  }

  Entrant& bib(int number) {
    for (auto& entrant : w.meet.entrants) {
      if (entrant->bib == number) return *entrant;
    }
    ADD_FAILURE() << "no bib " << number;
    return *w.meet.entrants.front();
  }

  void skier(const char* name, char sex, int bibNumber, int seed, int position) {
    Entrant& entrant = w.addEntrant(name, sex, bibNumber);
    entrant.entered[e] = true;
    entrant.seed[e] = seed;
    runScore(w.ctx, entrant, e, 0).runOrder = position;
  }

  void heat(int bibNumber, std::array<double, 3> judges, int r,
            RunStatus status = RunStatus::Ok) {
    Entrant& entrant = bib(bibNumber);
    RunScore& run = runScore(w.ctx, entrant, e, r);
    std::copy(judges.begin(), judges.end(), run.judge.begin());
    run.status = status;
    markScored(w.meet, entrant, e, r);
    ComputeRunScore(w.ctx, w.meet, entrant, e, r);
  }

  std::string report(ReportRequest request) {
    request.eventCode = w.meet.events[e].code;
    const auto text = formatReport(w.ctx, w.meet, request);
    EXPECT_TRUE(text);
    return text ? reportAsText(*text) : std::string();
  }
};

TEST(DualBracketText, TheBracketOfEachSexAsASidewaysTree) {
  struct Row {
    const char* file;
    ReportFormat format;
    ReportOrder order;
    SexChoice sex;
    Language language;
    bool textOnly;
  };
  // Detailed event results of a dual event print the bracket whatever the
  // order; an entrant list does in run order.
  const Row rows[] = {
      {"dual-bracket-both-en.txt", ReportFormat::EventDetailed, ReportOrder::Scores,
       SexChoice::Both, Language::English, false},
      {"dual-bracket-female-fr.txt", ReportFormat::EventSummary, ReportOrder::Runorder,
       SexChoice::Female, Language::French, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    DualWorld world;
    ReportRequest request;
    request.format = row.format;
    request.order = row.order;
    request.sex = row.sex;
    request.language = row.language;
    request.textOnly = row.textOnly;
    request.draft = true;
    EXPECT_EQ(world.report(request), readFileBytes(reportDataPath(row.file)));
  }
}

// A fresh draw of eight with a runoff to 8th place: three rounds, the
// quarters set apart, and the brackets for 3rd, 5th and 7th place, every
// seat after the first round still open.
TEST(DualBracketText, EightSkiersWithARunoffTo8thPlace) {
  TestWorld w;
  w.meet.title = "Coupe";
  w.meet.location = "Sutton";
  const int e = addEvent(w.meet, RuleSet::Duals);
  w.meet.events[e].judgeCount = 3;
  w.meet.events[e].runoffFemale = 8;
  // Seeds 1 to 8 sit at positions 1, 8, 5, 4, 3, 6, 7, 2.
  const int positionOfSeed[] = {0, 1, 8, 5, 4, 3, 6, 7, 2};
  for (int seed = 1; seed <= 8; ++seed) {
    Entrant& skier = w.addEntrant(("S" + std::to_string(seed)).c_str(), 'F', seed);
    skier.entered[e] = true;
    skier.seed[e] = seed;
    runScore(w.ctx, skier, e, 0).runOrder = positionOfSeed[seed];
  }
  ReportRequest request;
  request.format = ReportFormat::Entrants;
  request.order = ReportOrder::Runorder;
  request.eventCode = w.meet.events[e].code;
  request.sex = SexChoice::Female;
  request.draft = true;
  const auto text = formatReport(w.ctx, w.meet, request);
  ASSERT_TRUE(text);
  const std::string open = "  ______________";
  const std::string blanks = "  _+_+_=__";
  const std::vector<std::string> expected = {
      // the main bracket
      "        /---r1.1r:1 S1(1)" + blanks,
      "    /---r2:" + open,
      "    |   \\---r1.1b:8 S8(8)" + blanks,
      "/---r3:" + open,
      "{q}",
      "|   |   /---r1.2r:5 S5(5)" + blanks,
      "|   \\---r2:" + open,
      "|       \\---r1.2b:4 S4(4)" + blanks,
      "r4:" + open,
      "{q}",
      "|       /---r1.3r:3 S3(3)" + blanks,
      "|   /---r2:" + open,
      "|   |   \\---r1.3b:6 S6(6)" + blanks,
      "\\---r3:" + open,
      "{q}",
      "    |   /---r1.4r:7 S7(7)" + blanks,
      "    \\---r2:" + open,
      "        \\---r1.4b:2 S2(2)" + blanks,
      "",
      // 3rd place
      "/---r3:" + open,
      "r4:" + open,
      "\\---r3:" + open,
      "",
      // 5th place, from the losers of the quarter-finals
      "    /---r2:" + open,
      "/---r3:" + open,
      "|   \\---r2:" + open,
      "r4:" + open,
      "|   /---r2:" + open,
      "\\---r3:" + open,
      "    \\---r2:" + open,
      "",
      // 7th place
      "/---r3:" + open,
      "r4:" + open,
      "\\---r3:" + open,
      "",
  };
  const std::vector<std::string> lines(text->lines().begin() + text->findFirstStartingWith('=') + 1,
                                       text->lines().begin() + text->hints.trailerStart);
  EXPECT_EQ(lines, expected);
}

TEST(DualBracketText, TheRunOrderPrintTellsTheLayoutToBoxAndSign) {
  DualWorld world;
  ReportRequest request;
  request.format = ReportFormat::Entrants;
  request.order = ReportOrder::Runorder;
  request.eventCode = "D";
  const auto bracket = formatReport(world.w.ctx, world.w.meet, request);
  ASSERT_TRUE(bracket);
  EXPECT_TRUE(bracket->hints.dualRunOrder);
  // Still an entrant list: its title heads the page.
  EXPECT_NE(bracket->line(bracket->findFirstStartingWith('-') + 1).find("Entrants"),
            std::string::npos);
  // Run results of a dual event stay rows.
  request.format = ReportFormat::RunResults;
  const auto rows = formatReport(world.w.ctx, world.w.meet, request);
  ASSERT_TRUE(rows);
  EXPECT_FALSE(rows->hints.dualRunOrder);
}

TEST(DualSummary, FinalsRowsCountTheHeatsLostInTheBracket) {
  DualWorld world;
  world.bib(6).disqualified[world.e] = true;
  ReportRequest request;
  request.format = ReportFormat::MultiFinals;
  request.order = ReportOrder::Scores;
  request.draft = true;
  const std::string text = world.report(request);
  const auto tail = [&](const char* name) {
    const std::size_t at = text.find(name);
    if (at == std::string::npos) return std::string("missing");
    const std::size_t begin = text.rfind('\n', at) + 1;
    const std::string line = text.substr(begin, text.find('\r', at) - begin);
    return line.substr(46);  // after place, bib, name, group and location
  };
  // CYR lost to BRUN, then won the race for 3rd place; DION lost both.
  EXPECT_EQ(tail("CYR,Cleo"), "  3rd    (   1,    3)   = 28.81");
  EXPECT_EQ(tail("DION,Dana"), "  4th    (   2,    4)   = 28.23");
  // A disqualified skier did not finish the bracket.
  EXPECT_EQ(tail("FOY,Finn"), "         ( dnf,    3)   =  0.00");
}

}  // namespace
}  // namespace velmora
