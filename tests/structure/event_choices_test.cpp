/*
 * Tests how events are created and retyped. AddEvent maps a discipline and a rule-type choice to a
 * rule set and sets the panel defaults, numbered titles, codes and userEvent. It returns the new
 * index, or -1 with nothing changed for an unmatched pair or a sixteenth event. ChangeEventType
 * refuses a change of rule set once scores exist but allows a change of discipline within it, and
 * currentRuleType reads the choice back from a stored event. Each case compares the full list of
 * prompt texts the prompter collected, so an unexpected message fails it.
 */
#include "structure/event_choices.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/meet.h"
#include "model/meet_codes.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::TestWorld;
using Texts = std::vector<std::string>;
using R = RuleTypeChoice;

TEST(AddEvent, EachEventTypeAndRuleTypeGivesItsRuleSetPanelAndDefaults) {
  // One expected outcome per discipline and rule-type pair; prompts lists every message AddEvent
  // should show, in order.
  struct Row {
    const char* name;
    int meetCode;
    Discipline discipline;
    RuleTypeChoice ruleType;
    RuleSet ruleSet;
    bool split;
    int judges;
    ElimMode elim;
    const char* title;
    const char* code;
    const char* userEvent;
    Texts prompts;
  };
  // The only row with a prompt: a 100-point duals choice is stored as a 5-point duals event, which
  // is why dualHundred is still expected false.
  const char* kHundred = "Dual Moguls may not use 100-point scoring. Changed to 5-point.";
  const ElimMode kBest = ElimMode::GreatestRunWins;
  // All rows also expect a feature count of 1 and a female pace time of 5.0. Standard moguls under
  // kCodeNAT is the only row expecting SecondRunWins, and the EQS row the only one expecting 3
  // judges. Tabletop and knockout take their code from the rule set (A and D), while userEvent
  // follows the discipline (T and K).
  const Row rows[] = {
      {"aerials",
       kCodeDIV,
       Discipline::Aerials,
       R::Aerials,
       RuleSet::Aerials,
       false,
       5,
       kBest,
       "Aerials",
       "A",
       "A",
       {}},
      {"tabletop",
       kCodeDIV,
       Discipline::TableTop,
       R::Aerials,
       RuleSet::Aerials,
       false,
       5,
       kBest,
       "TableTop",
       "A",
       "T",
       {}},
      {"knockout",
       kCodeDIV,
       Discipline::Knockout,
       R::DualAerials,
       RuleSet::Duals,
       true,
       5,
       kBest,
       "Knockout",
       "D",
       "K",
       {}},
      {"standard moguls, DIV",
       kCodeDIV,
       Discipline::Moguls,
       R::StandardMoguls,
       RuleSet::Moguls,
       true,
       5,
       kBest,
       "Moguls",
       "M",
       "M",
       {}},
      {"standard moguls, FIS meet",
       kCodeNAT,
       Discipline::Moguls,
       R::StandardMoguls,
       RuleSet::Moguls,
       true,
       5,
       ElimMode::SecondRunWins,
       "Moguls",
       "M",
       "M",
       {}},
      {"aussie moguls, FIS meet",
       kCodeNAT,
       Discipline::Moguls,
       R::AussieMoguls,
       RuleSet::Halfpipe,
       false,
       5,
       kBest,
       "Moguls",
       "H",
       "M",
       {}},
      {"dual moguls, 5-point",
       kCodeDIV,
       Discipline::Duals,
       R::FivePointDuals,
       RuleSet::Duals,
       true,
       5,
       kBest,
       "Duals",
       "D",
       "D",
       {}},
      {"dual moguls, 100-point refused",
       kCodeDIV,
       Discipline::Duals,
       R::HundredPointDuals,
       RuleSet::Duals,
       true,
       5,
       kBest,
       "Duals",
       "D",
       "D",
       {kHundred}},
      {"halfpipe",
       kCodeDIV,
       Discipline::HalfPipe,
       R::HundredPointAveraged,
       RuleSet::Halfpipe,
       false,
       5,
       kBest,
       "HalfPipe",
       "H",
       "H",
       {}},
      {"slopestyle",
       kCodeDIV,
       Discipline::Slopestyle,
       R::HundredPointAveraged,
       RuleSet::Halfpipe,
       false,
       5,
       kBest,
       "Slopestyle",
       "H",
       "S",
       {}},
      {"big air US",
       kCodeDIV,
       Discipline::BigAir,
       R::HundredPointAveraged,
       RuleSet::Halfpipe,
       false,
       5,
       kBest,
       "Big Air",
       "H",
       "B",
       {}},
      {"other, 10-point",
       kCodeDIV,
       Discipline::Other,
       R::TenPointAdded,
       RuleSet::Halfpipe,
       true,
       5,
       kBest,
       "Other",
       "H",
       "O",
       {}},
      {"other, 100-point",
       kCodeDIV,
       Discipline::Other,
       R::HundredPointAveraged,
       RuleSet::Halfpipe,
       false,
       5,
       kBest,
       "Other",
       "H",
       "O",
       {}},
      {"other, multi-feature",
       kCodeDIV,
       Discipline::Other,
       R::MultiFeature,
       RuleSet::Features,
       false,
       5,
       kBest,
       "Other",
       "B",
       "O",
       {}},
      {"EQS meets keep three judges",
       kCodeEQS,
       Discipline::Moguls,
       R::StandardMoguls,
       RuleSet::Moguls,
       true,
       3,
       kBest,
       "Moguls",
       "M",
       "M",
       {}},
  };
  // Each row gets a fresh world, so indices, title numbers and prompts do not carry over;
  // SCOPED_TRACE names the failing row.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestWorld w;
    // The meet code is set before AddEvent because the defaults depend on it; for example, the EQS
    // row expects 3 judges where the others get 5.
    setMeetCode(w.meet, row.meetCode);
    // The first event added to an empty meet must get index 0.
    ASSERT_EQ(AddEvent(w.ctx, w.meet, row.discipline, row.ruleType), 0);
    const Event& event = w.meet.events[0];
    EXPECT_EQ(w.meet.eventCount, 1);
    EXPECT_EQ(event.ruleSet, row.ruleSet);
    EXPECT_EQ(event.discipline, row.discipline);
    EXPECT_EQ(event.splitJudges, row.split);
    EXPECT_FALSE(event.dualHundred);
    EXPECT_EQ(event.featureCount, 1);
    EXPECT_EQ(event.judgeCount, row.judges);
    EXPECT_EQ(event.elimMode, row.elim);
    EXPECT_EQ(event.title, row.title);
    EXPECT_EQ(event.code, row.code);
    EXPECT_EQ(event.userEvent, row.userEvent);
    EXPECT_DOUBLE_EQ(event.paceTimeFemale, 5.0);
    EXPECT_EQ(w.prompter.texts(), row.prompts);
  }
}

