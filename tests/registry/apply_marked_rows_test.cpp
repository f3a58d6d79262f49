/*
 * Exercises the apply step of the autoreg list: people are loaded from national list text,
 * entrants are placed in a meet, the list is opened, rows are marked by clicking, and
 * ApplyMarkedRows copies each marked person into its matched entrant or adds a new entrant. The
 * calls run in that order because the rows are matched to the entrants that exist when the list is
 * opened. Further tests check the stop at the entrant limit, that a country choice survives only
 * an apply, and that changing the country asks whether pending marks are applied or dropped.
 */
#include <gtest/gtest.h>

#include "model/meet.h"
#include "model/meet_codes.h"
#include "people_text.h"
#include "registry/autoreg_list.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::cp;
using velmora::testing::loadPeople;
using velmora::testing::peopleText;
using velmora::testing::TestWorld;

// What an entrant holds after the apply.
struct Holds {
  std::string name;
  std::string nationalId;
  std::string fisCode;
  std::string nation;
  std::string location;
  int birthYear;
  int birthMonth;
  // The first letter is the entrant's sex, as the loop checks; on a meet without classes the group
  // is the sex alone.
  std::string group;
  // The sex followed by the age band's label, such as M13; on a meet without classes it is the sex
  // alone, like group.
  std::string group2;
};

struct ApplyCase {
  const char* name;
  // Picks where the location comes from, as the case names show: DIV the club, JUN the division's
  // name, NOR the nation.
  int meetCode;
  PeopleFileKind kind;
  std::string person;  // one line of the current layout
  bool entrantExists;  // else the person is added as a new entrant
  Holds expected;
};

// An entrant ADAMS,Al without a number, with FIS code F9, no location, born
// in May 2005, a man.
void addExistingEntrant(TestWorld& world) {
  Entrant& entrant = world.addEntrant("ADAMS,Al", 'M');
  entrant.fisCode = "F9";
  entrant.birthYear = 2005;
  entrant.birthMonth = 5;
  // Starts as CAN, so a US row shows the nation being replaced with USA.
  entrant.nation = "CAN";
}

// Ages count from the 2020 season (the test clock is January 2021). The
// national table's bands end at 7, 9, 11, 13, ...: a skier of 11 or 12 is in
// class D ("13"), one of 15 or 16 in class F ("17").
TEST(ApplyMarkedRows, CopiesThePersonIntoItsEntrant) {
  // Traces: born 2009 is 11 in the 2020 season, so MD and M13; the first case has no month, so the
  // existing 5 stays. MOUNT MANSFIELD CLUB is cut to MOUNT MANSFIELD, its first 15 characters, and
  // written as Mount Mansfield; with an empty birth the entrant keeps 2005 and is 15, class F. In
  // 2008-13 the 13 is not a month, so the month becomes 0. JUN writes division C as Central.
  const ApplyCase cases[] = {
      {"a birth date without '-' sets the year only; an empty FIS code is left alone",
       kCodeDIV,
       PeopleFileKind::UsCurrent,
       "A,Adams,Al,R,1111111,M,2009,Stowe",
       true,
       {"ADAMS,Al", "1111111", "F9", "USA", "Stowe", 2009, 5, "MD", "M13"}},
      {"level 0: the club, cut and written as a place name",
       kCodeDIV,
       PeopleFileKind::UsCurrent,
       "A,Adams,Al,R,,M,,MOUNT MANSFIELD CLUB,,,,,,,,F1",
       true,
       {"ADAMS,Al", "", "F1", "USA", "Mount Mansfield", 2005, 5, "MF", "M17"}},
      {"level 1: the division's name",
       kCodeJUN,
       PeopleFileKind::UsCurrent,
       "A,Adams,Al,R,1111111,M,2008-03-15,Stowe",
       true,
       {"ADAMS,Al", "1111111", "F9", "USA", "Rocky", 2008, 3, "MD", "M13"}},
      {"level 2: the nation; a meet without classes keeps the sex alone",
       kCodeNOR,
       PeopleFileKind::CanadaCurrent,
       "A,Adams,Al,QC,5555552,F,2008-13,Stowe",
       true,
       {"ADAMS,Al", "5555552", "F9", "CAN", "CAN", 2008, 0, "F", "F"}},
      {"a person without an entrant becomes a new one",
       kCodeJUN,
       PeopleFileKind::UsCurrent,
       "A,Baker,Bo,C,2222222,F,2005-11,Loon,,,,,,,,F2",
       false,
       {"BAKER,Bo", "2222222", "F2", "USA", "Central", 2005, 11, "FF", "F17"}},
  };
  // A fresh world for each case; the people are loaded first and the existing entrant is added
  // before the list opens, so the single row can match it.
  for (const ApplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    setMeetCode(world.meet, c.meetCode);
    loadPeople(world.ctx, {{c.kind, peopleText({c.person})}});
    if (c.entrantExists) addExistingEntrant(world);
    AutoregList list = openAutoregList(world.ctx, world.meet, AutoregMode::List);
    ASSERT_EQ(list.rows.size(), 1u);
    // One click marks the only row, as Mod when it matched the entrant and as Add when it did not.
    clickAutoregRow(world.ctx, list, 0);
    const AppliedRows applied = ApplyMarkedRows(world.ctx, world.meet, list);
    // Exactly one of added and changed is 1, depending on whether the entrant existed before the
    // apply.
    EXPECT_EQ(applied.added, c.entrantExists ? 0 : 1);
    EXPECT_EQ(applied.changed, c.entrantExists ? 1 : 0);
    ASSERT_EQ(world.meet.entrantCount(), 1);
    const Entrant& entrant = world.meet.entrant(0);
    const Holds& want = c.expected;
    EXPECT_EQ(entrant.name, want.name);
    EXPECT_EQ(entrant.nationalId, want.nationalId);
    EXPECT_EQ(entrant.fisCode, want.fisCode);
    EXPECT_EQ(entrant.nation, want.nation);
    EXPECT_EQ(entrant.location, want.location);
    EXPECT_EQ(entrant.birthYear, want.birthYear);
    EXPECT_EQ(entrant.birthMonth, want.birthMonth);
    EXPECT_EQ(entrant.group, want.group);
    EXPECT_EQ(entrant.group2, want.group2);
    EXPECT_EQ(entrant.sex, want.group[0]);
    // The applied location is put at the front of the meet's location list.
    EXPECT_EQ(world.meet.locationList.front(), want.location);
    // None of these paths raises a prompt.
    EXPECT_TRUE(world.prompter.prompts().empty());
  }
}

