/*
 * Tests merging a second meet file into an open meet. It covers how the next free bib is chosen,
 * which labels the incoming event sections give, and which merge choices each incoming event code
 * is offered. It also covers how applying those choices fills a MergeMap, and full reads with
 * LoadOptions.merging set. During such a read, options.mapIncomingEvents gets the open meet and a
 * map whose incomingCodes list the file's event codes. It must set receiving, one slot per code,
 * to an event index or -1. Entrants found in both meets end as one record, and warnings are
 * checked through the test world's prompter.
 */
#include "document/meet_merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/meet.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::fixturePath;
using velmora::testing::readFileBytes;
using velmora::testing::TestWorld;
using Texts = std::vector<std::string>;

// Keeps only the menu texts, so a test compares exactly what a user would be offered, in order.
std::vector<std::string> textsOf(const std::vector<MergeChoice>& choices) {
  std::vector<std::string> texts;
  for (const MergeChoice& choice : choices) texts.push_back(choice.text);
  return texts;
}

// First offer of the wanted kind; when none matches, a default-constructed choice is passed on to
// applyMergeChoices as it is.
MergeChoice choose(const std::vector<MergeChoice>& offers, MergeChoice::Kind kind) {
  for (const MergeChoice& offer : offers) {
    if (offer.kind == kind) return offer;
  }
  return {};
}

// The largest bib is raised to the next hundred above it and tripled. For example, 157 gives 200,
// so 600, and 499 gives 500, so 1500. In the first row entrant A's bib 7 is the largest, and 7
// still gives 100, so 300.
TEST(MeetMerge, NextBibStartsAfterThreeTimesTheLargestHundred) {
  struct Row {
    int largest;
    int next;
  };
  for (const Row row : {Row{0, 300}, Row{99, 300}, Row{100, 600}, Row{157, 600}, Row{499, 1500}}) {
    SCOPED_TRACE(row.largest);
    TestWorld world;
    world.addEntrant("A", 'F', 7);
    world.addEntrant("B", 'M', row.largest);
    EXPECT_EQ(mergeNextBib(world.meet), row.next);
  }
}

// Only sections met before [entrant] are event sections, so [EventS] below yields no label at all.
TEST(MeetMerge, IncomingEventLabels) {
  // The fixture's three event sections, labelled in file order.
  EXPECT_EQ(incomingEventLabels(readFileBytes(fixturePath("merge_other.vlm"))),
            (Texts{"Moguls Qualifier", "Aerials Day 2", "Ballet"}));
  // A UserEvent after the title wins; a section without either keeps its
  // code; event keys outside event sections do not count.
  EXPECT_EQ(
      incomingEventLabels("[param]\nEventTitle=No\n[EventM]\nEventTitle=Moguls\nUserEvent=DM\n"
                          "[EventA2]\n[entrant]\n[EventS]\nUserEvent=K\n"),
      (Texts{"DM", "A2"}));
}

// An incoming event can go only into an event of its own rule set that has a
// title, or become a new event.
TEST(MeetMerge, ChoicesOfARow) {
  // Events 0 and 2 share the Moguls rule set, with event 1 Aerials in between, so the offers show
  // both the rule-set filter and the title filter.
  TestWorld world;
  Meet& meet = world.meet;
  addEvent(meet, RuleSet::Moguls);
  addEvent(meet, RuleSet::Aerials);
  addEvent(meet, RuleSet::Moguls);
  meet.events[0].title = "Moguls Open";
  // The second Moguls event loses its title, so it is left out of the offers although its rule set
  // matches.
  meet.events[2].title = "";
  EXPECT_EQ(textsOf(mergeChoices(world.ctx, meet, "M2")),
            (Texts{"Don't read in this event", "Merge into 'Moguls Open'", "Create a new event"}));
  // No event of this code's rule set exists here, so only skipping or creating remain.
  EXPECT_EQ(textsOf(mergeChoices(world.ctx, meet, "S")),
            (Texts{"Don't read in this event", "Create a new event"}));
  // A code the merge cannot place in any rule set leaves only the skip offer.
  EXPECT_EQ(textsOf(mergeChoices(world.ctx, meet, "?")), (Texts{"Don't read in this event"}));
}

TEST(MeetMerge, ChoicesFillTheMap) {
  TestWorld world;
  Meet& meet = world.meet;
  addEvent(meet, RuleSet::Moguls);
  addEvent(meet, RuleSet::Aerials);
  MergeMap map;
  map.incomingCodes = {"M", "A", "S", "M2"};
  // A hand-made choice naming the Aerials event, index 1. Applied to the Moguls code M2 it is
  // refused without a prompt, and the slot keeps -1.
  const MergeChoice intoAerials{MergeChoice::Kind::MergeInto, 1, ""};
  applyMergeChoices(world.ctx, meet, map,
                    {choose(mergeChoices(world.ctx, meet, "M"), MergeChoice::Kind::MergeInto),
                     choose(mergeChoices(world.ctx, meet, "A"), MergeChoice::Kind::DontRead),
                     choose(mergeChoices(world.ctx, meet, "S"), MergeChoice::Kind::CreateNew),
                     intoAerials});  // not offered to a Moguls event
  // receiving runs parallel to incomingCodes. M lands in event 0, the skipped A gets -1, and S
  // becomes a new event at the next free index, 2, whose rule set follows from the code S.
  EXPECT_EQ(map.receiving[0], 0);
  EXPECT_EQ(map.receiving[1], -1);
  EXPECT_EQ(map.receiving[2], 2);
  EXPECT_EQ(map.receiving[3], -1);
  EXPECT_EQ(meet.eventCount, 3);
  EXPECT_EQ(meet.events[2].ruleSet, RuleSet::AcroSki);
  EXPECT_TRUE(world.prompter.prompts().empty());
}

