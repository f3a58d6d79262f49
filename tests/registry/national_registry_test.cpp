/*
 * Exercises NationalRegistry, which merges the national people files into one list of persons in
 * name order and a list of officials. Records come through loadPeople from text, or through
 * LoadNationalLists from four files in the home folder, and each person records whether it is US
 * and whether it came from a current-year list. The tests cover the adding rules for homonyms,
 * repeated names and numbers, the values a record sets, lookups by name and number, officials and
 * their number forms, and division names. They also show that a failed load is tried again on the
 * next need, while a successful one is kept until FreeNationalLists.
 */
#include "registry/national_registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/cp1252.h"
#include "model/event_types.h"
#include "model/names.h"
#include "people_text.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::cp;
using velmora::testing::kOlderHeader;
using velmora::testing::loadPeople;
using velmora::testing::PeopleFileText;
using velmora::testing::peopleText;
using velmora::testing::TestWorld;

// Short names for the four kinds of people file: US and Canada, each for this year and last year.
constexpr auto kUs = PeopleFileKind::UsCurrent;
constexpr auto kUsLast = PeopleFileKind::UsLastYear;
constexpr auto kCan = PeopleFileKind::CanadaCurrent;
constexpr auto kCanLast = PeopleFileKind::CanadaLastYear;

// "NAME,Given|number|fis|U" with '?' after U or C for a last-year person.
std::string describe(const CUssaPerson& person) {
  return person.name + "|" + person.nationalId + "|" + person.fisCode + "|" +
         (person.isUs ? "U" : "C") + (person.currentYear ? "" : "?");
}

// Descriptions in registry order, which is the order the adding rules produce.
std::vector<std::string> describeAll(const NationalRegistry& registry) {
  std::vector<std::string> all;
  for (const CUssaPerson* person : registry.people()) all.push_back(describe(*person));
  return all;
}

struct LoadCase {
  const char* name;
  std::vector<PeopleFileText> files;
  std::vector<std::string> people;  // UTF-8
};