// Rows 0 and 1 are clicked and row 2 is not. ADAMS,Al has '?' as location and sex, and both are
// replaced; BAKER,Bo's Loon is a location already held, so it stays.
TEST(ApplyMarkedRows, OnlyMarkedRowsAndOnlyMissingLocations) {
  TestWorld world;
  setMeetCode(world.meet, kCodeJUN);
  loadPeople(world.ctx, {{PeopleFileKind::UsCurrent,
                          peopleText({"A,Adams,Al,R,1111111,M,2008", "A,Baker,Bo,C,2222222,F,2009",
                                      "A,Clark,Cy,E,3333333,M,2007"})}});
  Entrant& adams = world.addEntrant("ADAMS,Al", '?');
  adams.location = "?";
  Entrant& baker = world.addEntrant("BAKER,Bo", 'F');
  baker.location = "Loon";
  world.addEntrant("CLARK,Cy", 'M');
  AutoregList list = openAutoregList(world.ctx, world.meet, AutoregMode::List);
  clickAutoregRow(world.ctx, list, 0);
  clickAutoregRow(world.ctx, list, 1);
  const AppliedRows applied = ApplyMarkedRows(world.ctx, world.meet, list);
  EXPECT_EQ(applied.changed, 2);
  EXPECT_TRUE(applied.sexChanged);  // ADAMS,Al was '?'
  EXPECT_EQ(world.meet.entrant(0).location, "Rocky");
  EXPECT_EQ(world.meet.entrant(0).sex, 'M');
  EXPECT_EQ(world.meet.entrant(1).location, "Loon");
  // CLARK,Cy's row was never clicked, so its entrant keeps the empty number.
  EXPECT_EQ(world.meet.entrant(2).nationalId, "");
  // Rocky sits ahead of the '?' that is still in the list.
  EXPECT_EQ(world.meet.locationList, (std::vector<std::string>{"Rocky", "?"}));

  // A second world where the person's sex equals the entrant's: the apply reports no sex change.
  TestWorld same;
  loadPeople(same.ctx, {{PeopleFileKind::UsCurrent, peopleText({"A,Adams,Al,R,1,M,2008"})}});
  same.addEntrant("ADAMS,Al", 'M');
  AutoregList one = openAutoregList(same.ctx, same.meet, AutoregMode::List);
  clickAutoregRow(same.ctx, one, 0);
  EXPECT_FALSE(ApplyMarkedRows(same.ctx, same.meet, one).sexChanged);
}

TEST(ApplyMarkedRows, NewEntrantsStopAtTheLimit) {
  TestWorld world;
  loadPeople(world.ctx, {{PeopleFileKind::UsCurrent,
                          peopleText({"A,Adams,Al,R,1", "A,Baker,Bo,R,2", "A,Clark,Cy,R,3"})}});
  // kMaxEntrants - 2 fillers plus CLARK,Cy leave room for exactly one more entrant.
  for (int i = 0; i < kMaxEntrants - 2; ++i) world.addEntrant("SKIER,No" + std::to_string(i));
  world.addEntrant("CLARK,Cy");
  AutoregList list = openAutoregList(world.ctx, world.meet, AutoregMode::List);
  // Rows come in name order: ADAMS is added and fills the meet, BAKER cannot be added so the apply
  // stops with the message, and CLARK's matched row after it is never applied, which is why
  // changed stays 0.
  for (int row = 0; row < 3; ++row) clickAutoregRow(world.ctx, list, row);
  const AppliedRows applied = ApplyMarkedRows(world.ctx, world.meet, list);
  EXPECT_EQ(applied.added, 1);
  EXPECT_EQ(applied.changed, 0);
  EXPECT_TRUE(applied.stoppedAtLimit);
  EXPECT_EQ(world.meet.entrantCount(), kMaxEntrants);
  // The added entrant is appended after the existing ones.
  EXPECT_EQ(world.meet.entrant(kMaxEntrants - 1).name, "ADAMS,Al");
  // The row after the stop was not applied.
  EXPECT_EQ(world.meet.entrant(kMaxEntrants - 2).nationalId, "");
  EXPECT_EQ(world.prompter.texts(),
            std::vector<std::string>{"Maximum of 500 entrants reached. Aborting!"});
}

