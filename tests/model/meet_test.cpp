/*
 * Tests the Meet model. resetMeet is compared against a fresh meet, setMeetCode derives the type,
 * level and flags, and events get numbered codes up to a capacity of 15 with runsAllowed depending
 * on rule set, elimination mode and qualifier. Run-score records are made on first access and
 * guarded at the grid edge, and entrants are capped, found by bib and copied deeply. The jump-name
 * table is tested last. firstDifference names the first field that differs and is empty when two
 * meets match.
 */
#include "model/meet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "model/jump_names.h"
#include "model/meet_codes.h"
#include "model/meet_differences.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::TestWorld;

// Every field of the meet, its events and entrants is given a value a fresh
// meet does not hold; a reset must bring back exactly a fresh meet. Each step
// must dirty the meet, or the step (and so the test) proves nothing.
TEST(MeetReset, ADirtiedMeetResetsToAFreshOne) {
  TestWorld world;
  Meet& meet = world.meet;
  Meet fresh;
  resetMeet(fresh, world.ctx.settings);
  // The world's meet must already equal a reset meet, or the final comparison could not tell a
  // working reset from setup that was never dirtied.
  ASSERT_EQ(firstDifference(meet, fresh), "");

  struct Step {
    const char* name;
    std::function<void(Meet&)> dirty;
  };
  const Step steps[] = {
      {"title", [](Meet& m) { m.title = "Coupe"; }},
      {"location", [](Meet& m) { m.location = "Stowe"; }},
      {"meet code and its flags", [](Meet& m) { setMeetCode(m, kCodeSKB); }},
      {"current event", [](Meet& m) { m.currentEvent = 2; }},
      {"current run", [](Meet& m) { m.currentRun = 1; }},
      {"logos", [](Meet& m) { m.logos = false; }},
      {"bibs by sex", [](Meet& m) { m.bibsBySex = true; }},
      {"bibs by event", [](Meet& m) { m.bibsByEvent = true; }},
      {"manual factor", [](Meet& m) { m.manualFactor = 0.2; }},
      {"random seed", [](Meet& m) { m.randSeed = 7; }},
      {"mogAirIn", [](Meet& m) { m.mogAirIn = 1; }},
      {"dual range", [](Meet& m) { m.dualRange = 3; }},
      {"logo files", [](Meet& m) { m.logoLeft = m.logoRight = m.logoBottom = "x.png"; }},
      {"logo scales", [](Meet& m) { m.scaleLeft = m.scaleRight = m.scaleBottom = 50; }},
      {"last bibs", [](Meet& m) { m.lastBib.fill(12); }},
      {"event costs", [](Meet& m) { m.eventCost.fill(40); }},
      {"next bib", [](Meet& m) { m.nextBib = 301; }},
      {"file version",
       [](Meet& m) {
         m.fileVersion = 12102;
         m.fileYear = 121;
       }},
      {"alternates", [](Meet& m) { m.anyAlternates = true; }},
      {"events",
       [](Meet& m) {
         addEvent(m, RuleSet::Moguls);
         addEvent(m, RuleSet::Duals);
       }},
      {"event slots beyond those in use", [](Meet& m) { m.events[14].judgeNames[3] = "DOE,Jo"; }},
      {"entrants and their runs",
       [&world](Meet& m) {
         // The lambda captures the world for its context; newEntrant returns an index, and
         // runScore creates the record at event 0, run 0 before the judge mark is set.
         runScore(world.ctx, m.entrant(newEntrant(world.ctx, m)), 0, 0).judge[0] = 3.5;
       }},
      {"selection", [](Meet& m) { m.selection.ruleSet = RuleSet::Duals; }},
      {"location list", [](Meet& m) { addLocation(m, "Stowe"); }},
      {"officials list", [](Meet& m) { addOfficial(m, "DOE,Jo"); }},
      {"jump names", [](Meet& m) { m.jumpNames.names.push_back("bLF"); }},
      {"class table", [](Meet& m) { m.currentClassTable = ClassTable::Canadian; }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    Meet alone;
    resetMeet(alone, world.ctx.settings);
    // Each step is applied alone to its own reset meet, so a step whose change is hidden by an
    // earlier one still has to prove it changes something.
    step.dirty(alone);
    EXPECT_NE(firstDifference(alone, fresh), "") << "the step changed nothing";
    step.dirty(meet);
  }
  resetMeet(meet, world.ctx.settings);
  EXPECT_EQ(firstDifference(meet, fresh), "");
  // Both firstDifference and operator== are checked, so the two comparisons must agree.
  EXPECT_TRUE(meet == fresh);
}

TEST(MeetReset, CanadianSettingPicksCan) {
  TestWorld world;
  world.ctx.settings.canadianMeet = true;
  world.addEntrant("SMITH,John");
  // With the Canadian setting, reset picks code CAN and type Canada, and it also drops the entrant
  // added before.
  resetMeet(world.meet, world.ctx.settings);
  EXPECT_EQ(world.meet.meetCode, kCodeCAN);
  EXPECT_EQ(world.meet.meetType, MeetType::Canada);
  EXPECT_EQ(world.meet.entrantCount(), 0);
}

TEST(MeetCode, DerivedFlagsFollowTheTypeLetter) {
  TestWorld world;
  struct Case {
    int code;
    MeetType type;
    int level;
    bool fis;
    bool skateboard;
  };
  const Case cases[] = {{kCodeNOR, MeetType::Fis, 2, true, false},
                        {kCodeSKB, MeetType::Skateboard, 0, false, true},
                        {kCodeEQS, MeetType::Eqs, 0, false, false},
                        {kCodeJUN, MeetType::Ussa, 1, false, false},
                        {kCodeCJO, MeetType::Canada, 1, false, false},
                        {99, MeetType::Ussa, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << (&c - &cases[0]));
    setMeetCode(world.meet, c.code);
    EXPECT_EQ(world.meet.meetType, c.type) << c.code;
    EXPECT_EQ(world.meet.meetLevel, c.level) << c.code;
    EXPECT_EQ(world.meet.isFisMeet, c.fis) << c.code;
    EXPECT_EQ(world.meet.isSkateboard, c.skateboard) << c.code;
  }
  EXPECT_EQ(findMeetCode("AWC"), kCodeAWC);
  // The lookup is case-sensitive, so "awc" is not found.
  EXPECT_EQ(findMeetCode("awc"), -1);
}

TEST(Events, CodesTitlesAndDisciplinesRepeatWithASuffix) {
  TestWorld world;
  EXPECT_EQ(addEvent(world.meet, RuleSet::Moguls), 0);
  EXPECT_EQ(addEvent(world.meet, RuleSet::Aerials), 1);
  EXPECT_EQ(addEvent(world.meet, RuleSet::Moguls), 2);
  const auto& ev = world.meet.events;
  EXPECT_EQ(ev[0].code, "M");
  EXPECT_EQ(ev[1].code, "A");
  // Only repeats get a suffix, starting at 2, so the first Moguls event is "M" and "M1" matches
  // nothing; the code lookup ignores case, so "m2" finds index 2.
  EXPECT_EQ(ev[2].code, "M2");
  EXPECT_EQ(ev[0].title, "Moguls");
  EXPECT_EQ(ev[2].title, "Moguls2");
  // Moguls events default to the Duals discipline (the table of old files).
  EXPECT_EQ(ev[0].userEvent, "D");
  EXPECT_EQ(ev[2].userEvent, "D2");
  EXPECT_EQ(ev[1].userEvent, "A");
  EXPECT_EQ(ev[2].paceTimeMale, 5.0);
  EXPECT_EQ(findEventByCode(world.meet, "m2"), 2);
  EXPECT_EQ(findEventByCode(world.meet, "M1"), -1);
}

TEST(Events, TenthRepeatUsesLettersAndTheSixteenthIsRefused) {
  TestWorld world;
  for (int i = 0; i < 15; ++i) ASSERT_EQ(addEvent(world.meet, RuleSet::Aerials), i);
  // Suffixes run 2 to 9 and then letters, so the tenth Aerials event is "AA" and the fifteenth
  // "AF". A sixteenth returns -1 and leaves the count at 15.
  EXPECT_EQ(world.meet.events[8].code, "A9");
  EXPECT_EQ(world.meet.events[9].code, "AA");
  EXPECT_EQ(world.meet.events[14].code, "AF");
  EXPECT_EQ(addEvent(world.meet, RuleSet::Aerials), -1);
  EXPECT_EQ(world.meet.eventCount, 15);
}

TEST(Events, RunsAllowed) {
  TestWorld world;
  Meet& meet = world.meet;
  struct Case {
    RuleSet ruleSet;
    ElimMode elimMode;
    int qualifier;
    int expected;
  };
  // Duals, Features and Halfpipe allow 9 runs. Moguls allows 2 unless it has a qualifier event,
  // and BigAir and AcroSki allow 2 even with one.
  const Case cases[] = {
      {RuleSet::Duals, ElimMode::GreatestRunWins, -1, 9},
      {RuleSet::Features, ElimMode::GreatestRunWins, -1, 9},
      {RuleSet::Halfpipe, ElimMode::GreatestRunWins, -1, 9},
      {RuleSet::Moguls, ElimMode::LastRunWins, -1, 2},
      {RuleSet::Moguls, ElimMode::LastRunWins, 0, 9},
      {RuleSet::Aerials, ElimMode::LastRunWins, 0, 9},
      {RuleSet::Aerials, ElimMode::BestTwoJumps, -1, 9},
      {RuleSet::Moguls, ElimMode::BestTwoJumps, -1, 2},
      {RuleSet::BigAir, ElimMode::GreatestRunWins, -1, 2},
      {RuleSet::AcroSki, ElimMode::LastRunWins, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << (&c - &cases[0]));
    resetMeet(meet, world.ctx.settings);
    // An Aerials event is added first so that qualifier 0 names a real event; each row resets the
    // meet so the new event is always index 1.
    addEvent(meet, RuleSet::Aerials);
    const int e = addEvent(meet, c.ruleSet);
    meet.events[e].elimMode = c.elimMode;
    meet.events[e].qualifierEvent = c.qualifier;
    EXPECT_EQ(runsAllowed(meet, e), c.expected) << c.ruleSet << "/" << c.elimMode;
  }
}

TEST(ScoreRecords, CreatedOnFirstAccessAndGuardedAtTheGridEdge) {
  TestWorld world;
  Entrant& skier = world.addEntrant("DOE,Jane", 'F');
  EXPECT_EQ(findRunScore(skier, 0, 9), nullptr);
  RunScore& first = runScore(world.ctx, skier, 0, 9);
  EXPECT_EQ(findRunScore(skier, 0, 9), &first);
  // A new record starts with -1 in its judge marks, run value and course, which the scan below
  // treats as untouched.
  EXPECT_EQ(first.judge[0], -1);
  EXPECT_EQ(first.runValue, -1);
  EXPECT_EQ(first.course, -1);
  RunScore* last = &runScore(world.ctx, skier, 14, 9);
  EXPECT_EQ(last, findRunScore(skier, 14, 9));
  EXPECT_TRUE(world.prompter.prompts().empty());

  // Events 0-14 and runs 0-9 are valid. Each pair outside them shows one prompt and still returns
  // a reference, and the write through it must reach no record.
  for (auto [e, r] : {std::pair{15, 0}, std::pair{0, -1}, std::pair{0, 10}, std::pair{-1, 5}}) {
    world.prompter.clear();
    RunScore& stray = runScore(world.ctx, skier, e, r);
    stray.judge[0] = 5;  // must land nowhere
    ASSERT_EQ(world.prompter.prompts().size(), 1u);
    EXPECT_THAT(world.prompter.prompts()[0].text, ::testing::HasSubstr("for Score access"));
  }
  // Every slot is scanned to prove that none of the stray writes landed in a real record.
  for (int e = 0; e < kMaxEvents; ++e) {
    for (int r = 0; r < kRunSlots; ++r) {
      const RunScore* run = findRunScore(skier, e, r);
      EXPECT_TRUE(!run || run->judge[0] == -1);
    }
  }
}

TEST(ScoreRecords, MarkScoredRaisesTheMarksBySex) {
  TestWorld world;
  addEvent(world.meet, RuleSet::Moguls);
  Entrant& man = world.addEntrant("A,B", 'M');
  Entrant& other = world.addEntrant("C,D", '?');
  markScored(world.meet, man, 0, 1);
  // Marks only rise: scoring run 1 and then run 0 leaves lastRun and lastRunScored at 1.
  markScored(world.meet, man, 0, 0);
  EXPECT_EQ(man.lastRun[0], 1);
  EXPECT_EQ(world.meet.events[0].lastRunScored, 1);
  EXPECT_TRUE(world.meet.events[0].scoredMale);
  EXPECT_FALSE(world.meet.events[0].scoredFemale);
  // An entrant of sex '?' sets the female mark.
  markScored(world.meet, other, 0, 0);
  EXPECT_TRUE(world.meet.events[0].scoredFemale);
  EXPECT_TRUE(world.meet.events[0].scored);
}

TEST(Entrants, TheFiveHundredAndFirstIsRefused) {
  TestWorld world;
  // Up to kMaxEntrants entrants are added without a prompt; the next one is refused with one
  // message and the count stays put.
  for (int i = 0; i < kMaxEntrants; ++i) ASSERT_EQ(newEntrant(world.ctx, world.meet), i);
  EXPECT_TRUE(world.prompter.prompts().empty());
  EXPECT_EQ(newEntrant(world.ctx, world.meet), -1);
  EXPECT_EQ(world.prompter.texts(),
            std::vector<std::string>{"Maximum of 500 entrants reached. Aborting!"});
  EXPECT_EQ(world.meet.entrantCount(), kMaxEntrants);
}

TEST(Entrants, FindByBibHonoursTheSexRegime) {
  TestWorld world;
  world.addEntrant("MAN,A", 'M', 12);
  world.addEntrant("WOMAN,B", 'F', 12);
  world.meet.bibsBySex = true;
  EXPECT_EQ(findEntrantByBib(world.meet, 12, 'M'), 0);
  EXPECT_EQ(findEntrantByBib(world.meet, 12, 'F'), 1);
  // The fourth argument excludes an index; with the only male holder excluded, nothing is found.
  EXPECT_EQ(findEntrantByBib(world.meet, 12, 'M', 0), -1);
  world.meet.bibsBySex = false;
  // Without bibsBySex the first holder of the bib is found whatever the sex asked for.
  EXPECT_EQ(findEntrantByBib(world.meet, 12, 'F'), 0);
  EXPECT_EQ(findEntrantByBib(world.meet, 12, 'F', 0), 1);
  EXPECT_EQ(findEntrantByBib(world.meet, 12, 'F', -1, 1), 1);
  // Bib 0 is never found.
  EXPECT_EQ(findEntrantByBib(world.meet, 0, 'M'), -1);
}

TEST(Entrants, BibsByEventAndTheZeroBibWarning) {
  TestWorld world;
  addEvent(world.meet, RuleSet::Moguls);
  addEvent(world.meet, RuleSet::Aerials);
  Entrant& skier = world.addEntrant("A,B", 'M', 5);
  skier.eventBib = {};
  skier.eventBib[1] = 77;
  // loadEventBibs copies eventBib[e] into bib only while bibsByEvent is set.
  loadEventBibs(world.meet, 1);  // regime off: nothing moves
  EXPECT_EQ(skier.bib, 5);
  world.meet.bibsByEvent = true;
  // selectEvent loads that event's bibs and records the event and its rule set in the selection.
  selectEvent(world.meet, 1);
  EXPECT_EQ(skier.bib, 77);
  EXPECT_EQ(world.meet.selection.event, 1);
  EXPECT_EQ(world.meet.selection.ruleSet, RuleSet::Aerials);
  skier.bib = 12;
  storeEventBibs(world.meet, 0);
  EXPECT_EQ(skier.eventBib[0], 12);

  // Clearing a real bib shows one Information prompt; clearing it again, with no bib left to take
  // away, shows none.
  setBib(world.ctx, skier, 0);
  ASSERT_EQ(world.prompter.prompts().size(), 1u);
  EXPECT_EQ(world.prompter.prompts()[0].icon, Icon::Information);
  setBib(world.ctx, skier, 0);  // no bib taken away: no warning
  EXPECT_EQ(world.prompter.prompts().size(), 1u);
}

TEST(Entrants, CopiesOwnTheirScoreRecords) {
  TestWorld world;
  Entrant& skier = world.addEntrant("A,B", 'M', 5);
  runScore(world.ctx, skier, 3, 1).judge[2] = 4.5;
  // Copying an entrant duplicates its score records: distinct addresses, equal values, and later
  // writes to the original do not reach the copy.
  Entrant copy = skier;
  ASSERT_NE(findRunScore(copy, 3, 1), nullptr);
  EXPECT_NE(findRunScore(copy, 3, 1), findRunScore(skier, 3, 1));
  EXPECT_EQ(findRunScore(copy, 3, 1)->judge[2], 4.5);
  EXPECT_EQ(findRunScore(copy, 3, 0), nullptr);
  runScore(world.ctx, skier, 3, 1).judge[2] = 1.0;
  EXPECT_EQ(findRunScore(copy, 3, 1)->judge[2], 4.5);
}

TEST(JumpNames, LookupAppendsAndKnowsTheStatusNames) {
  TestWorld world;
  // New names are appended from index 1 and found again at the same index; "-dns" and "-rns" map
  // to -1 and -2, and index 0 reads as empty.
  EXPECT_EQ(JumpNameIndex(world.meet, "bLF"), 1);
  EXPECT_EQ(JumpNameIndex(world.meet, "bFF"), 2);
  EXPECT_EQ(JumpNameIndex(world.meet, "bLF"), 1);
  EXPECT_EQ(JumpNameIndex(world.meet, "-dns"), -1);
  EXPECT_EQ(JumpNameIndex(world.meet, "-rns"), -2);
  EXPECT_EQ(jumpNameAt(world.meet, 2), "bFF");
  EXPECT_EQ(jumpNameAt(world.meet, 0), "");
  for (int i = 3; i < JumpNameTable::kCapacity; ++i) {
    ASSERT_EQ(JumpNameIndex(world.meet, "x" + std::to_string(i)), i);
  }
  // Once kCapacity is reached a new name gets -1, while names already stored are still found.
  EXPECT_EQ(JumpNameIndex(world.meet, "new"), -1);
  EXPECT_EQ(JumpNameIndex(world.meet, "bFF"), 2);
}

}  // namespace
}  // namespace velmora