TEST(NationalRegistry, AddingRulesKeepNameOrderHomonymsAndNumbers) {
  // In the 'met again' case, ADAMS,Al's US record has an empty number and FIS code, so the
  // Canadian record fills them with 7 and 77 and the entry stays US, while BAKER,Bo keeps 2 and
  // 22. In that case CLARK,Cy was appended last; when the Canadian ADAMS,Al follows a US ADAMS,Al
  // that was just appended, it gets an entry of its own instead.
  const LoadCase cases[] = {
      {"a sorted file is appended in order",
       {{kUs, peopleText({"A,Adams,Al,R,1", "A,Baker,Bo,R,2", "A,Clark,Cy,R,3"})}},
       {"ADAMS,Al|1||U", "BAKER,Bo|2||U", "CLARK,Cy|3||U"}},
      {"an unsorted file gives every record in its place",
       {{kUs, peopleText({"A,Clark,Cy,R,3", "A,Adams,Al,R,1", "A,Baker,Bo,R,2", "A,Dunn,Di,R,4",
                          "A,Able,Ed,R,5"})}},
       {"ABLE,Ed|5||U", "ADAMS,Al|1||U", "BAKER,Bo|2||U", "CLARK,Cy|3||U", "DUNN,Di|4||U"}},
      {"homonyms appended at the end follow each other",
       {{kUs, peopleText({"A,Adams,Al,R,1", "A,Adams,Al,R,2"})}},
       {"ADAMS,Al|1||U", "ADAMS,Al|2||U"}},
      {"homonyms inserted in the middle follow each other",
       {{kUs, peopleText({"A,Zed,Zo,R,9", "A,Adams,Al,R,1", "A,Adams,Al,R,2"})}},
       {"ADAMS,Al|1||U", "ADAMS,Al|2||U", "ZED,Zo|9||U"}},
      {"a name met again in another file fills only the empty numbers of its entry",
       {{kUs,
         peopleText({"A,Adams,Al,R,,,,,,,,,,,,", "A,Baker,Bo,R,2,,,,,,,,,,,22", "A,Clark,Cy,R,3"})},
        {kCan, peopleText({"A,Adams,Al,QC,7,,,,,,,,,,,77", "A,Baker,Bo,QC,8,,,,,,,,,,,88"})}},
       {"ADAMS,Al|7|77|U", "BAKER,Bo|2|22|U", "CLARK,Cy|3||U"}},
      {"a name equal to the last appended one gets an entry of its own, from any file",
       {{kUs, peopleText({"A,Adams,Al,R,1"})}, {kCan, peopleText({"A,Adams,Al,QC,7"})}},
       {"ADAMS,Al|1||U", "ADAMS,Al|7||C"}},
      {"a member of both US lists is held once, as this year's",
       {{kUs, peopleText({"A,Adams,Al,R,1234567,M,2008,Stowe"})},
        {kUsLast,
         peopleText({"A,Adams,Al,R,1234567,M,2008,Loon", "A,Baker,Bo,R,7654321"}, kOlderHeader)}},
       {"ADAMS,Al|1234567||U", "BAKER,Bo|7654321||U?"}},
      {"a number inside another number is not that number",
       {{kUs, peopleText({"A,Adams,Al,R,12345", "A,Baker,Bo,R,1234567"})},
        {kUsLast, peopleText({"A,Clark,Cy,R,1234", "A,Dunn,Di,R,345", "A,Evans,Ed,R,12345"})}},
       {"ADAMS,Al|12345||U", "BAKER,Bo|1234567||U", "CLARK,Cy|1234||U?", "DUNN,Di|345||U?"}},
      {"a last-year record without a number goes through the adding rules",
       {{kUs, peopleText({"A,Adams,Al,R,1", "A,Baker,Bo,R,2"})},
        {kUsLast, peopleText({"A,Adams,Al,R,,,,,,,,,,,,9", "A,Clark,Cy,R,"})}},
       {"ADAMS,Al|1|9|U", "BAKER,Bo|2||U", "CLARK,Cy|||U?"}},
      {"only last year's US list is checked by number",
       {{kCan, peopleText({"A,Adams,Al,QC,1", "A,Baker,Bo,QC,2"})},
        {kCanLast, peopleText({"A,Zed,Zo,QC,1"})}},
       {"ADAMS,Al|1||C", "BAKER,Bo|2||C", "ZED,Zo|1||C?"}},
      {"accented names are ordered by their plain letters",
       {{kUs, peopleText({"A,Fox,Al,R,1", cp("A,Ébert,Bo,R,2")})}},
       {"ÉBERT,Bo|2||U", "FOX,Al|1||U"}},
      {"a record without a last name is neither person nor official",
       {{kUs, peopleText({"O,,Al,R,1", "A,Baker,Bo,R,2"})}},
       {"BAKER,Bo|2||U"}},
  };
  // Number traces: EVANS,Ed's last-year 12345 equals a current number, so it is dropped, while
  // 1234 and 345, which lie inside 12345, are new last-year persons. A Canadian last-year number
  // equal to a current one is kept. A last-year ADAMS,Al without a number fills the current
  // entry's empty FIS code with 9, and that entry stays U.
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    const NationalRegistry& registry = loadPeople(world.ctx, c.files);
    std::vector<std::string> expected;
    for (const std::string& person : c.people) expected.push_back(cp(person.c_str()));
    EXPECT_EQ(describeAll(registry), expected);
  }
}

