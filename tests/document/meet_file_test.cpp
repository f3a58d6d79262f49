/*
 * Tests reading and writing meet files, where each case builds a TestWorld whose ctx, meet and
 * prompter go together into every call. readMeet parses text into the meet and returns a
 * ReadResult saying how and where the read ended. writeMeet turns a meet into CRLF text, and
 * saveMeetFile and loadMeetFile do the same through files on disk. The prompter records every
 * message with its line and icon and answers from a queue or with its default, so tests check the
 * exact texts shown. Round trips read, write, read and write again and compare bytes, and the last
 * test holds parseDouble to std::from_chars.
 */
#include "document/meet_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "document/meet_file_text.h"
#include "model/meet.h"
#include "model/meet_codes.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::cp;
using velmora::testing::fixturePath;
using velmora::testing::readFileBytes;
using velmora::testing::TestWorld;

// Reads a meet from text written with LF line ends (the reader accepts both).
ReadResult read(TestWorld& world, const std::string& text, const LoadOptions& options = {}) {
  // Forwards to readMeet with the world's context and meet. Options default to a value-initialized
  // LoadOptions, as every test here uses except the merge and partial-load ones.
  return readMeet(world.ctx, text, world.meet, options);
}

// Puts a CR before every LF, so "a\nb\n" becomes "a\r\nb\r\n". This gives the same text with the
// line ends the writer uses.
std::string crlf(std::string text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Includes fixtures whose first read stops early: no data, a refused version, sixteen events. The
// round trip below asks only that what was written from them reads back complete.
const char* const kFixtures[] = {
    "full_meet.vlm",   "front_junk.vlm",       "no_data.vlm",
    "bad_version.vlm", "problems.vlm",         "sixteen_events.vlm",
    "standings.vlm",   "fuzz_huge_values.vlm", "fuzz_backslash_continuation.vlm"};

TEST(MeetFileRoundTrip, ReadWriteReadWriteGivesTheSameBytes) {
  for (const char* name : kFixtures) {
    SCOPED_TRACE(name);
    TestWorld first;
    // The first read's messages and result are ignored; only what it leaves in the meet matters.
    readMeet(first.ctx, readFileBytes(fixturePath(name)), first.meet);
    const std::string once = writeMeet(first.ctx, first.meet);
    TestWorld second;
    const ReadResult again = readMeet(second.ctx, once, second.meet);
    // A file this program wrote must read back without a single message.
    EXPECT_TRUE(second.prompter.prompts().empty()) << name << ": a written file reads silently";
    EXPECT_EQ(again.end, ReadEnd::Complete) << name;
    // The second write must equal the first byte for byte, so a second pass changes nothing.
    EXPECT_EQ(writeMeet(second.ctx, second.meet), once) << name;
  }
}

// The full fixture is written the way the program writes: reading and writing
// it gives back its bytes, every key, line and token in place.
TEST(MeetFileRoundTrip, TheFullFixtureComesBackByteForByte) {
  TestWorld world;
  const std::string bytes = readFileBytes(fixturePath("full_meet.vlm"));
  readMeet(world.ctx, bytes, world.meet);
  // The fixture must read without a message, and writing it again must give every byte back, CRLF
  // ends included.
  EXPECT_TRUE(world.prompter.prompts().empty());
  EXPECT_EQ(writeMeet(world.ctx, world.meet), bytes);
}

TEST(MeetFileWriter, AnEmptyMeetIsParamAndEntrantHeaders) {
  TestWorld world;
  const std::string expected =
      "[param]\r\nVersion=202102\r\nProgram=Velmora\r\nDateSaved=2021 01 15 Fri 12 00\r\n"
      "MeetCode=DIV\r\nLastBib=~~~~~\r\n[entrant]\r\n";
  EXPECT_EQ(writeMeet(world.ctx, world.meet), expected);

  TestWorld back;
  // The receiving meet is set to WOR beforehand, so the check that follows shows the read takes
  // the meet code from the file.
  setMeetCode(back.meet, kCodeWOR);
  EXPECT_EQ(read(back, expected).end, ReadEnd::Complete);
  EXPECT_EQ(back.meet.meetCode, kCodeDIV);
  EXPECT_EQ(back.meet.eventCount, 0);
  EXPECT_EQ(back.meet.entrantCount(), 0);
  EXPECT_TRUE(back.prompter.prompts().empty());
}

TEST(MeetFileWriter, LongValuesContinueAfterSixtyCharacters) {
  TestWorld world;
  world.meet.title = std::string(150, 'x');
  const std::string file = writeMeet(world.ctx, world.meet);
  // 6 + 54 = 60 characters on the first line, then 60 and 36, which adds up to the 150 of the
  // title.
  const std::string expected = "Title=" + std::string(54, 'x') + "\\\r\n" + std::string(60, 'x') +
                               "\\\r\n" + std::string(36, 'x') + "\r\n";
  EXPECT_THAT(file, ::testing::HasSubstr(expected));

  TestWorld back;
  read(back, file);
  // On reading, the continuation backslashes are removed and the pieces joined back into one
  // value.
  EXPECT_EQ(back.meet.title, world.meet.title);
}

// Found by fuzzing: a value ending in a backslash made the reader join the
// next line to it, and the next entrant was lost.
TEST(MeetFileWriter, AValueEndingInABackslashDoesNotSwallowTheNextLine) {
  TestWorld world;
  // Three values end in a backslash, which a reader could take as a continuation mark joining the
  // next line.
  world.meet.logoLeft = "C:\\logos\\";
  addEvent(world.meet, RuleSet::Moguls);
  world.meet.events[0].splitJudges = true;
  world.meet.events[0].judgeNames[0] = "SMITH,John\\";
  world.addEntrant("FIRST,One").dsqReason[0] = "\\";
  world.addEntrant("SECOND,Two");
  const std::string file = writeMeet(world.ctx, world.meet);

  TestWorld back;
  read(back, file);
  // A value's trailing backslash does not come back, so the logo path reads back one backslash
  // shorter.
  EXPECT_EQ(back.meet.logoLeft, "C:\\logos");
  EXPECT_EQ(back.meet.events[0].judgeNames[0], "SMITH,John");
  ASSERT_EQ(back.meet.entrantCount(), 2);
  // The second entrant being there shows the first one's backslash reason did not swallow its Name
  // line.
  EXPECT_EQ(back.meet.entrant(1).name, "SECOND,Two");
  EXPECT_TRUE(back.prompter.prompts().empty());
  // Writing the re-read meet gives the same text, so the backslash is lost once and nothing more
  // changes.
  EXPECT_EQ(writeMeet(back.ctx, back.meet), file);
}

TEST(MeetFileWriter, DefaultsAreLeftOutAndComeBack) {
  TestWorld world;
  Meet& meet = world.meet;
  meet.mogAirIn = 1;
  addEvent(meet, RuleSet::Moguls);
  addEvent(meet, RuleSet::Aerials);
  // Values equal to their default are not written and come back as that default. Values set away
  // from it are written, even 0.
  meet.events[0].runoffFemale = 2;
  meet.events[0].usesHeats = true;
  meet.events[0].heatsFemale = 0;
  const std::string file = writeMeet(world.ctx, meet);
  EXPECT_THAT(file, ::testing::HasSubstr("RunoffF=2\r\n"));
  EXPECT_THAT(file, ::testing::Not(::testing::HasSubstr("RunoffM")));
  EXPECT_THAT(file, ::testing::HasSubstr("HeatsF=0\r\n"));
  EXPECT_THAT(file, ::testing::Not(::testing::HasSubstr("HeatsM")));
  EXPECT_THAT(file, ::testing::HasSubstr("MogairIn=1\r\n"));
  EXPECT_THAT(file, ::testing::Not(::testing::HasSubstr("Judge=")));

  TestWorld back;
  read(back, file);
  const Event& ev = back.meet.events[0];
  EXPECT_EQ(ev.runoffFemale, 2);
  // RunoffM was not written, so reading gives its default of 8, just as heatsMale comes back as 2.
  EXPECT_EQ(ev.runoffMale, 8);
  EXPECT_EQ(ev.heatsFemale, 0);
  EXPECT_EQ(ev.heatsMale, 2);
  EXPECT_EQ(back.meet.mogAirIn, 1);
  // No Judge= line was written for the aerials event either, and it reads back with 3 judges.
  EXPECT_EQ(back.meet.events[1].judgeCount, 3);
}

TEST(MeetFileWriter, NameLineTokens) {
  TestWorld world;
  Meet& meet = world.meet;
  addEvent(meet, RuleSet::Moguls);
  addEvent(meet, RuleSet::Aerials);
  addEvent(meet, RuleSet::Moguls);
  struct Case {
    const char* group;
    int year;
    int month;
    const char* nation;
    const char* fis;
    int cost;
    int paid;
    std::array<bool, 3> entered;
    const char* expected;
  };
  // Two moguls events take codes M1 and M2 and the aerials one A1, so entering events 0 and 2
  // gives "M1M2". A one-letter group is padded with "_", and a birth year and month follow it as
  // "/1999-3". Nation USA is not written, while CAN follows the location after "~". Cost and paid
  // appear only when not 0, with event token "0" standing for no events.
  const Case cases[] = {
      {"M", 1999, 3, "USA", "", 0, 0, {true, false, true}, "Name=DOE,Jo Stowe M_/1999-3 ? 5 M1M2"},
      {"M", 0, 3, "", "", 40, 0, {false, false, false}, "Name=DOE,Jo Stowe M_ ? 5 0 40"},
      {"FD",
       2008,
       0,
       "CAN",
       "123",
       0,
       10,
       {false, true, false},
       "Name=DOE,Jo Stowe~CAN FD/2008 /123 5 A1 0 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    // The meet is reset and its three events are added again for each case, so each write holds
    // one entrant with this case's values.
    resetMeet(meet, world.ctx.settings);
    addEvent(meet, RuleSet::Moguls);
    addEvent(meet, RuleSet::Aerials);
    addEvent(meet, RuleSet::Moguls);
    // The second argument is the group's first letter and the third is the bib, which is 5 in
    // every expected line.
    Entrant& en = world.addEntrant("DOE,Jo", c.group[0], 5);
    en.group = c.group;
    en.location = "Stowe";
    en.birthYear = c.year;
    en.birthMonth = c.month;
    en.nation = c.nation;
    en.fisCode = c.fis;
    en.totalCost = c.cost;
    en.totalPaid = c.paid;
    for (int e = 0; e < 3; ++e) en.entered[e] = c.entered[e];
    EXPECT_THAT(writeMeet(world.ctx, meet), ::testing::HasSubstr(std::string(c.expected) + "\r\n"))
        << c.expected;
  }

  // Empty parts of a token that has more than one part leave no "?" behind.
  struct EmptyCase {
    const char* location;
    const char* nation;
    int year;
    const char* expected;
  };
  // "Mont Tremblant" is written with an underscore for its space. An empty location with a nation
  // writes "~CAN" alone, and with neither it writes "?". An empty group with a birth year writes
  // "/2005".
  const EmptyCase emptyCases[] = {
      {"", "CAN", 2005, "Name=DOE,Jo ~CAN /2005 ? 5 0"},
      {"Mont Tremblant", "", 0, "Name=DOE,Jo Mont_Tremblant ? ? 5 0"},
      {"", "", 0, "Name=DOE,Jo ? ? ? 5 0"},
  };
  for (const EmptyCase& c : emptyCases) {
    SCOPED_TRACE(c.location);
    resetMeet(meet, world.ctx.settings);
    Entrant& en = world.addEntrant("DOE,Jo", 'F', 5);
    en.group.clear();
    en.location = c.location;
    en.nation = c.nation;
    en.birthYear = c.year;
    EXPECT_THAT(writeMeet(world.ctx, meet), ::testing::HasSubstr(std::string(c.expected) + "\r\n"))
        << c.expected;
  }
}

TEST(MeetFileWriter, MogulsRunLine) {
  TestWorld world;
  addEvent(world.meet, RuleSet::Moguls);
  world.meet.events[0].judgeCount = 3;
  Entrant& en = world.addEntrant("DOE,Jo", 'M', 12);
  // runScore gives the run of event 0, run 0, for this entrant.
  RunScore& run = runScore(world.ctx, en, 0, 0);
  run.runValue = 23.45;
  run.judge[0] = 3.5;
  run.judge[1] = 3.6;
  run.judge[2] = 3.7;
  en.lastRun[0] = 0;
  // Values in the line are hundredths: after the bib 12, the run value 23.45 is written as 2345
  // and judge 3.5 as 350.
  EXPECT_THAT(writeMeet(world.ctx, world.meet),
              ::testing::HasSubstr("\r\nM1=12 2345 350 360 370\r\n"));
}

TEST(MeetFileReader, LinesEndWithCrLfOrLfAndStopAtCtrlZOrAnEmptyLine) {
  const std::string meet = "[param]\nVersion=202102\nTitle=Coupe\n";
  struct Case {
    std::string text;
    const char* title;
    int unreadLine;  // the line reported as not read, 0 when none
  };
  const Case cases[] = {
      {meet, "Coupe", 0},
      {crlf(meet), "Coupe", 0},
      {meet + "Location=Stowe\x1AStowe2\nTitle=late\n", "Coupe", 4},
      {meet + "\nTitle=after the empty line\n", "Coupe", 5},
      {"[param]\nTitle=Cou\\\npe\n", "Coupe", 0},
      {"[param]\r\nTitle=Cou\\\r\npe\\\r\n\r\nTitle=x\r\n", "Coupe", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TestWorld world;
    const ReadResult result = read(world, c.text);
    EXPECT_EQ(world.meet.title, c.title);
    EXPECT_EQ(result.line, static_cast<std::size_t>(c.unreadLine));
    // No message is expected for a read that got through; otherwise exactly one, naming the
    // reported line.
    const std::vector<std::string> expected =
        c.unreadLine == 0
            ? std::vector<std::string>{}
            : std::vector<std::string>{"Line " + std::to_string(c.unreadLine) +
                                       " and the lines after it were not read: a blank line or "
                                       "an end-of-file mark (Ctrl-Z) comes before them."};
    EXPECT_EQ(world.prompter.texts(), expected);
  }
}

TEST(MeetFileReader, PhysicalLinesLongerThan254BytesAreReadInPieces) {
  // 254 bytes of title, then the rest of the line comes as a line of its own:
  // an unknown option made of the last bytes.
  TestWorld world;
  const std::string title(248, 't');  // "Title=" + 248 = 254 bytes
  read(world, "[param]\nTitle=" + title + "Zzz=1\nLocation=Stowe\n");
  // The first 254 bytes give the whole title. "Zzz=1" then reads as a line of its own, and its key
  // is refused.
  EXPECT_EQ(world.meet.title, title);
  EXPECT_EQ(world.meet.location, "Stowe");
  EXPECT_EQ(world.prompter.texts(), std::vector<std::string>{"Illegal Option: Zzz"});

  // A line of exactly 254 bytes does not turn its line end into an empty line.
  TestWorld exact;
  read(exact, "[param]\nTitle=" + title + "\nLocation=Stowe\n");
  EXPECT_EQ(exact.meet.location, "Stowe");
}

TEST(MeetFileReader, KeysAreCaseInsensitiveAndCarryIndices) {
  TestWorld world;
  read(world,
       "[PARAM]\nTITLE=Big\nversion=202102\n[EVENTM]\nJName12=SMITH,John\nJNAME3=DOE,Jane\n"
       "DIY1=Wind~Calm~L\n[entrant]\nName=A,B Stowe M_ ? 4 M1\nM21=4 100 1 2 3\n");
  // Section names and keys match whatever their case, and a number after a key is taken as its
  // index: JName12 sets judge name 12, DIY1 sets row 1.
  EXPECT_EQ(world.meet.title, "Big");
  ASSERT_EQ(world.meet.eventCount, 1);
  const Event& ev = world.meet.events[0];
  EXPECT_EQ(ev.judgeNames[12], "SMITH,John");
  EXPECT_EQ(ev.judgeNames[3], "DOE,Jane");
  EXPECT_EQ(ev.diyRows[1].name, "Wind");
  // The "L" in the third part of the DIY row sets the row's left flag.
  EXPECT_TRUE(ev.diyRows[1].left);
  // Both judge names also reach the meet's list of officials.
  EXPECT_EQ(world.meet.officialsList, (std::vector<std::string>{"DOE,Jane", "SMITH,John"}));
  // M21 is run 1 of an event M2, which does not exist here.
  EXPECT_EQ(world.prompter.texts(), std::vector<std::string>{"Illegal code: M21"});
}

TEST(MeetFileReader, ScoreLines) {
  TestWorld world;
  // Each run line starts with the bib and then the run's values; M1 is run 1 of event M.
  read(world,
       "[param]\nVersion=202102\n[EventM]\nJudge=3\n[EventA]\nJudge=3\n[EventD]\n[EventB]\n"
       "Features=2\n[entrant]\nName=A,B Stowe M_ ? 4 M1A1D1B1\n"
       "M1=4 2345 350 360 370;ma= 1/2/3/4 5/6/7/8 DTS/3p\n"
       "M2=4 ? [DNS]\n"
       "A1=99 bLF -2 800 850\n"
       "A2=4 bFF -3 800\n"
       "D1=4 1 3 0 1\n"
       "B1=4 ? 150 90;ba= 100/50 40/50\n"
       "B2=4 ? 120 -1 [XYZ]\n");
  ASSERT_EQ(world.meet.entrantCount(), 1);
  const Entrant& en = world.meet.entrant(0);
  const RunScore* m1 = findRunScore(en, 0, 0);
  ASSERT_NE(m1, nullptr);
  // 2345 reads as 23.45 and 350 as 3.5, the hundredths the writer uses.
  EXPECT_DOUBLE_EQ(m1->runValue, 23.45);
  EXPECT_DOUBLE_EQ(m1->judge[0], 3.5);
  EXPECT_DOUBLE_EQ(m1->judge[1], 3.6);
  // Slot 2 is the air judge (moguls judge split): loading rebuilds its value
  // from the jump record, so the 3.7 of the file does not stay.
  EXPECT_EQ(m1->judge[2], 0);
  EXPECT_EQ(m1->judge[3], 0);  // a missing token reads as 0
  // The ";ma=" part gives two groups of four counts and a code.
  EXPECT_EQ(m1->airStats1, (std::array<int, 4>{1, 2, 3, 4}));
  EXPECT_EQ(m1->airStats2, (std::array<int, 4>{5, 6, 7, 8}));
  EXPECT_EQ(m1->jumpCode, "DTS/3p");

  const RunScore* m2 = findRunScore(en, 0, 1);
  // [DNS] sets the status and leaves every judge value at 0.
  EXPECT_EQ(m2->status, RunStatus::Dns);
  for (double judge : m2->judge) EXPECT_EQ(judge, 0);
  // lastRun of event 0 becomes 1, the index of run M2.
  EXPECT_EQ(en.lastRun[0], 1);

  const RunScore* a1 = findRunScore(en, 1, 0);
  // A1 carries bib 99, which is not the entrant's 4, and still brings no message.
  EXPECT_EQ(a1->jumpCode, "bLF");
  EXPECT_DOUBLE_EQ(a1->runValue, 1.0001);
  EXPECT_EQ(a1->status, RunStatus::Dnf);  // the old "-2" status form
  EXPECT_DOUBLE_EQ(a1->judge[0], 8.0);
  EXPECT_DOUBLE_EQ(a1->judge[1], 8.5);
  const RunScore* a2 = findRunScore(en, 1, 1);
  EXPECT_DOUBLE_EQ(a2->runValue, 2.0001);
  // The Dsq status also marks the entrant disqualified in event 1.
  EXPECT_EQ(a2->status, RunStatus::Dsq);
  EXPECT_TRUE(en.disqualified[1]);

  const RunScore* d1 = findRunScore(en, 2, 0);
  // In "D1=4 1 3 0 1" the token after the bib gives the blue course, and the value 3 reads as
  // 0.03.
  EXPECT_EQ(d1->course, kCourseBlue);
  EXPECT_DOUBLE_EQ(d1->judge[0], 0.03);
  EXPECT_EQ(d1->judge[1], 0);

  const RunScore* b1 = findRunScore(en, 3, 0);
  EXPECT_DOUBLE_EQ(b1->judge[0], 150);
  // ";ba= 100/50 40/50" gives the feature marks of the first and the second judge.
  EXPECT_EQ(b1->features[0], (std::array<std::uint8_t, 5>{100, 50, 0, 0, 0}));
  EXPECT_EQ(b1->features[1], (std::array<std::uint8_t, 5>{40, 50, 0, 0, 0}));
  // Without a features part the marks are derived from the value.
  const RunScore* b2 = findRunScore(en, 3, 1);
  EXPECT_EQ(b2->features[0], (std::array<std::uint8_t, 5>{100, 20, 0, 0, 0}));
  EXPECT_EQ(b2->judge[1], -1);  // an unknown status text changes nothing
  EXPECT_EQ(b2->status, RunStatus::Ok);
  // The unknown [XYZ], the other bib and the missing tokens together bring no message.
  EXPECT_TRUE(world.prompter.prompts().empty());
}

TEST(MeetFileReader, ANegativeDualsMarkIsAStatusOnlyInOlderFiles) {
  struct Case {
    const char* version;
    RunStatus status;
    double firstJudge;
  };
  // The same "-2" is a judge value in a 202102 file and a DNF status in a 201904 file. In the
  // older file the following 300 then reads as the first judge's 3.
  for (const Case& c : {Case{"202102", RunStatus::Ok, -2}, Case{"201904", RunStatus::Dnf, 3}}) {
    TestWorld world;
    read(world, std::string("[param]\nVersion=") + c.version +
                    "\n[EventD]\n[entrant]\nName=A,B Stowe M_ ? 4 D1\nD1=4 1 -2 300 200\n");
    const RunScore* run = findRunScore(world.meet.entrant(0), 0, 0);
    ASSERT_NE(run, nullptr) << c.version;
    EXPECT_EQ(run->status, c.status) << c.version;
    EXPECT_DOUBLE_EQ(run->judge[0], c.firstJudge) << c.version;
  }
}

// Found by fuzzing: values far outside any scale must neither overflow when
// written as whole numbers nor turn into "inf" or "nan" in the file.
TEST(MeetFileReader, ValuesFarOutOfRangeAreReadAsMissing) {
  TestWorld world;
  readMeet(world.ctx, readFileBytes(fixturePath("fuzz_huge_values.vlm")), world.meet);
  EXPECT_EQ(world.prompter.texts(),
            (std::vector<std::string>{
                "Line 7: the judge value 7e97 cannot be used. It is read as a missing value.",
                "Line 7: the judge value -7e97 cannot be used. It is read as a missing value.",
                "Line 8: the judge value 1e308 cannot be used. It is read as a missing value.",
                "Line 8: the judge value 1e308 cannot be used. It is read as a missing value."}));
  const std::string file = writeMeet(world.ctx, world.meet);
  // Missing values are written as 0, and the usable 350 keeps its place.
  EXPECT_THAT(file, ::testing::HasSubstr("\r\nM1=1 0 0 0 0 0 350\r\n"));
  EXPECT_THAT(file, ::testing::Not(::testing::HasSubstr("inf")));
  EXPECT_THAT(file, ::testing::Not(::testing::HasSubstr("nan")));
}

TEST(MeetFileReader, NameLines) {
  TestWorld world;
  read(world,
       "[param]\nVersion=202102\n[EventM]\n[EventM2]\n[entrant]\n"
       "Name=DOE,Jane_? Stowe~CAN F_/1999-3 A1234567/2481234 7 M2M1 50 20\n"
       "Name=ROE,Rick ? null 00007/00.000 null\n"
       "Name=LAST,One\n");
  ASSERT_EQ(world.meet.entrantCount(), 3);
  const Entrant& jane = world.meet.entrant(0);
  // The "_?" that ends the name is dropped.
  EXPECT_EQ(jane.name, "DOE,Jane");
  EXPECT_EQ(jane.location, "Stowe");
  EXPECT_EQ(jane.nation, "CAN");
  EXPECT_EQ(jane.sex, 'F');
  EXPECT_EQ(jane.birthYear, 1999);
  EXPECT_EQ(jane.birthMonth, 3);
  EXPECT_EQ(jane.nationalId, "1234567");  // the letter of an 8-character number goes
  EXPECT_EQ(jane.fisCode, "2481234");
  EXPECT_EQ(jane.bib, 7);
  EXPECT_TRUE(jane.entered[0]);
  // Events are entered whatever order their codes come in, here M2 before M1.
  EXPECT_TRUE(jane.entered[1]);
  EXPECT_EQ(jane.totalCost, 50);
  EXPECT_EQ(jane.totalPaid, 20);
  // The location list holds both locations read, "Stowe" and the "?".
  EXPECT_EQ(world.meet.locationList, (std::vector<std::string>{"Stowe", "?"}));

  const Entrant& rick = world.meet.entrant(1);
  // The "null" tokens read as nothing: group "?", bib 0, and the nation USA.
  EXPECT_EQ(rick.group, "?");
  EXPECT_EQ(rick.nation, "USA");
  EXPECT_EQ(rick.nationalId, "00007");
  // "00.000" leaves no FIS code.
  EXPECT_EQ(rick.fisCode, "");
  EXPECT_EQ(rick.bib, 0);
  // A Name line with only a name gives an empty location.
  EXPECT_EQ(world.meet.entrant(2).location, "");
  EXPECT_TRUE(world.prompter.prompts().empty());
}

TEST(MeetFileReader, BibsByEventComeFromBibEvLines) {
  TestWorld world;
  read(world,
       "[param]\nVersion=202102\nBibEvent=1\n[EventM]\n[EventA]\n[entrant]\n"
       "Name=DOE,Jane Stowe F_ ? 7 M1A1\nBibEv/M=21\nBibEv/A=31\nM1=99 2345 350\n");
  const Entrant& jane = world.meet.entrant(0);
  EXPECT_TRUE(world.meet.bibsByEvent);
  EXPECT_EQ(jane.eventBib[0], 21);
  EXPECT_EQ(jane.eventBib[1], 31);
  EXPECT_EQ(jane.bib, 21);  // the working bib is the current event's
  const std::string file = writeMeet(world.ctx, world.meet);
  // The write puts the BibEv lines before the runs and writes M1 with the event's bib 21, not the
  // 99 that was read.
  EXPECT_THAT(file, ::testing::HasSubstr("BibEv/M=21\r\nBibEv/A=31\r\nM1=21 2345 350\r\n"));
}

// A merge reads into the open meet: the other file's events reach it through
// the map the caller fills for that read, and a skier the meet has is updated.
TEST(MeetFileReader, AMergeFindsIncomingEventsThroughItsMap) {
  TestWorld world;
  read(world,
       "[param]\nVersion=202102\nEvent=1\n[EventM]\n[EventM2]\n[entrant]\n"
       "Name=DOE,Jane Stowe F_ 1234567 7 M1 10\n");
  LoadOptions merge;
  merge.merging = true;
  std::vector<std::string> incoming;
  merge.mapIncomingEvents = [&](Meet&, MergeMap& map) {
    incoming = map.incomingCodes;
    map.receiving[0] = 1;  // the file's M into this meet's M2; its S is not read
    return true;
  };
  read(world,
       "[param]\nVersion=202102\nEventName=M~S~\nEvent=0\n[EventM]\nJudge=5\n[EventS]\nJudge=4\n"
       "[entrant]\nName=DOE,Jane Stowe F_ 1234567 9 M1S1 5\nM1=9 2345 350 360 370\n"
       "S1=9 0 40 41 42\nName=NEW,Ned Stowe M_ ? 8 S1\n",
       merge);
  EXPECT_EQ(incoming, (std::vector<std::string>{"M", "S"}));
  EXPECT_TRUE(world.prompter.prompts().empty());
  const Meet& meet = world.meet;
  ASSERT_EQ(meet.entrantCount(), 2);
  EXPECT_EQ(meet.eventCount, 2);
  // currentEvent stays 1 despite the file's Event=0, and event 1 takes Judge=5 from the file's M.
  EXPECT_EQ(meet.currentEvent, 1);
  EXPECT_EQ(meet.events[0].judgeCount, 3);
  EXPECT_EQ(meet.events[1].judgeCount, 5);
  const Entrant& jane = meet.entrant(0);
  // Cost 10 from the meet plus 5 from the file gives 15, and bib 9 replaces 7.
  EXPECT_EQ(jane.totalCost, 15);
  EXPECT_EQ(jane.bib, 9);
  EXPECT_TRUE(jane.entered[0]);  // from the open meet
  EXPECT_TRUE(jane.entered[1]);
  const RunScore* run = findRunScore(jane, 1, 0);
  ASSERT_NE(run, nullptr);
  // The file's M1 run lands as run 0 of event 1, through the map.
  EXPECT_DOUBLE_EQ(run->runTime(), 23.45);
  EXPECT_EQ(findRunScore(jane, 0, 0), nullptr);
  // NEW,Ned entered only S, which is not read, so he is added with no events.
  EXPECT_EQ(meet.entrant(1).entered, (std::array<bool, kMaxEvents>{}));
}

TEST(MeetFileReader, AttributeLines) {
  TestWorld world;
  read(world,
       "[param]\nVersion=202102\n[EventD]\n[EventA]\nElim=2\nQualEvent=0\n[EventM]\n[entrant]\n"
       "Name=DOE,Jane Stowe F_ ? 7 D1A1M1\nOrder/D=4 0 2\nCourse/D=? L R\nAlt/D=3\n"
       "Seed/A=2\nSeed/M=1\nDSQReason/M=Gate missed\nColour/M=red\n");
  const Entrant& jane = world.meet.entrant(0);
  EXPECT_EQ(findRunScore(jane, 0, 0)->runOrder, 4);
  EXPECT_EQ(findRunScore(jane, 0, 1)->course, kCourseBlue);
  EXPECT_EQ(findRunScore(jane, 0, 2)->course, kCourseRed);
  EXPECT_EQ(findRunScore(jane, 0, 2)->runOrder, 2);
  // Run 3 has a value in neither line, so no run score is made for it.
  EXPECT_EQ(findRunScore(jane, 0, 3), nullptr);  // nothing to keep, nothing created
  EXPECT_EQ(jane.alternate[0], 3);
  EXPECT_TRUE(world.meet.anyAlternates);
  EXPECT_EQ(jane.seed[1], 2);
  // Elim=2 with QualEvent=0 makes A a phased event.
  EXPECT_FALSE(world.meet.events[1].usesHeats);  // FIS phases use no heats
  EXPECT_TRUE(world.meet.events[2].usesHeats);
  // Only the first word of the reason, "Gate", is kept.
  EXPECT_EQ(jane.dsqReason[2], "Gate");
  // Colour/M is an unknown code and is the one message shown.
  EXPECT_EQ(world.prompter.texts(), std::vector<std::string>{"Illegal code: Colour/M"});
}

TEST(MeetFileReader, EveryMessageWithItsDefaultAnswer) {
  TestWorld world;
  const ReadResult result =
      readMeet(world.ctx, readFileBytes(fixturePath("problems.vlm")), world.meet);
  // Each fault in the fixture prompts once, and with the default answers the read still goes on to
  // the end.
  const std::vector<std::string> expected = {
      "Illegal Option: Colour",
      "Illegal Option: Sponsor",
      "Illegal section: [Results]",
      "Illegal bib for: FIRST,Amy",
      "Illegal group for: SECOND,Ben",
      "Illegal ID number for: THIRD,Cal",
      "Name or ID # for 'FIFTH,Eve (1234567/)' same as 'FOURTH,Dee (1234567/FIS1)' . Not loaded..",
      "Name or ID # for 'FOURTH,Dee (/)' same as 'FOURTH,Dee (1234567/FIS1)' . Not loaded..",
      "Name or ID # for 'SIXTH,Fay (7654321/FIS1)' same as 'FOURTH,Dee (1234567/FIS1)' . Not "
      "loaded..",
      "Bib number 3 used for both 'THIRD,Cal' and 'SEVENTH,Gus'. Hit OK to fix.",
      "EIGHTH,Hal has unknown event X",
      "Illegal code: Weather",
      "Illegal code: M10",
  };
  EXPECT_EQ(world.prompter.texts(), expected);
  EXPECT_EQ(result.end, ReadEnd::Complete);

  const Meet& meet = world.meet;
  ASSERT_EQ(meet.entrantCount(), 8);
  // What the default answers kept: a bib that is not a number becomes 0, an unknown group "?", and
  // a too-long ID stays in full.
  EXPECT_EQ(meet.entrant(0).bib, 0);
  EXPECT_EQ(meet.entrant(1).group, "?");
  EXPECT_NE(findRunScore(meet.entrant(1), 0, 0), nullptr);
  EXPECT_EQ(meet.entrant(2).nationalId, "123456789");
  EXPECT_EQ(meet.entrant(4).name, "FIFTH,Eve");
  EXPECT_EQ(meet.entrant(4).nationalId, "");
  EXPECT_EQ(meet.entrant(5).name, "SIXTH,Fay");
  EXPECT_EQ(meet.entrant(5).nationalId, "7654321");
  EXPECT_EQ(meet.entrant(5).fisCode, "");
  // The bib used twice gives the later entrant 301, which also becomes the next bib.
  EXPECT_EQ(meet.entrant(6).bib, 301);
  EXPECT_EQ(meet.nextBib, 301);
  // The entrant with unknown event X keeps its events 0 and 1.
  EXPECT_TRUE(meet.entrant(7).entered[0]);
  EXPECT_TRUE(meet.entrant(7).entered[1]);
}

// Each Cancel branch on a file of its own, named for its fault: the message,
// who is loaded and how the read ends.
TEST(MeetFileReader, CancelBranches) {
  struct Case {
    const char* file;
    const char* message;
    std::vector<std::string> entrants;  // names loaded, in order
    ReadEnd end;
  };
  // A Cancel on a fault in the param or an event section, or on an unknown section, stops the read
  // with nobody loaded. A Cancel on one entrant's fault skips only that entrant and the read
  // completes. The unknown event is the exception: it keeps FAULT,Amy.
  const Case cases[] = {
      {"option-in-param.vlm", "Illegal Option: Colour", {}, ReadEnd::Stopped},
      {"option-in-event.vlm", "Illegal Option: Sponsor", {}, ReadEnd::Stopped},
      {"section-unknown.vlm", "Illegal section: [Results]", {}, ReadEnd::Stopped},
      {"entrant-bib-not-a-number.vlm",
       "Illegal bib for: FAULT,Amy",
       {"BEFORE,Ann", "AFTER,Bob"},
       ReadEnd::Complete},
      {"entrant-group-unknown.vlm",
       "Illegal group for: FAULT,Amy",
       {"BEFORE,Ann", "AFTER,Bob"},
       ReadEnd::Complete},
      {"entrant-id-too-long.vlm",
       "Illegal ID number for: FAULT,Amy",
       {"BEFORE,Ann", "AFTER,Bob"},
       ReadEnd::Complete},
      {"entrant-bib-taken.vlm",
       "Bib number 1 used for both 'BEFORE,Ann' and 'FAULT,Amy'. Hit OK to fix.",
       {"BEFORE,Ann", "AFTER,Bob"},
       ReadEnd::Complete},
      // The entrant keeps what was read before the unknown code, not its runs.
      {"entrant-event-unknown.vlm",
       "FAULT,Amy has unknown event X",
       {"BEFORE,Ann", "FAULT,Amy", "AFTER,Bob"},
       ReadEnd::Complete},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TestWorld world;
    world.prompter.queue(Answer::Cancel);
    const ReadResult result = readMeet(
        world.ctx, readFileBytes(fixturePath(std::string("cancel/") + c.file)), world.meet);
    EXPECT_EQ(world.prompter.texts(), std::vector<std::string>{c.message});
    std::vector<std::string> names;
    for (const auto& entrant : world.meet.entrants) {
      names.push_back(entrant->name);
      // Under a Cancel no entrant gets a run in event 0.
      EXPECT_EQ(findRunScore(*entrant, 0, 0), nullptr) << entrant->name;
    }
    EXPECT_EQ(names, c.entrants);
    EXPECT_EQ(result.end, c.end);
  }
  // A Cancel that ends the read leaves what followed unread.
  TestWorld param;
  param.prompter.queue(Answer::Cancel);
  readMeet(param.ctx, readFileBytes(fixturePath("cancel/option-in-param.vlm")), param.meet);
  // The title comes after the faulty option and is left unread.
  EXPECT_EQ(param.meet.title, "");
  TestWorld event;
  event.prompter.queue(Answer::Cancel);
  readMeet(event.ctx, readFileBytes(fixturePath("cancel/option-in-event.vlm")), event.meet);
  // The Judge line after the faulty option is unread too, so the event keeps 3 judges.
  EXPECT_EQ(event.meet.events[0].judgeCount, 3);
}

// Files of earlier releases may carry the status as the third token; "-1"
// there was always an ordinary judge value.
TEST(MeetFileReader, AStatusAsTheThirdToken) {
  struct Case {
    const char* token;
    RunStatus status;
    std::array<double, 3> judges;
  };
  // A third token from -2 to -7 is a status, and the judge values start after it. -0 is also taken
  // as a status token, leaving Ok, while -1 counts as the first judge.
  const Case cases[] = {
      {"-0", RunStatus::Ok, {8.0, 8.5, 0}},     {"-1", RunStatus::Ok, {-1, 8.0, 8.5}},
      {"-2", RunStatus::Dnf, {8.0, 8.5, 0}},    {"-3", RunStatus::Dsq, {8.0, 8.5, 0}},
      {"-4", RunStatus::NoShow, {8.0, 8.5, 0}}, {"-7", RunStatus::NoShow, {8.0, 8.5, 0}},
      {"-12", RunStatus::Ok, {0, 8.0, 8.5}},  // below every scale: read as missing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    TestWorld world;
    read(world, std::string("[param]\nVersion=202102\n[EventA]\n[entrant]\n"
                            "Name=A,B Stowe M_ ? 4 A1\nA1=4 bLF ") +
                    c.token + " 800 850\n");
    const RunScore* run = findRunScore(world.meet.entrant(0), 0, 0);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->status, c.status);
    for (int j = 0; j < 3; ++j) EXPECT_DOUBLE_EQ(run->judge[j], c.judges[j]) << "judge " << j;
  }
}

TEST(MeetFileReader, CancelOfAnUnknownEventKeepsTheRegistrationsSoFar) {
  TestWorld world;
  // With the default answer, the unknown X1 is passed over, and A1 and the cost after it are still
  // read.
  read(world,
       "[param]\nVersion=202102\n[EventM]\n[EventA]\n[entrant]\n"
       "Name=DOE,Jane Stowe F_ ? 7 M1X1A1 40\nOrder/M=5\n");
  EXPECT_TRUE(world.meet.entrant(0).entered[1]);
  EXPECT_EQ(world.meet.entrant(0).totalCost, 40);

  TestWorld cancel;
  cancel.prompter.queue(Answer::Cancel);
  read(cancel,
       "[param]\nVersion=202102\n[EventM]\n[EventA]\n[entrant]\n"
       "Name=DOE,Jane Stowe F_ ? 7 M1X1A1 40\nOrder/M=5\nName=NEXT,One Stowe M_ ? 8 A1\n");
  // Under Cancel, M1 before X1 stays, A1 after it is dropped along with the entrant's following
  // lines, and the next entrant reads normally.
  ASSERT_EQ(cancel.meet.entrantCount(), 2);
  const Entrant& jane = cancel.meet.entrant(0);
  EXPECT_TRUE(jane.entered[0]);
  EXPECT_FALSE(jane.entered[1]);
  EXPECT_EQ(findRunScore(jane, 0, 0), nullptr);  // its following lines are ignored
  EXPECT_TRUE(cancel.meet.entrant(1).entered[1]);
}

TEST(MeetFileReader, StrayTextBeforeTheData) {
  TestWorld world;
  const ReadResult result =
      readMeet(world.ctx, readFileBytes(fixturePath("front_junk.vlm")), world.meet);
  EXPECT_EQ(world.prompter.texts(),
            std::vector<std::string>{
                "Incorrect Velmora data at front of file. \nHit OK to skip to data."});
  // The default OK skips the stray text, reads the meet and sets markChanged.
  EXPECT_TRUE(result.markChanged);
  EXPECT_EQ(world.meet.title, "Coupe de l'Est");
  EXPECT_EQ(world.meet.entrantCount(), 1);

  TestWorld cancel;
  cancel.prompter.queue(Answer::Cancel);
  const ReadResult cancelled =
      readMeet(cancel.ctx, readFileBytes(fixturePath("front_junk.vlm")), cancel.meet);
  // Cancel leaves markChanged false. The stray line is then read as a section name, whose message
  // takes the default answer, and the reading goes on.
  EXPECT_FALSE(cancelled.markChanged);
  ASSERT_EQ(cancel.prompter.texts().size(), 2u);
  EXPECT_EQ(cancel.prompter.texts()[1], "Illegal section: Saved by hand on the hill");
  EXPECT_EQ(cancel.meet.entrantCount(), 1);  // OK of the section message reads on

  TestWorld empty;
  readMeet(empty.ctx, readFileBytes(fixturePath("no_data.vlm")), empty.meet);
  EXPECT_EQ(empty.prompter.texts().back(), "No data found. New File assumed.");
}

TEST(MeetFileReader, VersionsAndTheEventLimit) {
  TestWorld old;
  const ReadResult tooOld =
      readMeet(old.ctx, readFileBytes(fixturePath("bad_version.vlm")), old.meet);
  EXPECT_EQ(old.prompter.texts(), std::vector<std::string>{"Illegal file format (version)"});
  EXPECT_EQ(tooOld.end, ReadEnd::Stopped);
  EXPECT_EQ(old.meet.entrantCount(), 0);

  // Letters, too few digits, digits mixed with a letter, and a number too large are all refused
  // the same way.
  for (const char* version : {"abc", "12", "2021x2", "999999999999"}) {
    TestWorld world;
    read(world, std::string("[param]\nVersion=") + version + "\n");
    EXPECT_EQ(world.prompter.texts(), std::vector<std::string>{"Illegal file format (version)"})
        << version;
  }
  TestWorld good;
  read(good, "[param]\nVersion=201719\n");
  // 201719 is kept as 11719, and the year part as 117.
  EXPECT_EQ(good.meet.fileVersion, 11719);
  EXPECT_EQ(good.meet.fileYear, 117);

  TestWorld many;
  const ReadResult limit =
      readMeet(many.ctx, readFileBytes(fixturePath("sixteen_events.vlm")), many.meet);
  EXPECT_EQ(limit.end, ReadEnd::EventLimit);
  EXPECT_EQ(many.meet.eventCount, 15);
  EXPECT_EQ(many.prompter.texts(), std::vector<std::string>{"No more than 15 events per meet"});
  // The read stops at the event limit before any entrant.
  EXPECT_EQ(many.meet.entrantCount(), 0);

  // The limit comes first, whatever letter the sixteenth code starts with.
  std::string bytes = readFileBytes(fixturePath("sixteen_events.vlm"));
  // 9 is the length of "[EventAG]", which is replaced by a code whose first letter no event uses.
  bytes.replace(bytes.find("[EventAG]"), 9, "[EventZG]");
  TestWorld unknown;
  EXPECT_EQ(readMeet(unknown.ctx, bytes, unknown.meet).end, ReadEnd::EventLimit);
  EXPECT_EQ(unknown.prompter.texts(), std::vector<std::string>{"No more than 15 events per meet"});
}

TEST(MeetFileReader, EventKeysAndTheirSpecialCases) {
  TestWorld world;
  read(world,
       "[param]\nVersion=201904\nMeetCode=EQS\n"
       "[EventM]\nUserEvent=D\nRunoff=0\nTimeF=24.5\nHomo=~200~\nEventIdFi=M1234\nEventIdMi=x\n"
       "EventIdM=M5678\nEventIdMi=M9999\nQualEvent=-7\nEventRand=77/1234\nOrderType=2x\n"
       "JName=A,B~C,D~\n"
       "[EventA]\nRunoffF=1\nEventRand=88\nSubEvent=TT\nInverted=1\nDraw=0\nJudge=40\n");
  const Event& m = world.meet.events[0];
  EXPECT_EQ(m.discipline, Discipline::Duals);
  EXPECT_EQ(m.runoffFemale, 4);  // 0 meant 4 before 2020
  EXPECT_FALSE(m.paceTimeFemaleAuto);
  EXPECT_DOUBLE_EQ(m.paceTimeFemale, 24.5);  // typed, kept
  EXPECT_DOUBLE_EQ(m.paceTimeMale, 25.28);   // from 200 m at an EQS meet
  EXPECT_EQ(m.eventIdFemale, "M1234");
  // The EventIdMi lines change neither ID. EventIdFi sets the female one and EventIdM the male
  // one.
  EXPECT_EQ(m.eventIdMale, "M5678");
  // QualEvent=-7 becomes -1.
  EXPECT_EQ(m.qualifierEvent, -1);
  // "77/1234" gives the draw seed and the draw time.
  EXPECT_EQ(m.drawStamp.drawSeed, 77);
  EXPECT_EQ(m.drawStamp.drawTime, 1234);
  // OrderType=2x takes the 2; the second order type stays 0.
  EXPECT_EQ(m.orderType[0], 2);
  EXPECT_EQ(m.orderType[1], 0);
  // JName with "~" fills the judge names from 0, so C,D is name 1.
  EXPECT_EQ(m.judgeNames[1], "C,D");
  EXPECT_TRUE(m.splitJudges);  // every moguls event is split

  const Event& a = world.meet.events[1];
  // In this older file, RunoffF=1 on the aerials event reads as 8.
  EXPECT_EQ(a.runoffFemale, 8);
  // EventRand=88 without "/" leaves the seed at 0.
  EXPECT_EQ(a.drawStamp.drawSeed, 0);
  EXPECT_EQ(a.discipline, Discipline::TableTop);
  // Judge=40 gives 7 judges.
  EXPECT_EQ(a.judgeCount, 7);
  EXPECT_EQ(world.meet.meetType, MeetType::Eqs);
  EXPECT_TRUE(world.prompter.prompts().empty());
}

TEST(MeetFileReader, OlderMeetTypeKeyAndLoadOptions) {
  TestWorld world;
  read(world, "[param]\nVersion=202102\nMeetType=N\n");
  // The older MeetType=N sets the NAT code and makes the meet a FIS meet.
  EXPECT_EQ(world.meet.meetCode, kCodeNAT);
  EXPECT_TRUE(world.meet.isFisMeet);

  LoadOptions options;
  // Without parameters and entrants, the title and the entrants are passed over and even Nonsense
  // brings no message. The version is still read.
  options.takeParameters = false;
  options.takeEntrants = false;
  TestWorld partial;
  read(partial,
       "[param]\nVersion=202102\nTitle=Other\nNonsense=1\n[EventM]\n[entrant]\n"
       "Name=DOE,Jane Stowe F_ ? 7 M1\nM1=7 2345 350\n",
       options);
  EXPECT_EQ(partial.meet.title, "");
  EXPECT_EQ(partial.meet.fileVersion, 12102);
  EXPECT_EQ(partial.meet.entrantCount(), 0);
  EXPECT_TRUE(partial.prompter.prompts().empty());
}

TEST(MeetFileReader, ProgressOpensAndClosesTheWindow) {
  TestWorld world;
  readMeet(world.ctx, readFileBytes(fixturePath("full_meet.vlm")), world.meet);
  const auto& log = world.prompter.progressLog();
  ASSERT_FALSE(log.empty());
  // The log opens with the Loading window, closes it somewhere, and ends with the status text.
  EXPECT_EQ(log.front(), "open:Loading");
  EXPECT_NE(std::find(log.begin(), log.end(), "close"), log.end());
  EXPECT_EQ(log.back(), "status:For Help, press F1");
}

class MeetFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velmora-test-XXXXXX";
    // mkdtemp fills in the XXXXXX and creates the folder, so each test gets a folder of its own.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    ::chmod(folder_.c_str(), 0700);
    std::filesystem::remove_all(folder_);
  }
  std::string folder_;
};

