/*
 * Tests for the checks run during results export. They cover matchesPattern over its pattern
 * letters, ValueChecks message wording and the way Cancel silences later checks, and
 * eventCheckProblem on dates, identifiers and codex for each meet code. They also cover
 * resultsFileName, and archiveName, which uses the built results meet or opens the event page
 * through FakeExportScreens until an identifier is set.
 */
#include "interchange/value_checks.h"

#include <gtest/gtest.h>

#include "fake_export_screens.h"
#include "interchange/interchange_messages.h"
#include "interchange/results_export.h"
#include "model/meet.h"
#include "results_meet.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using testing::FakeExportScreens;
using testing::TestWorld;

TEST(ValuePattern, DigitsLettersAndAnOptionalLastDigit) {
  struct Row {
    const char* name;
    const char* value;
    const char* pattern;
    bool fits;
  };
  // In patterns, A takes a letter, 9 a digit, a final 0 an optional digit, and ? any character;
  // the length must match otherwise.
  const Row rows[] = {
      {"event identifier", "U1234", "A9999", true},
      {"identifier starting with a digit", "1234A", "A9999", false},
      {"too short", "123", "9999", false},
      {"too long", "12345", "9999", false},
      {"optional digit absent", "123", "9990", true},
      {"optional digit present", "1234", "9990", true},
      {"optional digit not a digit", "12a", "9990", false},
      {"any character", "x-1", "A?9", true},
      {"accented letter", "\xC9", "A", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(matchesPattern(row.value, row.pattern), row.fits);
  }
}

TEST(ValueChecks, AProblemNamesTheValueTheItemAndTheEventAndCancelSilencesTheRest) {
  TestWorld world;
  ValueChecks checks(world.ctx);
  // Checking is off, so this empty value raises nothing, and the prompter ends up with two texts,
  // not three.
  checks.check("Lastname", "");  // checking is off
  checks.checking = true;
  checks.contextEvent = "Female Bosses";
  checks.contextItem = "TREMBLAY,Emilie in ";
  // The message's parenthesis is contextItem followed by contextEvent, which is why the item ends
  // in " in ".
  checks.check("Lastname", "TREMBLAY");  // fits
  EXPECT_FALSE(checks.warned());
  world.prompter.queue(Answer::Ok);
  checks.check("Firstname", "");
  // Cancel on this prompt makes the checks quiet, so the empty Lastname below adds no text.
  world.prompter.queue(Answer::Cancel);
  checks.check("NAT_code", "12345", "9999999", InterchangeMsg::WhatSkierUssaNumber);
  checks.check("Lastname", "");
  EXPECT_EQ(world.prompter.texts(),
            (std::vector<std::string>{
                "Empty string in Firstname (TREMBLAY,Emilie in Female Bosses)",
                "Incorrect format for '12345', which should be format '9999999' in Skier USSA "
                "number (TREMBLAY,Emilie in Female Bosses)"}));
  // OK and Cancel are offered, and Cancel is what silences the rest.
  EXPECT_EQ(world.prompter.prompts()[0].buttons, Buttons::OkCancel);
  EXPECT_TRUE(checks.warned());
  EXPECT_TRUE(checks.quiet());
}

TEST(EventCheck, DatesAndIdentifiersAreCheckedForTheSex) {
  struct Row {
    const char* name;
    int meetCode;
    std::array<int, 3> dates;  // month, day, year
    const char* eventId;
    const char* codex;
    char sex;
    const char* problem;  // empty: none
  };
  // Messages end with the sex in parentheses. Two-digit years 5 and 95 pass, while 21 and any year
  // past the accepted range give "Date Missing". A CAN meet needs no identifier, and SEL and CFS
  // meets need a codex.
  const Row rows[] = {
      {"clean", kCodeDIV, {1, 15, 2021}, "U1234", "", 'F', ""},
      {"identifier 1234A",
       kCodeDIV,
       {1, 15, 2021},
       "1234A",
       "",
       'F',
       "First USSA character must be alphabetic '1' (Female )"},
      {"short identifier", kCodeDIV, {1, 15, 2021}, "U12", "", 'M', "Wrong USSA length (Male )"},
      {"letter among the digits",
       kCodeDIV,
       {1, 15, 2021},
       "U12X4",
       "",
       'M',
       "Second to 5th USSA character must be numeric 'X' (Male )"},
      {"month 13", kCodeDIV, {13, 15, 2021}, "U1234", "", 'F', "Date Missing"},
      {"day 0", kCodeDIV, {1, 0, 2021}, "U1234", "", 'F', "Date Missing"},
      {"year 5 is 2005", kCodeDIV, {1, 15, 5}, "U1234", "", 'F', ""},
      {"year 95 is 1995", kCodeDIV, {1, 15, 95}, "U1234", "", 'F', ""},
      {"year 21 is not a year", kCodeDIV, {1, 15, 21}, "U1234", "", 'F', "Date Missing"},
      {"year 2031", kCodeDIV, {1, 15, 2031}, "U1234", "", 'F', "Date Missing"},
      {"Canadian meets send no identifier", kCodeCAN, {1, 15, 2021}, "", "", 'F', ""},
      {"FIS meet without codex",
       kCodeSEL,
       {1, 15, 2021},
       "U1234",
       "",
       'M',
       "FIS Codex Missing (Male )"},
      {"Canadian FIS series without codex",
       kCodeCFS,
       {1, 15, 2021},
       "",
       "",
       'F',
       "FIS Codex Missing (Female )"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestWorld world;
    setMeetCode(world.meet, row.meetCode);
    Event& event = world.meet.events[addEvent(world.meet, RuleSet::Moguls)];
    event.dates = row.dates;
    (row.sex == 'F' ? event.eventIdFemale : event.eventIdMale) = row.eventId;
    (row.sex == 'F' ? event.codexFemale : event.codexMale) = row.codex;
    // value_or("") turns no problem into an empty string, so the clean rows compare with "".
    EXPECT_EQ(eventCheckProblem(world.ctx, world.meet, 0, row.sex).value_or(""), row.problem);
  }
}

TEST(EventCheck, TheCanadianFisSeriesTestsTheLatestDateOfTheMeet) {
  TestWorld world;
  setMeetCode(world.meet, kCodeCFS);
  // Two events: the second has a date the check would refuse on its own, and both have a women's
  // codex.
  for (const auto& dates : {std::array<int, 3>{1, 15, 2021}, std::array<int, 3>{1, 16, 1989}}) {
    Event& event = world.meet.events[addEvent(world.meet, RuleSet::Moguls)];
    event.dates = dates;
    event.codexFemale = "1234";
  }
  // Event 1's own date (1989) would fail; the latest date of the meet is
  // tested instead.
  EXPECT_FALSE(eventCheckProblem(world.ctx, world.meet, 1, 'F'));
  // Moving event 1 past the accepted range makes it the latest date, so event 0 now fails as well.
  world.meet.events[1].dates = {2, 1, 2031};
  EXPECT_EQ(eventCheckProblem(world.ctx, world.meet, 0, 'F'), "Date Missing");
}

TEST(ResultsFileName, CodexOrIdentifierSexAndDisciplineWithTheSuffix) {
  TestWorld world;
  Event& event = world.meet.events[addEvent(world.meet, RuleSet::Moguls)];
  event.discipline = Discipline::Moguls;
  event.eventIdFemale = "U1234";
  event.codexMale = "1234";
  // The men's side has only a codex, which gives the codex name with no sex or discipline; the
  // women's side uses the identifier, sex and discipline code.
  EXPECT_EQ(resultsFileName(world.meet, 0, 'M', ""), "USA1234.xml");
  EXPECT_EQ(resultsFileName(world.meet, 0, 'F', ""), "SFU1234_F_MO.xml");
  EXPECT_EQ(resultsFileName(world.meet, 0, 'F', "_Qual"), "SFU1234_F_MO_Qual.xml");
  setMeetCode(world.meet, kCodeCFS);
  // Under the CFS meet code, the codex name uses the CAN prefix.
  EXPECT_EQ(resultsFileName(world.meet, 0, 'M', "_Qual"), "CAN1234_Qual.xml");
}

TEST(ArchiveName, TheFirstIdentifierOfTheMeet) {
  TestWorld world;
  testing::buildResultsMeet(world);
  FakeExportScreens screens;
  // The first identifier is the moguls women's U1001; passing true adds "_for_FIS".
  EXPECT_EQ(archiveName(world.ctx, world.meet, false, screens), "SFU1001");
  EXPECT_EQ(archiveName(world.ctx, world.meet, true, screens), "SFU1001_for_FIS");
  EXPECT_TRUE(world.prompter.texts().empty());
}

TEST(ArchiveName, WithoutIdentifiersTheEventPageOpensUntilOneIsSet) {
  TestWorld world;
  addEvent(world.meet, RuleSet::Moguls);
  FakeExportScreens screens;
  // With no identifier and the default screens, the name is the bare prefix after one message.
  EXPECT_EQ(archiveName(world.ctx, world.meet, false, screens), "SF");
  EXPECT_EQ(world.prompter.texts(), std::vector<std::string>{"Event ID must be set"});

  world.prompter.clear();
  int opened = 0;
  // The page is visited twice, and the identifier is set on the second visit, so two texts are
  // shown.
  screens.editPage = [&opened](Meet& meet, int e) {
    // The first visit leaves the page without an identifier.
    if (++opened == 2) meet.events[static_cast<std::size_t>(e)].eventIdMale = "A0001";
    return true;
  };
  EXPECT_EQ(archiveName(world.ctx, world.meet, false, screens), "SFA0001");
  EXPECT_EQ(world.prompter.texts().size(), 2u);

  TestWorld canadian;
  setMeetCode(canadian.meet, kCodeCAN);
  addEvent(canadian.meet, RuleSet::Moguls);
  // A Canadian meet sends no identifier, so the bare prefix comes back without a message.
  EXPECT_EQ(archiveName(canadian.ctx, canadian.meet, false, screens), "SF");
  EXPECT_TRUE(canadian.prompter.texts().empty());
}

}  // namespace
}  // namespace velmora
