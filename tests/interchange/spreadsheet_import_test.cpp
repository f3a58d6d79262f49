/*
 * Tests that import an entrant list from spreadsheet text into a meet. ImportWorld adds a moguls
 * event (user code M) and an aerials event (code A), and its import calls importSpreadsheet with a
 * default sex and event. Each test checks the entrants created, their fields and event entries,
 * and every text the prompter showed. Where answers are queued, the test also checks that each
 * answer was used. eventFromFileTitle is tested on its own, and importSpreadsheetFile is tested to
 * show that a file title's defaults reach the rows.
 */
#include "interchange/spreadsheet_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interchange/entrant_list_import.h"
#include "interchange/interchange_request.h"
#include "model/meet.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::cp;
using velmora::testing::TestWorld;
using Texts = std::vector<std::string>;

// Moguls (M; women U1001, men U1002) and Aerials (A, "Aerials Final", no
// identifiers).
struct ImportWorld : TestWorld {
  // Moguls is added first, so entered[0] is moguls and entered[1] is aerials in every test below.
  ImportWorld() {
    const int moguls = addEvent(meet, RuleSet::Moguls);
    const int aerials = addEvent(meet, RuleSet::Aerials);
    meet.events[moguls].userEvent = "M";
    meet.events[moguls].title = "Moguls";
    meet.events[moguls].eventIdFemale = "U1001";
    meet.events[moguls].eventIdMale = "U1002";
    meet.events[aerials].userEvent = "A";
    meet.events[aerials].title = "Aerials Final";
  }
  // A sex of '?' and an empty event are the defaults when a test passes none.
  SpreadsheetImport import(const std::string& file, char sex = '?', const std::string& event = "") {
    return importSpreadsheet(ctx, meet, file, sex, event);
  }
};

// A title line, headers spelled three ways, event columns by identifier and
// by title, quoted cells, a date of birth, a nation and FIS code of 0, a
// sex column with an empty cell, and the header repeated inside the file.
const std::string kEntrantList =
    cp("Entrant list of the Laurentides Cup\r\n"
       "Last_Name,\"first name\",Club,YOB,Gender,USSA ID,FIS,Nation,Bib,U1001,Aerials Final\r\n"
       "dubé,anaïs,\"Orford, QC\",12/03/2006,F,1234567,0,0,11,x,\r\n"
       "LASTNAME,First,Club,YOB,Gender,ID,FIS,Nation,Bib,U1001,Aerials Final\r\n"
       "Smith,John Paul,Sutton,2005,m,2345678,12.345,CAN,12,,yes\r\n"
       "Roe,Rita,Bromont,2007,,3456789,,USA,13,null,\r\n");

TEST(SpreadsheetImport, RowsBecomeEntrants) {
  ImportWorld world;
  // The default sex gives way to the file's sex column, even where it is empty.
  const SpreadsheetImport result = world.import(kEntrantList, 'F');
  EXPECT_EQ(result.end, SpreadsheetEnd::Complete);
  // The title line is skipped, and the header repeated in the file adds no entrant, so three rows
  // load.
  EXPECT_EQ(result.entrants, 3);
  EXPECT_EQ(world.prompter.texts(), Texts{"3 competitors merged into Velmora."});
  ASSERT_EQ(world.meet.entrantCount(), 3);

  const Entrant& dube = world.meet.entrant(0);
  // The surname is upper-cased and the given names capitalised.
  EXPECT_EQ(dube.name, cp("DUBÉ,Anaïs"));
  // "Orford, QC" loses the space after its comma and each word is capitalised, which gives "Qc".
  EXPECT_EQ(dube.location, "Orford,Qc");
  EXPECT_EQ(dube.nation, "USA");  // a nation of 0 is none: the default stays
  // Only the year of the date of birth is kept.
  EXPECT_EQ(dube.birthYear, 2006);
  EXPECT_EQ(dube.sex, 'F');
  EXPECT_EQ(dube.nationalId, "1234567");
  // A FIS code of 0 counts as none, just as the nation of 0 does.
  EXPECT_EQ(dube.fisCode, "");
  EXPECT_EQ(dube.bib, 11);
  // The U1001 column (moguls by its women's identifier) holds "x"; the Aerials Final column is
  // empty.
  EXPECT_TRUE(dube.entered[0]);
  EXPECT_FALSE(dube.entered[1]);

  const Entrant& smith = world.meet.entrant(1);
  EXPECT_EQ(smith.name, "SMITH,John Paul");
  EXPECT_EQ(smith.location, "Sutton");
  EXPECT_EQ(smith.nation, "CAN");
  EXPECT_EQ(smith.birthYear, 2005);
  EXPECT_EQ(smith.sex, 'M');
  // The FIS code is kept as text, so "12.345" is not read as a number.
  EXPECT_EQ(smith.fisCode, "12.345");
  EXPECT_FALSE(smith.entered[0]);
  // "yes" in the column named by the aerials title enters that event.
  EXPECT_TRUE(smith.entered[1]);

  const Entrant& roe = world.meet.entrant(2);
  // The empty sex cell gives '?' even though 'F' was the default.
  EXPECT_EQ(roe.sex, '?');
  EXPECT_EQ(roe.bib, 13);
  EXPECT_FALSE(roe.entered[0]);
  // The "null" cell counts as empty, so moguls is not entered.
  EXPECT_FALSE(roe.entered[1]);
}

