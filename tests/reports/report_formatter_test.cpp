/*
 * Tests formatReport over a meet loaded from a fixture and over small meets built in code. Each
 * ReportWorld loads the fixture meet afresh under a fixed clock, and requestFor fills the common
 * request fields with fileCopy set. The reports are then checked in several ways: as golden text
 * files for each format and language, as refusal messages left in the prompter, and as rows read
 * back by position. Rows are found as the lines after the first '=' underline and before the
 * trailer start hint. Some tests call the ReportJob helpers directly to check the dual finish
 * labels.
 */
#include "reports/report_formatter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "document/meet_file.h"
#include "model/meet.h"
#include "report_test_support.h"
#include "reports/report_files.h"
#include "reports/report_job.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::fixturePath;
using velmora::testing::readFileBytes;
using velmora::testing::reportDataPath;
using velmora::testing::TestWorld;

// Each instance loads the fixture again, so reports in different tests never see each other's
// changes to the meet.
struct ReportWorld {
  TestWorld w;
  ReportWorld() {
    // The clock is fixed so that any time printed in a report is the same on every run.
    w.clock.set(makeLocalTime(2021, 1, 15, 14, 5));
    EXPECT_TRUE(loadMeetFile(w.ctx, fixturePath("report_meet.vlm"), w.meet));
  }
  // Returns no value when formatReport refuses the request; the reason is then the prompter's last
  // text.
  std::optional<ReportText> report(ReportRequest request) {
    return formatReport(w.ctx, w.meet, request);
  }
};

// Every request built here has fileCopy set; tests that need otherwise change it afterwards.
ReportRequest requestFor(ReportFormat format, ReportOrder order, const char* event,
                         Language language) {
  ReportRequest request;
  request.format = format;
  request.order = order;
  request.eventCode = event;
  request.language = language;
  request.fileCopy = true;
  return request;
}

// Each format of the catalogue, written as a text file, against the file
// checked in beside the tests. VELMORA_WRITE_GOLDEN=1 writes the files
// instead of comparing them (each must then be read against the report
// rules before it is checked in).
TEST(ReportGolden, EachFormatInBothLanguages) {
  struct Row {
    const char* name;
    ReportFormat format;
    ReportOrder order;
    const char* event;
  };
  // The name gives the golden file's name, and an empty event code is used by the formats that
  // cover more than one event.
  const Row rows[] = {
      {"1A", ReportFormat::Entrants, ReportOrder::Runorder, "M"},
      {"1B", ReportFormat::ScoringSheets, ReportOrder::Runorder, "A"},
      {"2", ReportFormat::RunResults, ReportOrder::Scores, "M"},
      {"3A", ReportFormat::EventDetailed, ReportOrder::Scores, "A"},
      {"3B", ReportFormat::EventSummary, ReportOrder::Scores, "H"},
      {"4A", ReportFormat::MultiFinals, ReportOrder::Scores, "M"},
      {"4B", ReportFormat::MultiCombined, ReportOrder::Scores, ""},
      {"points", ReportFormat::FreestylePoints, ReportOrder::Alphabetical, ""},
      {"labels", ReportFormat::Labels, ReportOrder::Bib, "H"},
  };
  // When the variable is set to any value, the loop writes each golden file rather than comparing
  // it.
  const bool write = std::getenv("VELMORA_WRITE_GOLDEN") != nullptr;
  for (const Row& row : rows) {
    for (Language language : {Language::English, Language::French}) {
      const std::string name = std::string("golden/") + row.name +
                               (language == Language::English ? "-en" : "-fr") + ".txt";
      SCOPED_TRACE(name);
      // A fresh world for each file, so each report starts from the meet as loaded.
      ReportWorld world;
      const auto text = world.report(requestFor(row.format, row.order, row.event, language));
      ASSERT_TRUE(text);
      // The golden files hold the plain-text form, with long lines cut and strike marks dropped.
      const std::string bytes = reportAsText(*text);
      if (write) {
        // In write mode the bytes replace the file and the comparison below is skipped for that
        // file.
        std::ofstream(reportDataPath(name), std::ios::binary) << bytes;
        continue;
      }
      EXPECT_EQ(bytes, readFileBytes(reportDataPath(name)));
    }
  }
}