TEST_F(MeetFileOnDisk, SavingReplacesTheFileAndLoadingReadsItBack) {
  TestWorld world;
  world.meet.title = cp("Coupe Québec");
  const std::string path = folder_ + "/meet.vlm";
  ASSERT_TRUE(saveMeetFile(world.ctx, world.meet, path));
  world.meet.title = "Second";
  ASSERT_TRUE(saveMeetFile(world.ctx, world.meet, path));
  // A second save onto the same path leaves one file, holding the second title.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                          std::filesystem::directory_iterator()),
            1);  // no temporary file left behind

  TestWorld back;
  ASSERT_TRUE(loadMeetFile(back.ctx, path, back.meet));
  EXPECT_EQ(back.meet.title, "Second");
}

// A write that fails half-way, as on a full disk: the file-size limit stops it
// whoever runs the test.
TEST_F(MeetFileOnDisk, AWriteThatFailsHalfWayLeavesTheOldFileAndSaysSo) {
  TestWorld world;
  world.meet.title = "Old";
  const std::string path = folder_ + "/meet.vlm";
  ASSERT_TRUE(saveMeetFile(world.ctx, world.meet, path));
  const std::string before = readFileBytes(path);

  world.meet.title = std::string(5000, 'n');
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // With SIG_IGN, a write past the limit fails with an error instead of raising a signal that
  // would end the process.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved_ok = saveMeetFile(world.ctx, world.meet, path);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved_ok);
  // The old file's bytes are untouched by the failed save.
  EXPECT_EQ(readFileBytes(path), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                          std::filesystem::directory_iterator()),
            1);  // the temporary file is gone
  ASSERT_EQ(world.prompter.prompts().size(), 1u);
  // rfind with position 0 finds the prefix only at the start, so the message must begin with it.
  EXPECT_EQ(world.prompter.texts()[0].rfind("Cannot write the file " + path, 0), 0u);
  // A failed save is shown with the error icon.
  EXPECT_EQ(world.prompter.prompts()[0].icon, Icon::Error);
}