// A column headed by an event's discipline code registers whoever has text
// in it; the default event is then not used.
TEST(SpreadsheetImport, EventColumnByDisciplineCode) {
  ImportWorld world;
  // The header "a" names the aerials event; Doe has "1" in that column, and Poe's empty cell gives
  // no entry. The default event "M" is then not used.
  world.import("Name,a,Bib\nDoe,1,\nPoe,,\n", 'M', "M");
  ASSERT_EQ(world.meet.entrantCount(), 2);
  EXPECT_TRUE(world.meet.entrant(0).entered[1]);
  EXPECT_FALSE(world.meet.entrant(0).entered[0]);
  EXPECT_EQ(world.meet.entrant(1).entered, (std::array<bool, kMaxEvents>{}));
}

TEST(SpreadsheetImport, ASecondImportOfTheSameFileLoadsNobody) {
  ImportWorld world;
  world.import(kEntrantList);
  world.prompter.clear();
  // Every row of the second import matches an entrant already loaded.
  const SpreadsheetImport again = world.import(kEntrantList);
  EXPECT_EQ(again.entrants, 0);
  EXPECT_EQ(world.meet.entrantCount(), 3);
  const Texts texts = world.prompter.texts();
  // One refusal per row followed by the total; texts[1] is the second row's refusal.
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[1],
            "Name or ID # for 'SMITH,John Paul (2345678/12.345)' same as 'SMITH,John Paul "
            "(2345678/12.345)' . Not loaded..");
  EXPECT_EQ(texts[3], "0 competitors merged into Velmora.");
}

// Without event columns the default event is each row's first registration;
// the events cell adds codes in the meet file's two-character form.
TEST(SpreadsheetImport, DefaultEventAndEventsCell) {
  ImportWorld world;
  const SpreadsheetImport result =
      world.import("Name,Events,Bib\nDoe,M1,5\nPoe,MA,5\n,M1,7\nLow,,12345\n", 'M', "A");
  EXPECT_EQ(result.entrants, 3);
  EXPECT_EQ(world.prompter.texts(),
            (Texts{"Bib number 5 used for both 'DOE' and 'POE'. Hit OK to fix.",
                   "POE has unknown event MA", "Illegal bib for: LOW",
                   "3 competitors merged into Velmora."}));
  // Each message names the line of the file it is about.
  std::vector<int> lines;
  for (const Prompt& prompt : world.prompter.prompts()) lines.push_back(prompt.fileLine);
  EXPECT_EQ(lines, (std::vector<int>{3, 3, 5, 0}));
  const Meet& meet = world.meet;
  ASSERT_EQ(meet.entrantCount(), 3);
  // "M1" adds moguls on top of the default aerials entry.
  EXPECT_TRUE(meet.entrant(0).entered[0] && meet.entrant(0).entered[1]);
  // A bare run of letters is one code: POE keeps only the default event.
  EXPECT_FALSE(meet.entrant(1).entered[0]);
  EXPECT_TRUE(meet.entrant(1).entered[1]);
  // The repeated bib 5 is replaced, here by 301.
  EXPECT_EQ(meet.entrant(1).bib, 301);
  EXPECT_EQ(meet.entrant(2).name, "LOW");
  // The illegal bib is dropped to 0, but the row still loads.
  EXPECT_EQ(meet.entrant(2).bib, 0);
  // With no sex column, the default 'M' applies.
  EXPECT_EQ(meet.entrant(2).sex, 'M');
}