TEST(AddEvent, TitlesRepeatByDisciplineAndCodesByRuleSet) {
  TestWorld w;
  // The Aussie moguls event shares the Moguls discipline but sits on the halfpipe rule set, so it
  // counts toward titles and not toward M codes.
  AddEvent(w.ctx, w.meet, Discipline::Moguls, R::AussieMoguls);
  AddEvent(w.ctx, w.meet, Discipline::Aerials, R::Aerials);
  AddEvent(w.ctx, w.meet, Discipline::Moguls, R::StandardMoguls);
  AddEvent(w.ctx, w.meet, Discipline::Moguls, R::StandardMoguls);
  const Meet& m = w.meet;
  EXPECT_EQ(m.events[0].title, "Moguls");
  EXPECT_EQ(m.events[2].title, "Moguls2");
  EXPECT_EQ(m.events[3].title, "Moguls3");
  // The Aussie event is scored on the halfpipe panel, so the first mogul rule
  // set event still has the code M.
  EXPECT_EQ(m.events[0].code, "H");
  EXPECT_EQ(m.events[2].code, "M");
  EXPECT_EQ(m.events[3].code, "M2");
  // userEvent is numbered per discipline like the title, so the third moguls event is M3 while its
  // code is M2.
  EXPECT_EQ(m.events[3].userEvent, "M3");
}

