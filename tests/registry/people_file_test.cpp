/*
 * Checks the people-file reader and writer against fixed texts. Each case gives readPeopleFile a
 * byte string and a Canadian flag, then compares the layout it picked, whether any line followed
 * the header, and every record field by field. The header decides the column layout, so one data
 * line yields different slopestyle and FIS values under the two headers. A round-trip test passes
 * each read result through writePeopleFile and reads it again, and one small test covers
 * isOfficial.
 */
#include "registry/people_file.h"

#include <gtest/gtest.h>

#include <climits>

#include "people_text.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::cp;
using velmora::testing::kCurrentHeader;
using velmora::testing::kOlderHeader;
using velmora::testing::peopleText;

// One row of the first test: the input bytes, whether they are read as a Canadian file, and the
// layout and records the reader must return. Records are compared whole, so any field an expected
// record leaves out must come out empty or 0.
struct ReadCase {
  const char* name;
  std::string bytes;
  bool canadian;
  PeopleLayout layout;
  std::vector<PeopleRecord> records;
};

// "A,Adams,Al,R,1234567,M,2008-03,Stowe,x,10,x,20,30,x,40,2500001" in the
// current layout.
PeopleRecord fullAdams() {
  // Counting columns from 0, as the case names do, duals is column 9, halfpipe 11, big air 12,
  // slopestyle 14 and FIS 15; the 'x' in columns 8, 10 and 13 feeds no field.
  return {.memberTypes = "A",
          .lastName = "Adams",
          .firstName = "Al",
          .division = "R",
          .nationalId = "1234567",
          .sex = "M",
          .birthDate = "2008-03",
          .club = "Stowe",
          .dualsPoints = 10,
          .halfpipePoints = 20,
          .bigAirPoints = 30,
          .slopestylePoints = 40,
          .fisCode = "2500001"};
}

// The same line in the older layout.
PeopleRecord olderAdams() {
  // Under the older header, column 12 (30) fills both big air and slopestyle, and column 14 (40)
  // becomes the FIS code as text, so column 15 goes unused.
  PeopleRecord record = fullAdams();
  record.slopestylePoints = 30;
  record.fisCode = "40";
  return record;
}

TEST(ReadPeopleFile, ColumnsOfBothLayoutsAndTheFieldRules) {
  // This one line feeds the first two cases, and only the header given to peopleText differs, so
  // the two expected records differ by layout alone.
  const std::string full = "A,Adams,Al,R,1234567,M,2008-03,Stowe,x,10,x,20,30,x,40,2500001";
  // In the field-rule rows, '12x' gives 12, 'x12' and '-5' give 0, and ' 7 ' gives 7 after
  // trimming, so only leading digits count. 'Stowe Mountain  Club' cut to 15 characters is 'Stowe
  // Mountain ', and its trailing blank is then dropped. A blank last name such as ' ' trims to
  // empty, so that line yields no record.
  const ReadCase cases[] = {
      {"current layout: slopestyle in 14, FIS in 15",
       peopleText({full}),
       false,
       PeopleLayout::Current,
       {fullAdams()}},
      {"older layout: big air is slopestyle too, FIS in 14",
       peopleText({full}, kOlderHeader),
       false,
       PeopleLayout::Older,
       {olderAdams()}},
      {"' SS,' anywhere in the header is the current layout",
       "Member list SS, 2021\r\nA,Adams,Al,,,,,,,,,,,,5,6\r\n",
       false,
       PeopleLayout::Current,
       {{.memberTypes = "A",
         .lastName = "Adams",
         .firstName = "Al",
         .slopestylePoints = 5,
         .fisCode = "6"}}},
      {"'SS,' without the blank, or ' SS' without the comma, is the older layout",
       "Type,SS,FIS SS\r\nA,Adams,Al,,,,,,,,,,7,,6\r\n",
       false,
       PeopleLayout::Older,
       {{.memberTypes = "A",
         .lastName = "Adams",
         .firstName = "Al",
         .bigAirPoints = 7,
         .slopestylePoints = 7,
         .fisCode = "6"}}},
      {"missing fields are empty, points 0",
       peopleText({"A,Adams"}),
       false,
       PeopleLayout::Current,
       {{.memberTypes = "A", .lastName = "Adams"}}},
      {"fields trimmed; points from leading digits only",
       peopleText({" A\t, Adams ,Al\t,R , 123 ,M,2008,Stowe,,12x,,x12,-5,, 7 ,"}),
       false,
       PeopleLayout::Current,
       {{.memberTypes = "A",
         .lastName = "Adams",
         .firstName = "Al",
         .division = "R",
         .nationalId = "123",
         .sex = "M",
         .birthDate = "2008",
         .club = "Stowe",
         .dualsPoints = 12,
         .slopestylePoints = 7}}},
      {"points too large for an int stop at the largest",
       peopleText({"A,Adams,Al,,,,,,,99999999999999999999"}),
       false,
       PeopleLayout::Current,
       {{.memberTypes = "A", .lastName = "Adams", .firstName = "Al", .dualsPoints = INT_MAX}}},
      {"a club of 20 characters keeps its first 15; a cut ending in a blank loses it",
       peopleText({"A,Adams,Al,,,,,Aspen Valley Freest", "A,Baker,Bo,,,,,Stowe Mountain  Club"}),
       false,
       PeopleLayout::Current,
       {{.memberTypes = "A", .lastName = "Adams", .firstName = "Al", .club = "Aspen Valley Fr"},
        {.memberTypes = "A", .lastName = "Baker", .firstName = "Bo", .club = "Stowe Mountain"}}},
      {"a FIS remark after a blank is dropped",
       peopleText({"A,Adams,Al,,,,,,,,,,,,,2500001 (inactive)"}),
       false,
       PeopleLayout::Current,
       {{.memberTypes = "A", .lastName = "Adams", .firstName = "Al", .fisCode = "2500001"}}},
      {"a comma always ends a field: no quoting",
       peopleText({"A,\"Adams, Jr.\",Al"}),
       false,
       PeopleLayout::Current,
       {{.memberTypes = "A", .lastName = "\"Adams", .firstName = "Jr.\"", .division = "Al"}}},
      {"a line without a last name is no record",
       peopleText({"O,,Al,R,1234567", "O, ,Bo", "A,Clark,Cy"}),
       false,
       PeopleLayout::Current,
       {{.memberTypes = "A", .lastName = "Clark", .firstName = "Cy"}}},
      {"Canadian files: 0x8E, 0xC8, 0x83 are é, ô, É",
       peopleText({"A,Cot\x8E,L\xC8la,,,,,\x83quipe"}),
       true,
       PeopleLayout::Current,
       {{.memberTypes = "A",
         .lastName = cp("Coté"),
         .firstName = cp("Lôla"),
         .club = cp("Équipe")}}},
      {"United States files keep those bytes",
       peopleText({"A,Cot\x8E,L\xC8la,,,,,\x83quipe"}),
       false,
       PeopleLayout::Current,
       {{.memberTypes = "A", .lastName = "Cot\x8E", .firstName = "L\xC8la", .club = "\x83quipe"}}},
      {"LF line ends, and a last line without one",
       "Type, SS,\nA,Adams,Al\nA,Baker,Bo",
       false,
       PeopleLayout::Current,
       {{.memberTypes = "A", .lastName = "Adams", .firstName = "Al"},
        {.memberTypes = "A", .lastName = "Baker", .firstName = "Bo"}}},
  };
  // SCOPED_TRACE adds the case name to every failure in the loop. ASSERT on the count ends a case
  // before the loop could index past the shorter vector. Every case here expects hasLines to be
  // true.
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PeopleFile file = readPeopleFile(c.bytes, c.canadian);
    EXPECT_EQ(file.layout, c.layout);
    EXPECT_TRUE(file.hasLines);
    ASSERT_EQ(file.records.size(), c.records.size());
    for (std::size_t i = 0; i < c.records.size(); ++i) {
      EXPECT_EQ(file.records[i], c.records[i]) << "record " << i;
    }
  }
}

