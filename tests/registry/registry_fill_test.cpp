/*
 * Checks how a registry person is copied into the registration screen's fields. FillWorld loads
 * two US lines and one Canadian line into a JUN meet. Each test fetches a person by name and calls
 * FillFromDatabase or LookUpTypedName on a RegistrationFields value. Answers queued on the test
 * prompter decide the OK/Cancel and yes/no questions. The tests compare both the question texts
 * and which fields changed.
 */
#include "registry/registry_fill.h"

#include <gtest/gtest.h>

#include "model/meet.h"
#include "model/meet_codes.h"
#include "people_text.h"
#include "registry/national_registry.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::loadPeople;
using velmora::testing::peopleText;
using velmora::testing::TestWorld;

// A level-1 meet (JUN) and three registry persons.
struct FillWorld : TestWorld {
  // Adams has a full record with FIS code F1, Baker has no number, FIS code or birth month, and
  // Clark comes from the Canadian file. Each test picks the person who takes the path it checks.
  FillWorld() {
    setMeetCode(meet, kCodeJUN);
    loadPeople(
        ctx,
        {{PeopleFileKind::UsCurrent, peopleText({"A,Adams,Al,R,1234566,M,2008-03,Stowe,,,,,,,,F1",
                                                 "A,Baker,Bo,C,,F,2009,Loon"})},
         {PeopleFileKind::CanadaCurrent, peopleText({"A,Clark,Cy,QC,7654320,M,2007,Gore"})}});
  }
  // The lookup result is dereferenced at once, so every name passed here must be one FillWorld
  // loaded, written LAST,First.
  const CUssaPerson& person(const char* name) { return *FindPersonByName(ctx, name); }
};

TEST(FillFromDatabase, FillsAnEmptyScreenWithoutQuestions) {
  FillWorld world;
  RegistrationFields fields;
  // Starting from empty fields, nothing differs, so no question is asked. Division R comes out as
  // location 'Rocky' and the nation as USA.
  ASSERT_TRUE(FillFromDatabase(world.ctx, world.meet, &world.person("ADAMS,Al"), -1, fields));
  EXPECT_EQ(fields.name, "ADAMS,Al");
  EXPECT_EQ(fields.nationalId, "1234566");
  EXPECT_EQ(fields.fisCode, "F1");
  EXPECT_EQ(fields.nation, "USA");
  EXPECT_EQ(fields.sex, "M");
  EXPECT_EQ(fields.birthYear, 2008);
  EXPECT_EQ(fields.birthMonth, 3);
  EXPECT_EQ(fields.location, "Rocky");
  EXPECT_TRUE(world.prompter.prompts().empty());

  RegistrationFields untouched;
  // A null person returns false and leaves every field as it was.
  EXPECT_FALSE(FillFromDatabase(world.ctx, world.meet, nullptr, -1, untouched));
  EXPECT_EQ(untouched.name, "");
}