TEST(NationalRegistry, PersonsKeepTheirRecordsValues) {
  TestWorld world;
  const NationalRegistry& registry =
      loadPeople(world.ctx, {{kCan, peopleText({"AOC,Cot\x8E,Al,QC,5555552,F,2008-03-15,"
                                                "Club Mont-Tremblant,x,4,x,1,3,x,2,FIS9 (old)"})}});
  ASSERT_EQ(registry.people().size(), 1u);
  const CUssaPerson& person = *registry.people()[0];
  // The last name is put in capitals, then a comma and the given name.
  EXPECT_EQ(person.name, cp("COTÉ,Al"));
  EXPECT_EQ(person.nationalId, "5555552");
  // Only FIS9 is kept from 'FIS9 (old)', and the club keeps its first 15 characters.
  EXPECT_EQ(person.fisCode, "FIS9");
  EXPECT_EQ(person.sex, "F");
  EXPECT_EQ(person.birthDate, "2008-03-15");
  EXPECT_EQ(person.club, "Club Mont-Tremb");
  EXPECT_EQ(person.division, "QC");
  // The point fields land as follows: the 10th (4) in duals, the 12th (1) in halfpipe, the 13th
  // (3) in big air and the 15th (2) in slopestyle.
  EXPECT_EQ(person.halfpipePoints, 1);
  EXPECT_EQ(person.slopestylePoints, 2);
  EXPECT_EQ(person.bigAirPoints, 3);
  EXPECT_EQ(person.dualsPoints, 4);
  EXPECT_TRUE(person.currentYear);
  EXPECT_FALSE(person.isUs);
  EXPECT_EQ(NationOf(person), "CAN");
  EXPECT_EQ(NationalPoints(person, Discipline::HalfPipe), 1);
  EXPECT_EQ(NationalPoints(person, Discipline::Slopestyle), 2);
  EXPECT_EQ(NationalPoints(person, Discipline::BigAir), 3);
  EXPECT_EQ(NationalPoints(person, Discipline::Duals), 4);
  for (Discipline other : {Discipline::Aerials, Discipline::TableTop, Discipline::Knockout,
                           Discipline::Moguls, Discipline::Other, Discipline::None}) {
    EXPECT_EQ(NationalPoints(person, other), 0) << disciplineLetter(other);
  }
  // A person marked US gives USA even when every other field is default.
  EXPECT_EQ(NationOf(CUssaPerson{.isUs = true}), "USA");
}

TEST(NationalRegistry, LookUpsFindTheFirstPersonInListOrder) {
  TestWorld world;
  loadPeople(world.ctx,
             {{kUs, peopleText({"A,Adams,Al,R,1", "A,Adams,Al,R,2", cp("A,Émond,Luc,R,12345")})}});
  ProgramContext& ctx = world.ctx;

  // Of the two equal names, the first in list order, the one with number 1, is returned.
  const CUssaPerson* adams = FindPersonByName(ctx, "ADAMS,Al");
  ASSERT_NE(adams, nullptr);
  EXPECT_EQ(adams->nationalId, "1");
  // Equal after folding accents is the same name; case is not folded.
  ASSERT_NE(FindPersonByName(ctx, "EMOND,Luc"), nullptr);
  EXPECT_EQ(FindPersonByName(ctx, "EMOND,Luc")->nationalId, "12345");
  EXPECT_EQ(FindPersonByName(ctx, "ADAMS,AL"), nullptr);
  // Only the whole name matches, not the last name alone.
  EXPECT_EQ(FindPersonByName(ctx, "ADAMS"), nullptr);

  ASSERT_NE(FindPersonByNationalId(ctx, "2"), nullptr);
  EXPECT_EQ(FindPersonByNationalId(ctx, "2"), ctx.part<NationalRegistry>().people()[1]);
  // Numbers match as a whole, so 1234 does not find 12345, and an empty number finds nobody.
  EXPECT_EQ(FindPersonByNationalId(ctx, "1234"), nullptr);
  EXPECT_EQ(FindPersonByNationalId(ctx, ""), nullptr);
  // These lookups on a loaded registry raise no prompt.
  EXPECT_TRUE(world.prompter.prompts().empty());
}