// The name "GOSSELIN&<FILS>,Laurence" holds markup characters and a comma.
TEST(ReportFiles, HtmlEscapesANameAndCsvSplitsIt) {
  ReportWorld world;
  const auto text = world.report(
      requestFor(ReportFormat::RunResults, ReportOrder::Scores, "A", Language::English));
  ASSERT_TRUE(text);
  const std::string html = reportAsHtml(*text, Language::English);
  // Run results show the name escaped, with the first name cut to an initial, and the raw "<FILS>"
  // appears nowhere in the page.
  EXPECT_NE(html.find("GOSSELIN&amp;&lt;FILS&gt;,L "), std::string::npos);
  EXPECT_EQ(html.find("<FILS>"), std::string::npos);
  EXPECT_NE(html.find("<title>Result for Coupe Test -- Sauts Run 1 (Female/Male)</title>"),
            std::string::npos);

  const auto list = world.report(
      requestFor(ReportFormat::Entrants, ReportOrder::Alphabetical, "A", Language::English));
  ASSERT_TRUE(list);
  // In the CSV the markup characters stay as they are, and the comma in the name splits it into
  // the Last and First cells.
  const std::string csv = reportAsCsv(*list, {"Bosses", "Sauts", "Demi-lune"});
  EXPECT_TRUE(csv.starts_with("Start,Bib#,Last,First,ID#,Gp,From,Bosses,Sauts,Demi-lune,\r\n"))
      << csv.substr(0, 200);
  EXPECT_NE(csv.find(",GOSSELIN&<FILS>,Laure,"), std::string::npos);
}

TEST(ReportChecks, RefusalsSayWhyAndWriteNothing) {
  struct Row {
    const char* name;
    ReportRequest request;
    std::string message;
  };
  // Every refused request uses event code "M" with the given choice; one row below swaps in "Z".
  const auto make = [](ReportFormat format, ReportOrder order, EventChoice choice) {
    ReportRequest request = requestFor(format, order, "M", Language::English);
    request.eventChoice = choice;
    return request;
  };
  const std::vector<Row> rows = {
      {"run results for everyone",
       make(ReportFormat::RunResults, ReportOrder::Bib, EventChoice::Everyone),
       "Illegal print type for multiple event"},
      {"everyone in run order",
       make(ReportFormat::Entrants, ReportOrder::Runorder, EventChoice::Everyone),
       "Illegal sort order for multiple event"},
      {"points by scores",
       make(ReportFormat::FreestylePoints, ReportOrder::Scores, EventChoice::OneEvent),
       "Illegal sort order for multiple event"},
      {"an unknown event", make(ReportFormat::RunResults, ReportOrder::Bib, EventChoice::OneEvent),
       "No event with the code Z"},
  };
  // Each row is copied by value, so setting the event code on one row's request leaves the table
  // unchanged.
  for (Row row : rows) {
    SCOPED_TRACE(row.name);
    ReportWorld world;
    if (std::string(row.name) == "an unknown event") row.request.eventCode = "Z";
    // A refusal gives no report, and the prompter's last message must name the reason.
    EXPECT_FALSE(world.report(row.request));
    ASSERT_FALSE(world.w.prompter.texts().empty());
    EXPECT_EQ(world.w.prompter.texts().back(), row.message);
  }

  ReportWorld untitled;
  // With the location cleared, even a plain entrant list is refused.
  untitled.w.meet.location.clear();
  EXPECT_FALSE(untitled.report(
      requestFor(ReportFormat::Entrants, ReportOrder::Bib, "M", Language::English)));
  EXPECT_EQ(untitled.w.prompter.texts().back(), "Title and Location must be set");

  ReportWorld noPace;
  // With this female pace time the event summary is refused.
  noPace.w.meet.events[0].paceTimeFemale = 5;
  EXPECT_FALSE(noPace.report(
      requestFor(ReportFormat::EventSummary, ReportOrder::Scores, "M", Language::French)));
  EXPECT_EQ(noPace.w.prompter.texts().back(), velmora::testing::cp("Temps de base non défini"));
  // A start list needs no pace.
  EXPECT_TRUE(
      noPace.report(requestFor(ReportFormat::Entrants, ReportOrder::Bib, "M", Language::French)));
}