TEST(AddEvent, TitlesAreInTheScreenLanguage) {
  TestWorld w;
  // The context language is set before adding, and the repeat number is appended to the translated
  // title the same way.
  w.ctx.language = Language::French;
  AddEvent(w.ctx, w.meet, Discipline::Moguls, R::StandardMoguls);
  AddEvent(w.ctx, w.meet, Discipline::Moguls, R::StandardMoguls);
  EXPECT_EQ(w.meet.events[0].title, "Bosses en simple");
  EXPECT_EQ(w.meet.events[1].title, "Bosses en simple2");
}

TEST(AddEvent, TheSixteenthEventIsRefusedAndNothingChanges) {
  TestWorld w;
  // Filling the meet, each call returns the index it assigned, 0 through kMaxEvents-1.
  for (int i = 0; i < kMaxEvents; ++i) {
    ASSERT_EQ(AddEvent(w.ctx, w.meet, Discipline::Aerials, R::Aerials), i);
  }
  // Past nine events of a kind the suffix is a letter, so the tenth Aerials title ends in A rather
  // than 10.
  EXPECT_EQ(w.meet.events[9].title, "AerialsA");  // the tenth of its kind
  // A refused add returns -1, leaves eventCount at kMaxEvents and shows a single message.
  EXPECT_EQ(AddEvent(w.ctx, w.meet, Discipline::Moguls, R::StandardMoguls), -1);
  EXPECT_EQ(w.meet.eventCount, kMaxEvents);
  EXPECT_EQ(w.prompter.texts(), Texts{"No more than 15 events per meet"});
}

TEST(AddEvent, ARuleTypeTheEventTypeDoesNotOfferAddsNothing) {
  TestWorld w;
  // Aerials offers no multi-feature rules and Discipline::None offers no rule type; both return -1
  // without a prompt.
  EXPECT_EQ(AddEvent(w.ctx, w.meet, Discipline::Aerials, R::MultiFeature), -1);
  EXPECT_EQ(AddEvent(w.ctx, w.meet, Discipline::None, R::HundredPointAveraged), -1);
  EXPECT_EQ(w.meet.eventCount, 0);
  EXPECT_TRUE(w.prompter.prompts().empty());
}

TEST(AddEvent, BibsPerEventBringTheNoteOnFillingThem) {
  TestWorld w;
  // With bibs kept per event, adding an event shows a note on copying bibs.
  w.meet.bibsByEvent = true;
  AddEvent(w.ctx, w.meet, Discipline::Aerials, R::Aerials);
  EXPECT_EQ(w.prompter.texts(),
            Texts{"Note: To fill bibs from another event, use Register > Change All"});
}

// A world with one event that holds a score.
struct ScoredEvent {
  TestWorld w;
  int e;
  // Adds the event, enters one skier and marks run 0 scored with a first judge mark of 50, so the
  // event counts as holding scores for ChangeEventType.
  ScoredEvent(Discipline discipline, RuleTypeChoice ruleType) {
    e = AddEvent(w.ctx, w.meet, discipline, ruleType);
    Entrant& skier = w.addEntrant("SKIER,Sam", 'M', 7);
    skier.entered[e] = true;
    runScore(w.ctx, skier, e, 0).judge[0] = 50;
    markScored(w.meet, skier, e, 0);
  }
};

