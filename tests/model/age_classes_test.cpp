/*
 * Tests season reckoning and age classes: seasonYear reads a clock, meetSeason reads the latest
 * dated event, ageClassTable and classIndex map an age to a class, and classifyAge writes an
 * entrant's group and group2 and records the table in meet.currentClassTable. classAge adds the
 * birth-month rule of skateboard meets. A TestWorld supplies the meet, the context and a settable
 * clock, and its default meet is divisional in the 2020 season. Cases that change the meet build a
 * fresh world each, so events and tables from one row cannot leak into the next.
 */
#include "model/age_classes.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "model/meet.h"
#include "model/meet_codes.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::TestWorld;

// A season is the calendar year from July on and the year before until then, so 2021-06-30 is
// season 2020 and 2021-07-01 is season 2021.
TEST(SeasonYear, SeasonsTurnOnTheFirstOfJuly) {
  struct Case {
    int year, month, day;
    int season;
  };
  const Case cases[] = {{2021, 1, 15, 2020},
                        {2021, 6, 30, 2020},
                        {2021, 7, 1, 2021},
                        {2026, 12, 3, 2026},
                        {2027, 1, 1, 2026}};
  for (const Case& c : cases) {
    // The row number is the pointer distance from the first case, so a failing row can be found
    // without a name field.
    SCOPED_TRACE(::testing::Message() << "row " << (&c - &cases[0]));
    const FixedClock clock(makeLocalTime(c.year, c.month, c.day));
    EXPECT_EQ(seasonYear(clock), c.season) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(MeetSeason, TheLatestDatedEventDecidesAndSeasonsTurnInJuly) {
  struct Case {
    const char* name;
    std::vector<std::array<int, 3>> dates;  // month, day, year per event
    int season;
  };
  // Only the event with the latest valid date counts. For example, {1, 9, 99} widens 99 to 1999,
  // and January 1999 is season 1998; {13, 1, 2030} has no valid month, so {2, 1, 2021} decides and
  // gives 2020.
  const Case cases[] = {
      {"no events", {}, 0},
      {"no dated event", {{0, 0, 0}, {0, 0, 0}}, 0},
      {"february", {{2, 6, 2021}}, 2020},
      {"july turns the season", {{7, 1, 2021}}, 2021},
      {"june stays in the season before", {{6, 30, 2021}}, 2020},
      {"the latest event wins, wherever it sits",
       {{12, 10, 2020}, {3, 14, 2022}, {1, 20, 2021}},
       2021},
      {"an undated event is passed over", {{0, 0, 0}, {1, 9, 2019}}, 2018},
      {"a year below 100 counts from 1900", {{1, 9, 99}}, 1998},
      {"a month out of range is no date", {{13, 1, 2030}, {2, 1, 2021}}, 2020},
      {"a year without a month is no date", {{0, 0, 2030}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world per row keeps events added by earlier rows out of the count.
    TestWorld world;
    for (const auto& date : c.dates) {
      addEvent(world.meet, RuleSet::Moguls);
      // addEvent appends, so eventCount - 1 is the slot just made, and its dates are set only
      // after it exists.
      world.meet.events[world.meet.eventCount - 1].dates = date;
    }
    EXPECT_EQ(meetSeason(world.meet), c.season);
  }
}

TEST(AgeClassTables, EveryTableAtItsBoundaries) {
  struct Case {
    ClassTable table;
    int age;
    int index;
    const char* label;
  };
  const Case cases[] = {
      {ClassTable::National, 6, 0, "07"},       {ClassTable::National, 7, 1, "09"},
      {ClassTable::National, 11, 3, "13"},      {ClassTable::National, 12, 3, "13"},
      {ClassTable::National, 20, 7, "Sr"},      {ClassTable::National, 21, 8, "Vt"},
      {ClassTable::National, 120, 8, "Vt"},     {ClassTable::National, 10000, 9, "XX"},
      {ClassTable::National, -3, 0, "07"},      {ClassTable::Canadian, 5, 0, "??"},
      {ClassTable::Canadian, 6, 1, "08"},       {ClassTable::Canadian, 29, 8, "30"},
      {ClassTable::Canadian, 30, 9, "40"},      {ClassTable::Canadian, 49, 10, "50"},
      {ClassTable::Canadian, 50, 11, "Ma"},     {ClassTable::Canadian, 9999, 11, "Ma"},
      {ClassTable::CanadaJuniors, 11, 0, "??"}, {ClassTable::CanadaJuniors, 12, 1, "14"},
      {ClassTable::CanadaJuniors, 19, 4, "20"}, {ClassTable::CanadaJuniors, 20, 5, "??"},
      {ClassTable::Australia, 10, 0, "11"},     {ClassTable::Australia, 11, 1, "14"},
      {ClassTable::Australia, 14, 2, "20"},     {ClassTable::Australia, 19, 2, "20"},
      {ClassTable::Australia, 20, 3, "Op"},     {ClassTable::AustraliaCup, 19, 0, "Jr"},
      {ClassTable::AustraliaCup, 20, 1, "Op"},  {ClassTable::AustraliaCup, 10000, 2, "XX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const AgeClassTable& table = ageClassTable(c.table);
    const int index = classIndex(table, c.age);
    EXPECT_EQ(index, c.index) << static_cast<int>(c.table) << " age " << c.age;
    // The index is used unchecked as a label position, so every row expects classIndex to return 0
    // or more.
    EXPECT_EQ(table.labels[static_cast<std::size_t>(index)], c.label)
        << static_cast<int>(c.table) << " age " << c.age;
  }
  // The Canadian table holds 13 labels even though no age above reaches past index 11.
  EXPECT_EQ(ageClassTable(ClassTable::Canadian).labels.size(), 13u);
  EXPECT_EQ(ageClassTable(ClassTable::Canadian).labels[11], "Ma");
}

TEST(ClassifyAge, NationalTableGivesGroupLetterAndLabel) {
  TestWorld world;  // a divisional meet, season 2020
  Entrant& man = world.addEntrant("SMITH,John", 'M');
  man.birthYear = 2008;
  // The age is season minus birth year, 2020 - 2008 = 12, which is National index 3 "13"; the
  // group letter is 'A' plus the index, so it is 'D'.
  EXPECT_TRUE(classifyAge(world.ctx, world.meet, man));
  EXPECT_EQ(man.group, "MD");
  EXPECT_EQ(man.group2, "M13");

  man.birthYear = 1900;  // as a file may hold it
  EXPECT_TRUE(classifyAge(world.ctx, world.meet, man));
  EXPECT_EQ(man.group, "MI");
  EXPECT_EQ(man.group2, "MVt");

  // Without a birth year the call fails, and both group and group2 fall back to the sex letter
  // alone.
  man.birthYear = 0;
  EXPECT_FALSE(classifyAge(world.ctx, world.meet, man));
  EXPECT_EQ(man.group, "M");
  EXPECT_EQ(man.group2, "M");

  Entrant& unknown = world.addEntrant("DOE,Pat", '?');
  // The group is cleared so that "?E" can only come from classifyAge rebuilding it; the sex '?' is
  // kept as typed.
  unknown.group.clear();
  unknown.birthYear = 2006;
  EXPECT_TRUE(classifyAge(world.ctx, world.meet, unknown));
  EXPECT_EQ(unknown.group, "?E");
  EXPECT_EQ(unknown.sex, '?');
}

TEST(ClassifyAge, TheMeetCodeChoosesTheTable) {
  struct Case {
    int code;
    bool applies;
    const char* group;
    const char* group2;
    ClassTable table;
  };
  // A woman of 14 in the 2020 season.
  const Case cases[] = {
      {kCodeDIV, true, "FE", "F15", ClassTable::National},
      {kCodeJUN, true, "FE", "F15", ClassTable::National},
      {kCodeEQS, true, "FE", "F15", ClassTable::National},
      {kCodeROC, true, "FE", "F15", ClassTable::National},
      {kCodeREV, true, "FE", "F15", ClassTable::National},
      {kCodeSKB, true, "FE", "F15", ClassTable::National},
      {kCodeCAN, true, "FF", "F16", ClassTable::Canadian},
      {kCodeCBJ, true, "FF", "F16", ClassTable::Canadian},
      {kCodeCJO, true, "FC", "F16", ClassTable::CanadaJuniors},
      {kCodeAUS, true, "FC", "F20", ClassTable::Australia},
      {kCodeAWC, true, "FA", "FJr", ClassTable::AustraliaCup},
      {kCodeQAL, false, "F", "F", ClassTable::AustraliaCup},
      {kCodeCWG, false, "F", "F", ClassTable::AustraliaCup},
      {kCodeNAT, false, "F", "F", ClassTable::AustraliaCup},
      {kCodeWOR, false, "F", "F", ClassTable::AustraliaCup},
  };
  // A woman born in 2006 is 14 in 2020: National index 4 gives "FE"/"F15", and Canadian index 5
  // gives "FF"/"F16". For codes without classes, the call returns false, leaves only the sex
  // letter, and keeps the stale table.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    TestWorld world;
    setMeetCode(world.meet, c.code);
    // Left over from an earlier classification; a meet without classes keeps it.
    world.meet.currentClassTable = ClassTable::AustraliaCup;
    Entrant& woman = world.addEntrant("ROE,Ann", 'F');
    // "FZ" is planted so that a group left untouched would show; every row expects it to be
    // replaced.
    woman.group = "FZ";
    woman.birthYear = 2006;
    EXPECT_EQ(classifyAge(world.ctx, world.meet, woman), c.applies) << c.code;
    EXPECT_EQ(woman.group, c.group) << c.code;
    EXPECT_EQ(woman.group2, c.group2) << c.code;
    EXPECT_EQ(woman.sex, 'F') << c.code;
    EXPECT_EQ(world.meet.currentClassTable, c.table) << c.code;
  }
}

TEST(ClassifyAge, ReportsReadTheLabelsOfTheLastTableUsed) {
  TestWorld world;
  setMeetCode(world.meet, kCodeAUS);
  Entrant& skier = world.addEntrant("ROE,Ann", 'F');
  skier.birthYear = 2000;
  classifyAge(world.ctx, world.meet, skier);
  // The labels come from the table recorded by the last classifyAge, here Australia with 5 labels;
  // age 2020 - 2000 = 20 gives index 3 "Op".
  const auto labels = currentClassLabels(world.meet);
  ASSERT_EQ(labels.size(), 5u);
  EXPECT_EQ(labels[3], "Op");
  EXPECT_EQ(skier.group2, "FOp");
}

TEST(ClassifyAge, SkateboardBirthdaysAfterJuneCountNextSeason) {
  TestWorld world;
  setMeetCode(world.meet, kCodeSKB);
  Entrant& skier = world.addEntrant("ROE,Ann", 'F');
  struct Case {
    int year, month;
    int age;
    const char* group2;
  };
  // On skateboard meets a birth month after June takes one year off the age: 2008 in July gives 11
  // instead of 12. Month 0 and June leave the plain difference, and December 2009 gives 10, which
  // is class "F11".
  const Case cases[] = {{2008, 7, 11, "F13"}, {2008, 6, 12, "F13"}, {2009, 7, 10, "F11"},
                        {2009, 6, 11, "F13"}, {2009, 0, 11, "F13"}, {2009, 12, 10, "F11"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group2);
    skier.birthYear = c.year;
    skier.birthMonth = c.month;
    EXPECT_EQ(classAge(world.meet, skier, 2020), c.age) << c.year << "-" << c.month;
    classifyAge(world.ctx, world.meet, skier);
    EXPECT_EQ(skier.group2, c.group2) << c.year << "-" << c.month;
  }
  // The month counts on skateboard meets only.
  setMeetCode(world.meet, kCodeDIV);
  skier.birthYear = 2009;
  skier.birthMonth = 7;
  // On a divisional meet the same birth date gives 2020 - 2009 = 11, whatever the month.
  EXPECT_EQ(classAge(world.meet, skier, 2020), 11);
}

TEST(ClassifyAge, AMeetWithADatedEventKeepsItsClassesYearsLater) {
  TestWorld world;
  world.clock.set(makeLocalTime(2026, 12, 3));
  addEvent(world.meet, RuleSet::Moguls);
  // The event date, not the 2026 clock, fixes the season, so the classes match the 2020 case
  // above.
  world.meet.events[0].dates = {2, 6, 2021};  // the 2020 season
  Entrant& man = world.addEntrant("SMITH,John", 'M');
  man.birthYear = 2008;  // 12 in the 2020 season
  EXPECT_TRUE(classifyAge(world.ctx, world.meet, man));
  EXPECT_EQ(man.group, "MD");
  EXPECT_EQ(man.group2, "M13");
}

TEST(ClassifyAge, AgesFollowTheClockSeasonOnlyWithoutADatedEvent) {
  TestWorld world;
  world.clock.set(makeLocalTime(2026, 12, 3));
  Entrant& man = world.addEntrant("SMITH,John", 'M');
  man.birthYear = 2008;  // 18 in the 2026 season, 12 in 2020
  // With no events the clock decides: December 2026 is season 2026, age 18 is National index 6,
  // and the result is "MG"/"M19".
  EXPECT_TRUE(classifyAge(world.ctx, world.meet, man));
  EXPECT_EQ(man.group, "MG");
  EXPECT_EQ(man.group2, "M19");
}

}  // namespace
}  // namespace velmora