TEST(ReportRows, SexAndFisFilters) {
  ReportWorld world;
  // Index 1 is event A in the fixture meet.
  const int a = 1;  // event A
  int entered = 0;
  int men = 0;
  int withFis = 0;
  for (const auto& entrant : world.w.meet.entrants) {
    if (!entrant->entered[a]) continue;
    ++entered;
    men += entrant->sex == 'M';
    withFis += !entrant->fisCode.empty();
  }
  // The fixture must hold at least one man and at least one entrant without a FIS code, or the
  // filters below would remove nothing.
  ASSERT_GT(men, 0);
  ASSERT_LT(withFis, entered);
  const auto labels = [&](const ReportRequest& request) {
    const auto text = world.report(request);
    int count = 0;
    // Each label holds one line starting with " Bib #", so counting those lines counts the labels.
    for (const std::string& line : text->lines()) count += line.starts_with(" Bib #");
    return count;
  };
  ReportRequest request =
      requestFor(ReportFormat::Labels, ReportOrder::Bib, "A", Language::English);
  EXPECT_EQ(labels(request), entered);
  request.sex = SexChoice::Male;
  EXPECT_EQ(labels(request), men);
  // Sex is set back to Both so that only the FIS filter cuts the count, which also leaves the
  // suppression warning in the prompter.
  request.sex = SexChoice::Both;
  request.fisOnly = true;
  EXPECT_EQ(labels(request), withFis);
  EXPECT_EQ(world.w.prompter.texts().back(),
            "Warning. Suppressing printing/transmitting non-FIS skiers.");
}

// A meet built here, for the rules a fixture would hide.
struct SmallMeet {
  TestWorld w;
  // Title and location are set because reports are refused without them.
  explicit SmallMeet(int events, RuleSet ruleSet) {
    w.meet.title = "Coupe";
    w.meet.location = "Sutton";
    for (int i = 0; i < events; ++i) addEvent(w.meet, ruleSet);
  }
  Entrant& add(const char* name, char sex, double result) {
    // Entrants are numbered in the order they are added and entered in event 0 only.
    Entrant& entrant = w.addEntrant(name, sex, w.meet.entrantCount() + 1);
    entrant.entered[0] = true;
    entrant.eventScore[0] = result;
    return entrant;
  }
};

TEST(ReportRows, DualTotalsReadAsFinishingPlaces) {
  struct Row {
    double total;
    int runoff;
    const char* english;
    const char* french;
  };
  // With runoff 8, a total of 28.52 reads "3rd"; with runoff 2 the same total reads "top 4". A
  // total of 4.0 gets no label.
  const Row rows[] = {
      {29.51, 8, "1st", "1er"},          {29.5, 8, "2nd", "2ème"},  {28.52, 8, "3rd", "3ème"},
      {28.52, 2, "top 4", "mieux 4"},    {27.67, 8, "5th", "5ème"}, {27.67, 4, "top 8", "mieux 8"},
      {26.31, 8, "7th", "7ème"},         {25.01, 8, "8th", "8ème"}, {23.5, 8, "top 16", "mieux 16"},
      {4.01, 8, "top 128", "mieux 128"}, {4.0, 8, "", ""},
  };
  SmallMeet small(1, RuleSet::Duals);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.total);
    SCOPED_TRACE(row.runoff);
    small.w.meet.events[0].runoffMale = row.runoff;
    for (Language language : {Language::English, Language::French}) {
      ReportRequest request;
      // A ReportJob is built directly with event 0 so the label can be asked for without
      // formatting a whole report.
      report_detail::ReportJob job(small.w.ctx, small.w.meet, request, language);
      job.event = 0;
      EXPECT_EQ(report_detail::dualFinishLabel(job, row.total, 'M'),
                velmora::testing::cp(language == Language::English ? row.english : row.french));
    }
  }
}