// With the meet already at kMaxEvents, every CreateNew is refused. Each refusal leaves -1 and
// prompts once, naming its code, and eventCount does not grow.
TEST(MeetMerge, NoNewEventBeyondFifteen) {
  TestWorld world;
  Meet& meet = world.meet;
  for (int e = 0; e < kMaxEvents; ++e) addEvent(meet, RuleSet::Moguls);
  MergeMap map;
  map.incomingCodes = {"S", "M"};
  const MergeChoice create{MergeChoice::Kind::CreateNew, -1, ""};
  applyMergeChoices(world.ctx, meet, map, {create, create});
  EXPECT_EQ(map.receiving[0], -1);
  EXPECT_EQ(map.receiving[1], -1);
  EXPECT_EQ(meet.eventCount, kMaxEvents);
  EXPECT_EQ(world.prompter.texts(), (Texts{"No more than 15 events per meet for S",
                                           "No more than 15 events per meet for M"}));
}

// The other meet's Moguls go into this meet's Moguls, its Aerials are left
// out, its Ballet becomes a new event.
TEST(MeetMerge, TwoMeetsBecomeOne) {
  TestWorld world;
  Meet& meet = world.meet;
  ASSERT_TRUE(readMeet(world.ctx, readFileBytes(fixturePath("merge_home.vlm")), meet).complete());
  // The home meet's largest bib is Rick's 99, which gives 100 and so 300. Newcomers below
  // therefore get 301 and 302.
  meet.nextBib = mergeNextBib(meet);
  EXPECT_EQ(meet.nextBib, 300);

  LoadOptions options;
  options.merging = true;
  options.takeParameters = false;  // "Meet Options" not ticked
  std::vector<std::string> incoming;
  // Runs inside the read, before the other meet's entrants are taken in. It records the codes it
  // was given and answers as a user would: merge M, skip A, create a new event for S.
  options.mapIncomingEvents = [&](Meet& open, MergeMap& map) {
    incoming = map.incomingCodes;
    applyMergeChoices(world.ctx, open, map,
                      {choose(mergeChoices(world.ctx, open, "M"), MergeChoice::Kind::MergeInto),
                       choose(mergeChoices(world.ctx, open, "A"), MergeChoice::Kind::DontRead),
                       choose(mergeChoices(world.ctx, open, "S"), MergeChoice::Kind::CreateNew)});
    return true;
  };
  const ReadResult read =
      readMeet(world.ctx, readFileBytes(fixturePath("merge_other.vlm")), meet, options);
  EXPECT_TRUE(read.complete());
  EXPECT_EQ(incoming, (Texts{"M", "A", "S"}));
  EXPECT_TRUE(world.prompter.prompts().empty());

  // The home meet's two events plus the one created for S. The merged event takes the incoming
  // title and judge count, while the home Aerials keeps its own title.
  ASSERT_EQ(meet.eventCount, 3);
  EXPECT_EQ(meet.title, "Home Meet");  // meet options were not taken
  EXPECT_EQ(meet.events[0].title, "Moguls Qualifier");
  EXPECT_EQ(meet.events[0].judgeCount, 5);
  EXPECT_EQ(meet.events[1].title, "Aerials Open");
  EXPECT_EQ(meet.events[2].ruleSet, RuleSet::AcroSki);
  EXPECT_EQ(meet.events[2].title, "Ballet");

  ASSERT_EQ(meet.entrantCount(), 4);
  // In both meets: one record, registrations of both, amounts added.
  const Entrant& jane = meet.entrant(0);
  EXPECT_EQ(jane.name, "DOE,Jane");
  EXPECT_EQ(jane.location, "Sutton");
  EXPECT_EQ(jane.bib, 7);
  EXPECT_EQ(jane.totalCost, 65);
  EXPECT_EQ(jane.totalPaid, 30);
  EXPECT_TRUE(jane.entered[0]);
  EXPECT_FALSE(jane.entered[1]);  // the other meet's Aerials stay behind
  EXPECT_TRUE(jane.entered[2]);
  // The skipped Aerials event brings no run into her record.
  EXPECT_EQ(findRunScore(jane, 1, 0), nullptr);

  EXPECT_EQ(meet.entrant(1).name, "ROE,Rick");
  EXPECT_EQ(meet.entrant(1).bib, 99);
  // Newcomers whose bibs are taken are numbered from 301 on, in file order.
  const Entrant& ned = meet.entrant(2);
  EXPECT_EQ(ned.name, "NEW,Ned");
  EXPECT_EQ(ned.bib, 301);
  EXPECT_TRUE(ned.entered[0]);
  EXPECT_TRUE(ned.entered[2]);
  // Ned's first run in the merged Moguls event comes across with its time.
  const RunScore* run = findRunScore(ned, 0, 0);
  ASSERT_NE(run, nullptr);
  EXPECT_DOUBLE_EQ(run->runTime(), 23.45);
  // Olga ends with no event entered and no Aerials run, yet she is still taken in and numbered
  // next, 302.
  const Entrant& olga = meet.entrant(3);
  EXPECT_EQ(olga.bib, 302);
  EXPECT_EQ(olga.entered, (std::array<bool, kMaxEvents>{}));
  EXPECT_EQ(findRunScore(olga, 1, 0), nullptr);
}