TEST(FillFromDatabase, AChangedNameOrNumberIsAskedAboutAndCancelLeavesTheScreen) {
  struct Case {
    const char* name;
    RegistrationFields screen;
    std::vector<Answer> answers;
    std::vector<std::string> questions;
    bool filled;
  };
  // A question comes only when the screen already holds a different name or number, and the name
  // is asked first. Cancel on either question returns false and restores both fields, even after
  // OK on the name.
  const Case cases[] = {
      {"another name, OK",
       {.name = "SMITH,Sam"},
       {Answer::Ok},
       {"Name changed from SMITH,Sam to ADAMS,Al"},
       true},
      {"another name, Cancel",
       {.name = "SMITH,Sam"},
       {Answer::Cancel},
       {"Name changed from SMITH,Sam to ADAMS,Al"},
       false},
      {"another number, OK",
       {.name = "ADAMS,Al", .nationalId = "7654320"},
       {Answer::Ok},
       {"Number changed from 7654320 to 1234566"},
       true},
      {"both, Cancel on the number",
       {.name = "SMITH,Sam", .nationalId = "?"},
       {Answer::Ok, Answer::Cancel},
       {"Name changed from SMITH,Sam to ADAMS,Al", "Number changed from ? to 1234566"},
       false},
      {"the same name and number ask nothing",
       {.name = "ADAMS,Al", .nationalId = "1234566"},
       {},
       {},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillWorld world;
    for (Answer answer : c.answers) world.prompter.queue(answer);
    RegistrationFields fields = c.screen;
    EXPECT_EQ(FillFromDatabase(world.ctx, world.meet, &world.person("ADAMS,Al"), -1, fields),
              c.filled);
    EXPECT_EQ(world.prompter.texts(), c.questions);
    EXPECT_EQ(fields.name, c.filled ? "ADAMS,Al" : c.screen.name);
    EXPECT_EQ(fields.nationalId, c.filled ? "1234566" : c.screen.nationalId);
    // Every queued answer must be used, so a case that queues an answer for a question never asked
    // fails here.
    EXPECT_EQ(world.prompter.unusedAnswers(), 0u);
  }
}

// With entrant index -1, a US number already held by another entrant is refused: false is
// returned, the number stays empty, and the message names that entrant.
TEST(FillFromDatabase, TheNumberCheckRefusesAnotherEntrantsNumber) {
  FillWorld world;
  world.addEntrant("OTHER,Oz").nationalId = "1234566";
  RegistrationFields fields{.name = "ADAMS,Al"};
  EXPECT_FALSE(FillFromDatabase(world.ctx, world.meet, &world.person("ADAMS,Al"), -1, fields));
  EXPECT_EQ(fields.nationalId, "");
  EXPECT_EQ(world.prompter.texts(),
            std::vector<std::string>{
                "Entrant has the same USSA number as: OTHER,Oz \nUse ? for pending."});
  // Editing that very entrant is fine; a Canadian number is not checked.
  EXPECT_TRUE(FillFromDatabase(world.ctx, world.meet, &world.person("ADAMS,Al"), 0, fields));
  // THIRD,Ty holds Clark's number, yet the fill succeeds; Clark's division QC becomes the location
  // as it stands.
  world.addEntrant("THIRD,Ty").nationalId = "7654320";
  RegistrationFields canadian{.name = "CLARK,Cy"};
  EXPECT_TRUE(FillFromDatabase(world.ctx, world.meet, &world.person("CLARK,Cy"), -1, canadian));
  EXPECT_EQ(canadian.nation, "CAN");
  EXPECT_EQ(canadian.location, "QC");
}

// Baker lacks a number, FIS code and birth month, so the screen's '?', F7 and 6 stay. His division
// C still replaces the location with 'Central'.
TEST(FillFromDatabase, ValuesThePersonLacksLeaveTheScreenAlone) {
  FillWorld world;
  RegistrationFields fields{.name = "BAKER,Bo",
                            .nationalId = "?",
                            .fisCode = "F7",
                            .nation = "USA",
                            .sex = "F",
                            .birthYear = 2009,
                            .birthMonth = 6,
                            .location = "Loon"};
  ASSERT_TRUE(FillFromDatabase(world.ctx, world.meet, &world.person("BAKER,Bo"), -1, fields));
  EXPECT_EQ(fields.nationalId, "?");
  EXPECT_EQ(fields.fisCode, "F7");
  EXPECT_EQ(fields.birthYear, 2009);
  EXPECT_EQ(fields.birthMonth, 6);
  EXPECT_EQ(fields.location, "Central");
  EXPECT_TRUE(world.prompter.prompts().empty());
}

// The lower-case name still finds ADAMS,Al. Fields that are empty or hold '?' take the registry
// value without a question.
TEST(LookUpTypedName, EmptyFieldsTakeTheNationalValuesSilently) {
  FillWorld world;
  RegistrationFields fields{.name = "adams,al", .nationalId = "?", .sex = ""};
  ASSERT_TRUE(LookUpTypedName(world.ctx, world.meet, fields));
  EXPECT_EQ(fields.nationalId, "1234566");
  EXPECT_EQ(fields.fisCode, "F1");
  EXPECT_EQ(fields.sex, "M");
  EXPECT_EQ(fields.birthYear, 2008);
  EXPECT_EQ(fields.birthMonth, 3);
  EXPECT_EQ(fields.location, "Rocky");
  EXPECT_TRUE(world.prompter.prompts().empty());

  RegistrationFields unknown{.name = "NOBODY,No"};
  // An unknown name returns false and asks nothing.
  EXPECT_FALSE(LookUpTypedName(world.ctx, world.meet, unknown));
  EXPECT_TRUE(world.prompter.prompts().empty());
}

// Questions come in the order National#, FIS#, Sex, Year, Month, and each answer decides only its
// own field. Sex gets no question because 'm' and 'M' count as equal, so four answers are queued.
TEST(LookUpTypedName, DifferingFieldsAreAskedAboutOneByOne) {
  FillWorld world;
  world.prompter.queue(Answer::Yes);  // National#
  world.prompter.queue(Answer::No);   // FIS#
  world.prompter.queue(Answer::No);   // Year
  world.prompter.queue(Answer::Yes);  // Month
  // Location is not among the questions, and the typed 'Stowe' survives.
  RegistrationFields fields{.name = "ADAMS,Al",
                            .nationalId = "7654320",
                            .fisCode = "F9",
                            .sex = "m",
                            .birthYear = 2007,
                            .birthMonth = 4,
                            .location = "Stowe"};
  ASSERT_TRUE(LookUpTypedName(world.ctx, world.meet, fields));
  EXPECT_EQ(world.prompter.texts(),
            (std::vector<std::string>{
                "National# field disagrees with national. Change from '7654320' to '1234566'?",
                "FIS# field disagrees with national. Change from 'F9' to 'F1'?",
                "Year field disagrees with national. Change from '2007' to '2008'?",
                "Month field disagrees with national. Change from '4' to '3'?"}));
  EXPECT_EQ(fields.nationalId, "1234566");
  EXPECT_EQ(fields.fisCode, "F9");
  EXPECT_EQ(fields.sex, "m");  // equal but for case: nothing to ask
  EXPECT_EQ(fields.birthYear, 2007);
  EXPECT_EQ(fields.birthMonth, 3);
  EXPECT_EQ(fields.location, "Stowe");

  // A birth date without a month offers no month.
  FillWorld baker;
  // Baker's birth date has only a year, so there is no month to compare and the typed 4 stays
  // without a question.
  RegistrationFields bo{.name = "BAKER,Bo", .birthYear = 2009, .birthMonth = 4};
  ASSERT_TRUE(LookUpTypedName(baker.ctx, baker.meet, bo));
  EXPECT_EQ(bo.birthMonth, 4);
  EXPECT_TRUE(baker.prompter.prompts().empty());
}

}  // namespace
}  // namespace velmora