TEST(NationalRegistry, OfficialsAreTheMembersWithAnO) {
  TestWorld world;
  ProgramContext& ctx = world.ctx;
  // Officials are the records whose member type holds an O (AOC, O and CO here); A alone makes a
  // person only.
  const NationalRegistry& registry = loadPeople(
      ctx,
      {{kUs, peopleText({"AOC,Adams,Al,R,1", "O,Adams,Al,R,2", "A,Baker,Bo,R,3", "CO,Fox,Al,R,",
                         cp("O,Émond,Luc,R,9"), "O,Gray,Gus,R,", "O,Gray,Gus,R,6"})},
       {kCan, peopleText({"O,Fox,Al,QC,8"})}});
  std::vector<std::string> officials;
  for (const COfficialPerson* official : registry.officials()) {
    officials.push_back(official->name + "|" + official->nationalId);
  }
  // An official identical to the last one appended is not listed twice (its
  // empty number is filled); one met again by the walk fills its empty number.
  EXPECT_EQ(officials,
            (std::vector<std::string>{"ADAMS,Al|1", cp("ÉMOND,Luc|9"), "FOX,Al|8", "GRAY,Gus|6"}));
  // Both Adams records are persons.
  EXPECT_EQ(registry.people().size(), 7u);

  // Seven persons, not eight, because the Canadian FOX,Al fills the US FOX,Al's empty number.
  // FindOfficialNumber needs an official's exact name and gives empty text otherwise, also for
  // BAKER,Bo, who is only a person.
  EXPECT_EQ(FindOfficialNumber(ctx, "ADAMS,Al"), "1");
  EXPECT_EQ(FindOfficialNumber(ctx, "ADAMS,Alan"), "");
  EXPECT_EQ(FindOfficialNumber(ctx, "BAKER,Bo"), "");
  // Found although an accented name before it sorts above it byte by byte.
  EXPECT_EQ(FindOfficialNumber(ctx, "FOX,Al"), "8");
  // Each choice reads 'NAME {number}', in the order of the officials list.
  EXPECT_EQ(OfficialChoices(ctx), (std::vector<std::string>{"ADAMS,Al {1}", cp("ÉMOND,Luc {9}"),
                                                            "FOX,Al {8}", "GRAY,Gus {6}"}));
  // The official-name normal form takes the number from the loaded registry.
  EXPECT_EQ(normalizeOfficialName(ctx, "fox, al [USA]"), "FOX,Al [USA] {8}");
  EXPECT_EQ(normalizeOfficialName(ctx, "fox, al {77}"), "FOX,Al {77}");
}

TEST(DivisionName, OneLetterCodesAndOtherTexts) {
  // Only the six upper-case one-letter codes have names. Any other single letter, a lower-case one
  // or an empty text gives an empty name, while longer texts such as Rocky or QC come back
  // unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"E", "East"},     {"C", "Central"},   {"R", "Rocky"}, {"I", "InterMt"},
      {"F", "Far West"}, {"P", "PNSA"},      {"X", ""},      {"r", ""},
      {"", ""},          {"Rocky", "Rocky"}, {"QC", "QC"},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(DivisionName(code), name) << code;
}

// A home folder in the temporary directory, removed afterwards.
class HomeFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the test, so tests do not share one; clearing it first removes
    // anything left from an earlier run, and homeDir points the loader at it.
    home_ = std::filesystem::path(::testing::TempDir()) /
            ("velmora-people-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(home_);
    std::filesystem::create_directories(home_);
    world_.ctx.settings.homeDir = home_.string();
  }
  // Runs after failed checks too, so no folder is left behind.
  void TearDown() override { std::filesystem::remove_all(home_); }

  void write(const std::string& name, const std::string& bytes) {
    // Binary and truncating, so the bytes land exactly as given and a rewrite replaces the earlier
    // content, which the reload tests rely on.
    std::ofstream out(home_ / name, std::ios::binary | std::ios::trunc);
    out << bytes;
  }

  std::filesystem::path home_;
  TestWorld world_;
};