TEST(ReportRows, EqualRunPointsShareAPlaceAndTheNextSkips) {
  SmallMeet small(1, RuleSet::AcroSki);
  // 87.30 and 87.30001 count as equal, so the expected places are 1, 2, 2 and 4.
  const double points[] = {90.0, 87.30, 87.30001, 80.0};
  for (double p : points) {
    Entrant& entrant = small.add("SKIER,A", 'F', 0);
    RunScore& run = runScore(small.w.ctx, entrant, 0, 0);
    run.runPoints = p;
    run.primaryPoints = 10;  // the tie-break stages cannot part them
    run.secondaryPoints = 10;
  }
  ReportRequest request =
      requestFor(ReportFormat::RunResults, ReportOrder::Scores, "S", Language::English);
  request.draft = true;
  const auto text = formatReport(small.w.ctx, small.w.meet, request);
  ASSERT_TRUE(text);
  // The first row is the line after the first '=' underline, and its first three characters hold
  // the place.
  const int first = text->findFirstStartingWith('=') + 1;
  std::vector<std::string> places;
  for (int i = first; i < first + 4; ++i) places.push_back(text->line(i).substr(0, 3));
  EXPECT_EQ(places, (std::vector<std::string>{"  1", "  2", "  2", "  4"}));
}

TEST(ReportRows, MogulsTwoLinesPerRunPutTheAirJudgesAndTotalsUnderTheTurnJudges) {
  SmallMeet small(1, RuleSet::Moguls);
  Event& event = small.w.meet.events[0];
  event.judgeCount = 5;
  event.splitJudges = true;  // three turn judges, two air judges
  event.paceTimeMale = event.paceTimeFemale = 25;
  small.w.meet.location = "Sutton";
  Entrant& skier = small.add("ROY,Luc", 'M', 0);
  skier.bib = 7;
  skier.location = "Sutton";
  RunScore& run = runScore(small.w.ctx, skier, 0, 0);
  // The five judge scores come first and the two -1 entries fill the unused slots.
  run.judge = {15.2, 15.5, 14.3, 6.5, 6.25, -1, -1};
  run.jumpCode = "3G/fF";
  run.setRunTime(25.72);
  run.totalPoints = 57.80;
  run.runPoints = 73.75;
  ReportRequest request =
      requestFor(ReportFormat::RunResults, ReportOrder::Scores, "M", Language::English);
  request.draft = true;
  request.option2 = true;
  const auto text = formatReport(small.w.ctx, small.w.meet, request);
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->hints.twoLineHeading);
  const int underline = text->findFirstStartingWith('=');
  ASSERT_GE(underline, 2);
  const std::string indent(33, ' ');
  // The row's second line sits under the turn-judge columns and holds the air judges, the jump
  // code, 57.80 in the Judge column, the time and 15.95 time points; 57.80 + 15.95 = 73.75 run
  // points.
  const std::vector<std::string> expected = {
      " No Bib Name              Gp  Rep  J.1  J.2  J.3",
      indent + "   J.4   J.5  Jumps      DofD Judge    Time   Pts   Run",
      "=== === ================= ==  ===   ===   ===  =====      ==== =====    ====   ===   ===",
      "  1   7 ROY,Luc           M   Sut 15.2 15.5 14.3",
      indent + "  6.50  6.25  3G/fF           57.80   25.72 15.95 73.75",
  };
  // Takes the two heading lines, the underline and the two lines of the skier's row.
  std::vector<std::string> lines(text->lines().begin() + underline - 2,
                                 text->lines().begin() + underline + 3);
  EXPECT_EQ(lines, expected);
}