TEST_F(MeetFileOnDisk, AnUnwritableFolderLeavesTheOldFileAndSaysSo) {
  // Root can write into a folder without write permission, so the save would not fail.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  TestWorld world;
  world.meet.title = "Old";
  const std::string path = folder_ + "/meet.vlm";
  ASSERT_TRUE(saveMeetFile(world.ctx, world.meet, path));
  const std::string before = readFileBytes(path);

  // With 0500 no file can be created in the folder, while the old one can still be read.
  ASSERT_EQ(::chmod(folder_.c_str(), 0500), 0);
  world.meet.title = "New";
  EXPECT_FALSE(saveMeetFile(world.ctx, world.meet, path));
  EXPECT_EQ(readFileBytes(path), before);
  ASSERT_EQ(world.prompter.prompts().size(), 1u);
  EXPECT_EQ(world.prompter.texts()[0].rfind("Cannot write the file " + path, 0), 0u);
}

TEST_F(MeetFileOnDisk, AFolderThatIsNotThereFailsCleanly) {
  TestWorld world;
  // A save into a missing subfolder fails with one message, and loading a missing file adds a
  // second.
  EXPECT_FALSE(saveMeetFile(world.ctx, world.meet, folder_ + "/missing/meet.vlm"));
  EXPECT_EQ(world.prompter.prompts().size(), 1u);
  EXPECT_FALSE(loadMeetFile(world.ctx, folder_ + "/missing.vlm", world.meet));
  EXPECT_EQ(world.prompter.prompts().size(), 2u);
}