// The flags show where each person came from: people.txt is US this year, people_LastYear.txt US
// last year, and people_CAN.txt and people_LastYear_CAN.txt the Canadian pair.
TEST_F(HomeFolder, ReadsTheFourFilesInOrderWithTheirFlags) {
  write("people.txt", peopleText({"A,Baker,Bo,R,2"}));
  write("people_LastYear.txt", peopleText({"A,Clark,Cy,R,3"}, kOlderHeader));
  write("people_CAN.txt", peopleText({"A,Cot\x8E,Al,QC,1"}));
  write("people_LastYear_CAN.txt", peopleText({"A,Dunn,Di,QC,4"}));
  NationalRegistry& registry = LoadNationalLists(world_.ctx);
  EXPECT_TRUE(registry.loaded());
  EXPECT_EQ(describeAll(registry), (std::vector<std::string>{"BAKER,Bo|2||U", "CLARK,Cy|3||U?",
                                                             cp("COTÉ,Al|1||C"), "DUNN,Di|4||C?"}));
  EXPECT_TRUE(world_.prompter.prompts().empty());
  const auto& progress = world_.prompter.progressLog();
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front(), "open:Reading National files");
  EXPECT_EQ(progress.back(), "status:For Help, press F1");
  // A load that found people also points ctx.officials at the registry.
  EXPECT_EQ(world_.ctx.officials, &registry);
}

TEST_F(HomeFolder, MissingFilesAndFilesThatAreNoFilesAreSkipped) {
  // A directory and a named pipe sit where two of the files are expected; both are passed over
  // without a prompt, and the remaining file still loads.
  std::filesystem::create_directory(home_ / "people.txt");
  ASSERT_EQ(::mkfifo((home_ / "people_CAN.txt").c_str(), 0600), 0);
  write("people_LastYear_CAN.txt", peopleText({"A,Dunn,Di,QC,4"}));
  const NationalRegistry& registry = LoadNationalLists(world_.ctx);
  EXPECT_TRUE(registry.loaded());
  EXPECT_EQ(describeAll(registry), std::vector<std::string>{"DUNN,Di|4||C?"});
  EXPECT_TRUE(world_.prompter.prompts().empty());
}

TEST_F(HomeFolder, WithoutAnyLineAfterAHeaderTheLoadFailsAndIsTriedAgain) {
  write("people.txt", peopleText({}));
  write("people_CAN.txt", "");
  // A header with no line and an empty file yield no persons, so the load fails with this one
  // message naming the folder and leaves ctx.officials null; FindPersonByName starts the load on
  // its own.
  const std::string message =
      "No names! Could not find people.txt or last year's people.txt in " + home_.string();
  EXPECT_EQ(FindPersonByName(world_.ctx, "ADAMS,Al"), nullptr);
  EXPECT_FALSE(world_.ctx.part<NationalRegistry>().loaded());
  EXPECT_EQ(world_.ctx.officials, nullptr);
  EXPECT_EQ(world_.prompter.texts(), std::vector<std::string>{message});

  // The next need reads the folder again.
  write("people_LastYear.txt", peopleText({"A,Adams,Al,R,1"}, kOlderHeader));
  // This time the last-year file supplies ADAMS,Al, and no second message appears.
  ASSERT_NE(FindPersonByName(world_.ctx, "ADAMS,Al"), nullptr);
  EXPECT_EQ(world_.prompter.texts().size(), 1u);
}

TEST_F(HomeFolder, ALoadThatFoundOnlyEmptyLinesCountsAndIsKept) {
  // A single empty line after the header is enough for the load to count as done, with no persons
  // and no message.
  write("people.txt", peopleText({""}));
  NationalRegistry& registry = LoadNationalLists(world_.ctx);
  EXPECT_TRUE(registry.loaded());
  EXPECT_TRUE(registry.people().empty());
  EXPECT_TRUE(world_.prompter.prompts().empty());

  // Loaded once: a file changed since is seen only after the lists are freed.
  write("people.txt", peopleText({"A,Adams,Al,R,1"}));
  // The kept registry is not read again, so the new ADAMS,Al is not found yet.
  EXPECT_EQ(FindPersonByName(world_.ctx, "ADAMS,Al"), nullptr);
  // Freeing clears the loaded flag and the officials pointer; the next lookup loads the folder
  // again and sees the rewritten file.
  FreeNationalLists(world_.ctx);
  EXPECT_EQ(world_.ctx.officials, nullptr);
  EXPECT_FALSE(registry.loaded());
  EXPECT_NE(FindPersonByName(world_.ctx, "ADAMS,Al"), nullptr);
}

}  // namespace
}  // namespace velmora