TEST(ReportRows, ChangesOnlyListsTheRunsNotYetPrintedWithTheirRealPlaces) {
  SmallMeet small(1, RuleSet::AcroSki);
  for (const double points : {90.0, 80.0, 70.0}) {
    Entrant& entrant = small.add("SKIER,A", 'F', 0);
    runScore(small.w.ctx, entrant, 0, 0).runPoints = points;
  }
  ReportRequest request =
      requestFor(ReportFormat::RunResults, ReportOrder::Scores, "S", Language::English);
  request.draft = true;
  request.option1 = true;  // "Changes only?"
  request.fileCopy = false;
  const auto places = [&] {
    const auto text = formatReport(small.w.ctx, small.w.meet, request);
    EXPECT_TRUE(text);
    std::vector<std::string> shown;
    const int first = text->findFirstStartingWith('=') + 1;
    // Only body rows up to the trailer start are read, which skips any trailer lines.
    for (int i = first; i < text->hints.trailerStart; ++i) {
      if (text->line(i).find("SKIER") != std::string::npos)
        shown.push_back(text->line(i).substr(0, 3));
    }
    return shown;
  };
  const std::vector<std::string> all = {"  1", "  2", "  3"};
  // Without realPrint nothing is marked as printed, so every run is listed each time.
  EXPECT_EQ(places(), all);  // a preview marks nothing
  request.realPrint = true;
  // The first real print lists all three and marks them; the second finds nothing left to list.
  EXPECT_EQ(places(), all);
  EXPECT_EQ(places(), std::vector<std::string>{});
  // The second skier's scores are stored again: only that run is listed, in
  // its place.
  runScore(small.w.ctx, small.w.meet.entrant(1), 0, 0).judge[0] = 8.0;
  // Storing the second skier's scores again makes that run unprinted, and it is listed with its
  // real place, 2, not renumbered to 1.
  markScored(small.w.meet, small.w.meet.entrant(1), 0, 0);
  EXPECT_EQ(places(), std::vector<std::string>{"  2"});
  // Without the tick every run is listed.
  request.option1 = false;
  EXPECT_EQ(places(), all);
}