TEST(SpreadsheetImport, HeaderProblems) {
  struct Row {
    const char* name;
    std::string file;
    std::vector<Answer> answers;
    SpreadsheetEnd end;
    int entrants;
    Texts texts;
  };
  // The header is the first line with two commas. A surname column is required. Each unknown
  // heading is asked about, even after a No, and any No abandons the import. With no event column
  // and no default event, the importer asks whether to go on.
  const Row rows[] = {
      {"no line with two commas",
       "A title\nLast Name,First\nDoe,John\n",
       {},
       SpreadsheetEnd::NoHeader,
       0,
       {"No header in file."}},
      {"no surname column",
       "First,Club,Bib\nJohn,Sutton,3\n",
       {},
       SpreadsheetEnd::Abandoned,
       0,
       {"No column header with the name: Last Name"}},
      {"unknown columns refused, the rest still examined",
       "Name,Shoe size,Hat,M\nDoe,42,L,x\n",
       {Answer::No, Answer::Yes},
       SpreadsheetEnd::Abandoned,
       0,
       {"Unknown column header 'Shoe size'. Proceed?", "Unknown column header 'Hat'. Proceed?"}},
      {"unknown column accepted, no events: go on",
       "Name,Shoe size,Club\nDoe,42,Sutton\n",
       {Answer::Yes, Answer::Ok},
       SpreadsheetEnd::Complete,
       1,
       {"Unknown column header 'Shoe size'. Proceed?", "There are no events defined. Proceed?",
        "1 competitors merged into Velmora."}},
      {"columns without a heading are not asked about",
       "Name,,M,\nDoe,x,y,z\n",
       {},
       SpreadsheetEnd::Complete,
       1,
       {"1 competitors merged into Velmora."}},
      {"no events: cancelled",
       "Name,Club,Bib\nDoe,Sutton,3\n",
       {Answer::Cancel},
       SpreadsheetEnd::Cancelled,
       0,
       {"There are no events defined. Proceed?"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ImportWorld world;
    for (Answer answer : row.answers) world.prompter.queue(answer);
    const SpreadsheetImport result = world.import(row.file);
    EXPECT_EQ(result.end, row.end);
    EXPECT_EQ(result.entrants, row.entrants);
    EXPECT_EQ(world.meet.entrantCount(), row.entrants);
    EXPECT_EQ(world.prompter.texts(), row.texts);
    // No answer may be left over, so a row cannot pass by skipping a prompt.
    EXPECT_EQ(world.prompter.unusedAnswers(), 0u);
  }
}

TEST(SpreadsheetImport, EventFromFileTitle) {
  struct Row {
    const char* title;
    int event;  // the defaults chosen
    int sex;
    std::vector<Answer> answers;
    int wantEvent;
    int wantSex;
    Texts texts;
    std::string aerialsFemaleId;
  };
  const std::string askEvent = "Use filename to change Event and Gender to 'Moguls' and 'Female'?";
  const std::string askId = "Use filename to change EventID?";
  // Event numbers count from 1 here (1 moguls, 2 aerials), and sex 1 is female and 2 male, as the
  // rows show. A title that starts with a known identifier sets both defaults, sometimes without
  // asking. An unknown well-formed identifier can be written into the default event's women's
  // identifier. A lower-case or malformed title changes nothing.
  const Row rows[] = {
      {"U1002_list", 0, 0, {}, 1, 2, {}, ""},
      {"U1001.csv", 1, 1, {}, 1, 1, {}, ""},
      {"U1001", 2, 2, {}, 1, 1, {}, ""},
      {"U1001", 2, 0, {Answer::Yes}, 1, 1, {askEvent}, ""},
      {"U1001", 2, 0, {Answer::No}, 2, 0, {askEvent}, ""},
      {"U3003", 2, 1, {Answer::Yes}, 2, 1, {askId}, "U3003"},
      {"U3003", 2, 1, {Answer::No}, 2, 1, {askId}, ""},
      {"U3003", 2, 0, {}, 2, 0, {}, ""},
      {"u1001", 0, 0, {}, 0, 0, {}, ""},
      {"U10x1", 0, 0, {}, 0, 0, {}, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.title) + " " + std::to_string(row.event) + "/" +
                 std::to_string(row.sex));
    ImportWorld world;
    for (Answer answer : row.answers) world.prompter.queue(answer);
    InterchangeRequest request;
    setFormat(request, InterchangeFormat::Spreadsheet);
    request.fileTitle = row.title;
    request.defaultEvent = row.event;
    request.defaultSex = row.sex;
    eventFromFileTitle(world.ctx, world.meet, request);
    EXPECT_EQ(request.defaultEvent, row.wantEvent);
    EXPECT_EQ(request.defaultSex, row.wantSex);
    EXPECT_EQ(world.prompter.texts(), row.texts);
    // Only the U3003 row answered Yes may write the aerials women's identifier.
    EXPECT_EQ(world.meet.events[1].eventIdFemale, row.aerialsFemaleId);
  }
}

// The file title chooses the default event and sex the rows get.
TEST(SpreadsheetImport, TheFileTitleSetsTheDefaultsOfTheRows) {
  ImportWorld world;
  InterchangeRequest request;
  setFormat(request, InterchangeFormat::Spreadsheet);
  // U1002 is the men's moguls identifier, so the row gets 'M' and moguls without any sex or event
  // column.
  request.fileTitle = "U1002";
  const SpreadsheetImport result =
      importSpreadsheetFile(world.ctx, world.meet, request, "Name,Club,Bib\nDoe,Sutton,4\n");
  EXPECT_EQ(result.entrants, 1);
  EXPECT_EQ(world.meet.entrant(0).sex, 'M');
  EXPECT_TRUE(world.meet.entrant(0).entered[0]);
}

}  // namespace
}  // namespace velmora