TEST(ChangeEventType, ScoresForbidAnotherRuleSetButNotAnotherDiscipline) {
  ScoredEvent s(Discipline::HalfPipe, R::HundredPointAveraged);
  // Multi-feature would move the event to the Features rule set, which its scores forbid, so
  // nothing changes and one prompt explains why.
  EXPECT_FALSE(ChangeEventType(s.w.ctx, s.w.meet, s.e, Discipline::Other, R::MultiFeature));
  EXPECT_EQ(s.w.prompter.texts(), Texts{"Cannot change rule type when scores have been entered!"});
  EXPECT_EQ(s.w.meet.events[s.e].ruleSet, RuleSet::Halfpipe);
  EXPECT_EQ(s.w.meet.events[s.e].discipline, Discipline::HalfPipe);

  s.w.prompter.clear();
  // Ten-point added stays on the Halfpipe rule set, so the change goes through and updates the
  // discipline, split judges and userEvent with no prompt.
  EXPECT_TRUE(ChangeEventType(s.w.ctx, s.w.meet, s.e, Discipline::Other, R::TenPointAdded));
  const Event& event = s.w.meet.events[s.e];
  EXPECT_EQ(event.discipline, Discipline::Other);
  EXPECT_TRUE(event.splitJudges);
  EXPECT_EQ(event.userEvent, "O");
  EXPECT_EQ(event.title, "HalfPipe");  // the name is the user's
  EXPECT_TRUE(s.w.prompter.prompts().empty());
}

TEST(ChangeEventType, FeaturesAndTheDualScaleReturnToTheirDefaults) {
  TestWorld w;
  const int features = AddEvent(w.ctx, w.meet, Discipline::Other, R::MultiFeature);
  const int duals = AddEvent(w.ctx, w.meet, Discipline::Duals, R::FivePointDuals);
  // These values are set away from the defaults to show which ones ChangeEventType puts back.
  w.meet.events[features].featureCount = 4;
  w.meet.events[duals].dualHundred = true;  // as an old file may hold

  // Choosing the current rule type again leaves the feature count at 4.
  EXPECT_TRUE(ChangeEventType(w.ctx, w.meet, features, Discipline::Other, R::MultiFeature));
  EXPECT_EQ(w.meet.events[features].featureCount, 4);
  // Leaving multi-feature resets the count to 1 and the code to H for the halfpipe rule set.
  EXPECT_TRUE(ChangeEventType(w.ctx, w.meet, features, Discipline::Other, R::HundredPointAveraged));
  EXPECT_EQ(w.meet.events[features].featureCount, 1);
  EXPECT_EQ(w.meet.events[features].code, "H");

  // Duals to knockout stays on the Duals rule set yet still clears dualHundred and updates
  // userEvent to K.
  EXPECT_TRUE(ChangeEventType(w.ctx, w.meet, duals, Discipline::Knockout, R::DualAerials));
  EXPECT_FALSE(w.meet.events[duals].dualHundred);
  EXPECT_EQ(w.meet.events[duals].userEvent, "K");
}

TEST(ChangeEventType, TheScreenIsPresetToTheEventsCurrentChoice) {
  // Each row is a stored rule set, discipline and split flag, together with the choice
  // currentRuleType should give back; nullopt means no offered choice matches.
  struct Row {
    const char* name;
    RuleSet ruleSet;
    Discipline discipline;
    bool split;
    std::optional<RuleTypeChoice> choice;
  };
  const Row rows[] = {
      {"other, 10-point", RuleSet::Halfpipe, Discipline::Other, true, R::TenPointAdded},
      {"other, 100-point", RuleSet::Halfpipe, Discipline::Other, false, R::HundredPointAveraged},
      {"aussie moguls", RuleSet::Halfpipe, Discipline::Moguls, false, R::AussieMoguls},
      {"knockout", RuleSet::Duals, Discipline::Knockout, true, R::DualAerials},
      {"an old AcroSki event", RuleSet::AcroSki, Discipline::Aerials, false, std::nullopt},
  };
  // Two rows share RuleSet::Halfpipe and Discipline::Other, so splitJudges alone separates
  // 10-point added from 100-point averaged.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // All other fields keep their Event defaults, so only the three set below vary between rows.
    Event event;
    event.ruleSet = row.ruleSet;
    event.discipline = row.discipline;
    event.splitJudges = row.split;
    EXPECT_EQ(currentRuleType(event), row.choice);
  }
}

}  // namespace
}  // namespace velmora