TEST(ReportRows, RunOrderListsFollowTheOrderTypeOfTheRun) {
  struct Row {
    const char* name;
    int orderType;  // as stored: type + 1, 0 none
    SeededGroupOrder groups;
    GenderOrder genders;
    std::vector<std::string> expected;
  } const rows[] = {
      {"by sex", 0, SeededGroupOrder::FFMM, GenderOrder::FM, {"FA", "FB", "FC", "MA", "MB"}},
      {"by sex, men first",
       1,
       SeededGroupOrder::FFMM,
       GenderOrder::MF,
       {"MA", "MB", "FA", "FB", "FC"}},
      {"by group: the positions alone",
       4,
       SeededGroupOrder::MMFF,
       GenderOrder::MF,
       {"FA", "MA", "FB", "MB", "FC"}},
      {"heats FFMM", 6, SeededGroupOrder::FFMM, GenderOrder::MF, {"FA", "FB", "FC", "MA", "MB"}},
      {"heats FMFM", 6, SeededGroupOrder::FMFM, GenderOrder::MF, {"FA", "FB", "MA", "FC", "MB"}},
      {"heats MMFF", 6, SeededGroupOrder::MMFF, GenderOrder::FM, {"MA", "MB", "FA", "FB", "FC"}},
      {"heats MFMF", 6, SeededGroupOrder::MFMF, GenderOrder::FM, {"MA", "FA", "FB", "MB", "FC"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SmallMeet small(1, RuleSet::AcroSki);
    small.w.meet.events[0].orderType[0] = row.orderType;
    // name, sex, heat (seed + 1), start position
    const struct {
      const char* name;
      char sex;
      int seed;
      int start;
    } skiers[] = {{"MB", 'M', 1, 4},
                  {"FC", 'F', 1, 5},
                  {"FA", 'F', 0, 1},
                  {"MA", 'M', 0, 2},
                  {"FB", 'F', 0, 3}};
    for (const auto& skier : skiers) {
      Entrant& entrant = small.add(skier.name, skier.sex, 0);
      entrant.seed[0] = skier.seed;
      runScore(small.w.ctx, entrant, 0, 0).runOrder = skier.start;
    }
    ReportRequest request =
        requestFor(ReportFormat::Entrants, ReportOrder::Runorder, "S", Language::English);
    request.draft = true;
    // For the heats rows the group order decides, whatever the gender order. With FMFM the list is
    // heat 1 women (FA, FB), heat 1 men (MA), then heat 2 women (FC) and heat 2 men (MB).
    request.seededGroupOrder = row.groups;
    request.genderOrder = row.genders;
    const auto text = formatReport(small.w.ctx, small.w.meet, request);
    ASSERT_TRUE(text);
    std::vector<std::string> names;
    for (int i = text->findFirstStartingWith('=') + 1; i < text->hints.trailerStart; ++i) {
      const std::string& line = text->line(i);
      // The two-letter name starts at column 11; lines with a blank there are not skier rows.
      if (line.size() > 12 && line[11] != ' ') names.push_back(line.substr(11, 2));
    }
    EXPECT_EQ(names, row.expected);
  }
}

TEST(ReportRows, TheGroupColumnCarriesTheHeat) {
  SmallMeet small(2, RuleSet::AcroSki);
  small.w.meet.events[0].usesHeats = true;
  // qualifierEvent 0 makes event 1 a final fed by event 0's heats.
  small.w.meet.events[1].qualifierEvent = 0;  // a final fed by the heats
  Entrant& skier = small.add("ROY,Luc", 'M', 0);
  skier.entered[1] = true;
  skier.seed[0] = 1;  // heat 2 of the qualifier
  skier.seed[1] = 0;
  const auto row = [&](const char* event) {
    const auto text = formatReport(
        small.w.ctx, small.w.meet,
        requestFor(ReportFormat::Entrants, ReportOrder::Alphabetical, event, Language::English));
    EXPECT_TRUE(text);
    return text->line(text->findFirstStartingWith('=') + 1);
  };
  // The seed is shown as heat 2, written " M-2 " in the qualifier "S" and " M~2 " in its final
  // "S2".
  EXPECT_NE(row("S").find(" M-2 "), std::string::npos) << row("S");
  EXPECT_NE(row("S2").find(" M~2 "), std::string::npos) << row("S2");
}

TEST(ReportTrailer, TheClosingLineWrapsAfterPassing100Characters) {
  SmallMeet small(15, RuleSet::Aerials);
  // Every one of the fifteen events uses SecondRunWins, shown as "(Elim)" after its code in the
  // closing line.
  for (int e = 0; e < 15; ++e) small.w.meet.events[e].elimMode = ElimMode::SecondRunWins;
  small.add("SKIER,A", 'F', 0);
  ReportRequest request =
      requestFor(ReportFormat::Entrants, ReportOrder::Bib, "", Language::English);
  request.eventChoice = EventChoice::Everyone;
  const auto text = formatReport(small.w.ctx, small.w.meet, request);
  ASSERT_TRUE(text);
  const int n = text->lineCount();
  // Once the closing line passes 100 characters, the rest goes onto the last line, which starts
  // with the next ", " separator.
  EXPECT_EQ(text->line(n - 2),
            "Velmora 2021.02, A Rules, Rand=0, A (Elim), A2 (Elim), A3 (Elim), A4 (Elim), A5 "
            "(Elim), A6 (Elim), A7 (Elim)");
  EXPECT_EQ(text->line(n - 1),
            ", A8 (Elim), A9 (Elim), AA (Elim), AB (Elim), AC (Elim), AD (Elim), AE (Elim), AF "
            "(Elim)");
}

}  // namespace
}  // namespace velmora