// Numbers of a meet file read exactly as the C++ library reads them, the short
// ones that are read directly included (a -0 keeps its sign).
TEST(MeetFileText, NumbersReadAsTheLibraryReadsThem) {
  // The reference reader: it skips spaces and tabs and one '+', then parses with std::from_chars.
  auto library = [](std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && text[i] == '+') ++i;
    double value = 0.0;
    const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
    // A failed parse or a value that is not finite counts as 0, while a parsed prefix such as the
    // 12 of "12x" counts.
    return result.ec == std::errc() && std::isfinite(value) ? value : 0.0;
  };
  std::vector<std::string> cases = {"0",
                                    "-0",
                                    "0.0",
                                    "890",
                                    "-1",
                                    "007",
                                    "1.",
                                    ".5",
                                    "-.5",
                                    "+12",
                                    " 3.25",
                                    "12x",
                                    "1e5",
                                    "1.2.3",
                                    ".",
                                    "-",
                                    "",
                                    "99.999999999999999",
                                    "123456789012345",
                                    "1234567890123456",
                                    "0.1234567890123456"};
  std::mt19937 random(7);
  for (int n = 0; n < 20000; ++n) {
    // Random cases: a minus sign one time in four, then 1 to 17 digits.
    std::string text = random() % 4 == 0 ? "-" : "";
    const int digits = 1 + static_cast<int>(random() % 17);
    // point runs from 0 to digits+1, and a position at or past digits puts no point. For example,
    // 3 digits with point 1 give "d.dd".
    const int point = static_cast<int>(random() % (digits + 2));
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    cases.push_back(text);
  }
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    const double expected = library(text);
    const double read = parseDouble(text);
    ASSERT_EQ(read, expected) << text;
    // -0 and 0 compare equal, so the sign bits are compared separately.
    ASSERT_EQ(std::signbit(read), std::signbit(expected)) << text;
  }
}

}  // namespace
}  // namespace velmora