// hasLines becomes true only when something follows the header's line end. A header with or
// without its CR LF gives false, but one empty line after it gives true, even though that line
// makes no record.
TEST(ReadPeopleFile, OnlyLinesAfterTheHeaderCount) {
  struct Case {
    const char* name;
    std::string bytes;
    bool hasLines;
  };
  const Case cases[] = {
      {"nothing", "", false},
      {"a header alone", "Type, SS,FIS", false},
      {"a header and its line end", "Type, SS,FIS\r\n", false},
      {"an empty line after the header", "Type, SS,FIS\r\n\r\n", true},
      {"a record", "Type, SS,FIS\r\nA,Adams,Al\r\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readPeopleFile(c.bytes, false).hasLines, c.hasLines);
  }
}

// Only an upper-case O anywhere among the member letters counts; a lower-case o does not.
TEST(PeopleRecord, AnOAmongTheMemberLettersMakesAnOfficial) {
  EXPECT_TRUE(PeopleRecord{.memberTypes = "AOC"}.isOfficial());
  EXPECT_TRUE(PeopleRecord{.memberTypes = "O"}.isOfficial());
  EXPECT_FALSE(PeopleRecord{.memberTypes = "AC"}.isOfficial());
  EXPECT_FALSE(PeopleRecord{.memberTypes = "o"}.isOfficial());
}

// What the reader accepts, written back in the layout it was read in, reads
// back the same.
TEST(WritePeopleFile, RecordsReadWrittenAndReadAgainAreTheSame) {
  struct Case {
    const char* name;
    std::string bytes;
    bool canadian;
  };
  // Each row holds input the reader accepts but that is easy to write back wrongly: a carriage
  // return inside a field, a FIS word followed by a tab, points beyond an int, and Canadian bytes.
  // Only the second read must equal the first; the bytes may differ.
  const Case cases[] = {
      {"current layout", peopleText({"AO,Adams,Al,R,1234567,M,2008-03,Stowe,x,10,x,20,30,x,40,25"}),
       false},
      {"older layout", peopleText({"A,Adams,Al,R,1,M,2008,Stowe,,10,,20,30,,25 x"}, kOlderHeader),
       false},
      {"club cut inside a blank", peopleText({"A,Adams,Al,,,,,Stowe Mountain  Club"}), false},
      {"FIS word followed by a tab", peopleText({"A,Adams,Al,,,,,,,,,,,,,25\t 9"}), false},
      {"a carriage return inside a field", peopleText({"A,Ad\rams,Al\r\r"}), false},
      {"points beyond an int", peopleText({"A,Adams,Al,,,,,,,99999999999,,1e5"}), false},
      {"Canadian bytes", peopleText({"A,Cot\x8E,L\xC8la,,,,,\x83quipe\x8E"}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PeopleFile once = readPeopleFile(c.bytes, c.canadian);
    // With no records, the final comparison would pass on two empty vectors, so an empty first
    // read stops the case.
    ASSERT_FALSE(once.records.empty());
    // The written text is read with the same Canadian flag, so the test passes only if the writer
    // puts out bytes that this flag reads back as the same strings.
    const PeopleFile twice = readPeopleFile(writePeopleFile(once.layout, once.records), c.canadian);
    EXPECT_EQ(twice.layout, once.layout);
    EXPECT_EQ(twice.records, once.records);
  }
}

}  // namespace
}  // namespace velmora