// An update takes only what the merged line holds.
TEST(MeetMerge, AnUpdateKeepsWhatTheLineLacks) {
  TestWorld world;
  Meet& meet = world.meet;
  readMeet(world.ctx,
           "[param]\nVersion=202102\n[entrant]\nName=DOE,Jane Stowe~CAN F_/2005 1234567/12.345 7\n",
           meet);
  LoadOptions options;
  options.merging = true;
  // The second line repeats the name and the 1234567 field. It gives ? where the first had
  // location/nation and sex/year, and 0 as the bib. Those placeholders, and the missing /12.345,
  // leave the first read's values in place.
  readMeet(world.ctx, "[param]\nVersion=202102\n[entrant]\nName=DOE,Jane ? ? 1234567 0\n", meet,
           options);
  ASSERT_EQ(meet.entrantCount(), 1);
  const Entrant& jane = meet.entrant(0);
  EXPECT_EQ(jane.sex, 'F');
  EXPECT_EQ(jane.birthYear, 2005);
  EXPECT_EQ(jane.location, "Stowe");
  EXPECT_EQ(jane.nation, "CAN");
  EXPECT_EQ(jane.fisCode, "12.345");
  EXPECT_EQ(jane.bib, 7);
}

TEST(MeetMerge, EventBibsTakenAreRenumbered) {
  TestWorld world;
  Meet& meet = world.meet;
  readMeet(world.ctx,
           "[param]\nVersion=202102\nBibEvent=1\n[EventM]\n[entrant]\n"
           "Name=DOE,Jane Stowe F_ ? 0 M1\nBibEv/M=7\n",
           meet);
  meet.nextBib = mergeNextBib(meet);
  LoadOptions options;
  options.merging = true;
  // Maps the file's only event straight into event 0, without going through mergeChoices.
  options.mapIncomingEvents = [](Meet&, MergeMap& map) {
    map.receiving[0] = 0;
    return true;
  };
  // Ned's event bib 7 clashes with Jane's and is renumbered to 301, after the merge bib 300.
  // Olga's 8 is free and kept.
  readMeet(world.ctx,
           "[param]\nVersion=202102\nEventName=M~\nBibEvent=1\n[EventM]\n[entrant]\n"
           "Name=NEW,Ned Orford M_ ? 0 M1\nBibEv/M=7\nName=OTHER,Olga Orford F_ ? 0 M1\n"
           "BibEv/M=8\n",
           meet, options);
  ASSERT_EQ(meet.entrantCount(), 3);
  EXPECT_EQ(meet.entrant(0).eventBib[0], 7);
  EXPECT_EQ(meet.entrant(1).eventBib[0], 301);
  EXPECT_EQ(meet.entrant(2).eventBib[0], 8);
}

TEST(MeetMerge, BibsByEventThatDifferAreSaid) {
  struct Row {
    const char* name;
    bool openByEvent;
    const char* fileKey;
    Texts texts;
  };
  // The warning's wording depends on which side alone numbers bibs by event. When both or neither
  // do, nothing is said.
  const Row rows[] = {
      {"open meet by event",
       true,
       "",
       {"Merged bibs will be lost! Go into merge file, set option for diff bibs by event, then "
        "re-merge!"}},
      {"file by event",
       false,
       "BibEvent=1\n",
       {"Merged bibs will be lost! Set option for diff bibs by event, then re-merge!"}},
      {"both by event", true, "BibEvent=1\n", {}},
      {"neither", false, "", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestWorld world;
    world.meet.bibsByEvent = row.openByEvent;
    LoadOptions options;
    options.merging = true;
    readMeet(world.ctx, std::string("[param]\nVersion=202102\n") + row.fileKey + "[entrant]\n",
             world.meet, options);
    EXPECT_EQ(world.prompter.texts(), row.texts);
    // The merge never changes the open meet's setting, whatever the file holds.
    EXPECT_EQ(world.meet.bibsByEvent, row.openByEvent);
  }
}

}  // namespace
}  // namespace velmora