// With both nations loaded the list opens on Both; the choice made on a list is stored only when
// that list is applied.
TEST(ApplyMarkedRows, TheCountryChoiceIsRememberedForTheNextOpening) {
  TestWorld world;
  loadPeople(world.ctx, {{PeopleFileKind::UsCurrent, peopleText({"A,Adams,Al,R,1"})},
                         {PeopleFileKind::CanadaCurrent, peopleText({"A,Baker,Bo,QC,2"})}});
  AutoregList list = openAutoregList(world.ctx, world.meet, AutoregMode::List);
  EXPECT_EQ(list.country, CountryChoice::Both);
  changeAutoregCountry(world.ctx, world.meet, list, CountryChoice::CanadaOnly);
  // Cancel forgets the choice.
  EXPECT_EQ(openAutoregList(world.ctx, world.meet, AutoregMode::List).country, CountryChoice::Both);
  // The apply has nothing marked, yet it still stores CanadaOnly for the next opening.
  ApplyMarkedRows(world.ctx, world.meet, list);
  const AutoregList again = openAutoregList(world.ctx, world.meet, AutoregMode::List);
  EXPECT_EQ(again.country, CountryChoice::CanadaOnly);
  ASSERT_EQ(again.rows.size(), 1u);
  EXPECT_EQ(again.rows[0].person->name, "BAKER,Bo");
}

// Row 1 is the Canadian BAKER,Bo, who has no entrant, so the click marks an Add. The queued answer
// replies to the one prompt that changeAutoregCountry raises because a change is pending.
TEST(ChangeAutoregCountry, PendingChangesAreAppliedOrDroppedOnRequest) {
  for (const Answer answer : {Answer::Yes, Answer::No}) {
    SCOPED_TRACE(answerName(answer));
    TestWorld world;
    loadPeople(world.ctx, {{PeopleFileKind::UsCurrent, peopleText({"A,Adams,Al,R,1"})},
                           {PeopleFileKind::CanadaCurrent, peopleText({"A,Baker,Bo,QC,2"})}});
    AutoregList list = openAutoregList(world.ctx, world.meet, AutoregMode::List);
    clickAutoregRow(world.ctx, list, 1);
    world.prompter.queue(answer);
    const AppliedRows applied =
        changeAutoregCountry(world.ctx, world.meet, list, CountryChoice::CanadaOnly);
    EXPECT_EQ(world.prompter.texts(),
              std::vector<std::string>{"Apply any flagged changes? ('No' to lose changes)"});
    EXPECT_EQ(applied.added, answer == Answer::Yes ? 1 : 0);
    EXPECT_EQ(world.meet.entrantCount(), answer == Answer::Yes ? 1 : 0);
    // Either way the list is rebuilt for Canada only with its marks cleared; after Yes its row
    // matches the new entrant 0, after No it matches nothing.
    ASSERT_EQ(list.rows.size(), 1u);
    EXPECT_EQ(list.rows[0].marker, AutoregMarker::None);
    EXPECT_EQ(list.rows[0].matchedEntrant, answer == Answer::Yes ? 0 : -1);
    EXPECT_FALSE(list.changesPending);
  }
}

// With nothing marked, the first country change asks nothing. markAutoregFixes then marks the
// Adams row, whose entrant lacks the number, so the next change asks, and Yes applies the number.
TEST(ChangeAutoregCountry, MarkedFixesArePendingChangesToo) {
  TestWorld world;
  loadPeople(world.ctx, {{PeopleFileKind::UsCurrent, peopleText({"A,Adams,Al,R,1"})}});
  world.addEntrant("ADAMS,Al");
  AutoregList list = openAutoregList(world.ctx, world.meet, AutoregMode::List);
  changeAutoregCountry(world.ctx, world.meet, list, CountryChoice::UsOnly);
  EXPECT_TRUE(world.prompter.prompts().empty());
  markAutoregFixes(world.ctx, world.meet, list);
  world.prompter.queue(Answer::Yes);
  changeAutoregCountry(world.ctx, world.meet, list, CountryChoice::Both);
  EXPECT_EQ(world.prompter.texts().back(), "Apply any flagged changes? ('No' to lose changes)");
  EXPECT_EQ(world.meet.entrant(0).nationalId, "1");
}

}  // namespace
}  // namespace velmora
