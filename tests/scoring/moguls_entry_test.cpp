/*
 * Checks the typed-entry helpers for mogul jumps and pace. ParseJumpMarks reads an air judge's two
 * marks from text and reports problems through the test world's prompter. FormatJumpMarks writes
 * the marks back for the meet type, and CheckJumps cross-checks the air judges' records against
 * the typed jump codes. PaceFromPacesetters averages the times of the best-judged skiers into an
 * event's pace. Each case builds a fresh TestWorld so prompts from one case never show up in the
 * next, and the pacesetter fixture scores every run with RecomputeAll before a pace is asked for.
 */
#include "scoring/moguls_entry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/meet_codes.h"
#include "scoring/run_score.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::TestWorld;

TEST(JumpMarks, ParsedFromTheAirJudgesText) {
  struct Case {
    const char* text;
    int mark1;
    int mark2;
    // 1 means the marks were read, 0 means nothing was entered (both "" and "0"), and -1 means the
    // text was refused with a prompt and both marks are left at 0.
    int state;
    const char* message;  // nullptr: none
  };
  // Either '/' or '-' separates the marks, and spaces around them are ignored. A single number
  // leaves mark 2 at 0. A number too big for an int is reported as out of range rather than as a
  // format error, and a trailing piece that is no number is quoted in the message, here 5x.
  const Case cases[] = {
      {"14/23", 14, 23, 1, nullptr},
      {" 75 - 80 ", 75, 80, 1, nullptr},
      {"100/0", 100, 0, 1, nullptr},
      {"75", 75, 0, 1, nullptr},
      {"", 0, 0, 0, nullptr},
      {"0", 0, 0, 0, nullptr},
      {"101/5", 0, 0, -1, "Scores outside range of 0 to 100"},
      {"5/9999999999999", 0, 0, -1, "Scores outside range of 0 to 100"},
      {"14/23/5x", 0, 0, -1, "Error in format: 5x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The prompter collects every message shown, so a world shared across cases would make each
    // expectation see the earlier cases' prompts.
    TestWorld world;
    const JumpMarks marks = ParseJumpMarks(world.ctx, c.text);
    EXPECT_EQ(marks.mark1, c.mark1) << c.text;
    EXPECT_EQ(marks.mark2, c.mark2) << c.text;
    EXPECT_EQ(marks.state, c.state) << c.text;
    if (c.message) {
      EXPECT_EQ(world.prompter.texts(), std::vector<std::string>{c.message}) << c.text;
    } else {
      EXPECT_TRUE(world.prompter.prompts().empty()) << c.text;
    }
  }
}

// 7.5 becomes 75 and 8.0 becomes 80: the point is dropped and the digits kept. Both calls share
// one context, and the note is shown only once, so the second decimal input is converted without
// another prompt.
TEST(JumpMarks, PointsAreDroppedWithANoteOncePerRun) {
  TestWorld world;
  EXPECT_EQ(ParseJumpMarks(world.ctx, "7.5/8.0").mark2, 80);
  EXPECT_EQ(ParseJumpMarks(world.ctx, "6.5/7.0").mark1, 65);
  EXPECT_EQ(world.prompter.texts(),
            std::vector<std::string>{"Decimal point not needed and eliminated"});
  // The note is informational: parsing still succeeds and the marks are kept.
  EXPECT_EQ(world.prompter.prompts()[0].icon, Icon::Information);
}

TEST(JumpMarks, FieldTextByMeetType) {
  TestWorld world;
  EXPECT_EQ(FormatJumpMarks(world.meet, 14, 23), "14/23");
  // At a ROC meet only the first mark is shown, matching CheckJumps, which refuses a second air
  // score at such a meet.
  setMeetCode(world.meet, kCodeROC);
  EXPECT_EQ(FormatJumpMarks(world.meet, 14, 23), "14");
}

// Each record is one air judge's [jump 1 value, mark 1, jump 2 value, mark 2], and codes holds one
// jump code per jump, separated by '/'.
TEST(CheckJumps, MarksAndCodesMustAgree) {
  using R = std::array<int, 4>;
  struct Case {
    const char* name;
    int meetCode;
    int airJudges;
    R record1;
    R record2;
    const char* codes;
    const char* message;  // nullptr: accepted silently
  };
  // A jump that any judge marked must be marked by every air judge and named by a code. In 'jump 2
  // without a code' both judges mark jump 2 but only one code is typed. With one air judge an
  // all-zero second record is accepted, and at a ROC meet a second code is refused even though no
  // judge marked a second jump.
  const Case cases[] = {
      {"nothing at all", kCodeDIV, 2, {}, {}, "", nullptr},
      {"two jumps agreed", kCodeDIV, 2, {550, 75, 600, 80}, {550, 70, 600, 72}, "DTS/3p", nullptr},
      {"one jump agreed", kCodeDIV, 2, {550, 75, 0, 0}, {550, 70, 0, 0}, "DTS", nullptr},
      {"jump 1 without a code",
       kCodeDIV,
       2,
       {0, 75, 0, 0},
       {0, 70, 0, 0},
       "",
       "Jump 1 needs agreement on jump names and judges scores."},
      {"one judge marks jump 1",
       kCodeDIV,
       2,
       {550, 75, 0, 0},
       {550, 0, 0, 0},
       "DTS",
       "Jump 1 needs agreement on jump names and judges scores."},
      {"jump 2 without a code",
       kCodeDIV,
       2,
       {550, 75, 600, 80},
       {550, 70, 600, 72},
       "DTS",
       "Jump 2 needs agreement on jump names and judges scores."},
      {"one judge marks jump 2",
       kCodeDIV,
       2,
       {550, 75, 600, 80},
       {550, 70, 600, 0},
       "DTS/3p",
       "Jump 2 needs agreement on jump names and judges scores."},
      {"a single air judge", kCodeDIV, 1, {550, 75, 0, 0}, {}, "DTS", nullptr},
      {"second jump at a Rocky meet",
       kCodeROC,
       2,
       {550, 75, 0, 0},
       {550, 70, 0, 0},
       "DTS/3p",
       "Two air scores in Rocky Devo!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    setMeetCode(world.meet, c.meetCode);
    const bool accepted =
        CheckJumps(world.ctx, world.meet, c.airJudges, c.record1, c.record2, c.codes);
    // A call is accepted exactly when the case expects no message; a refusal always comes with its
    // one prompt.
    EXPECT_EQ(accepted, c.message == nullptr) << c.name;
    if (c.message) {
      EXPECT_EQ(world.prompter.texts(), std::vector<std::string>{c.message}) << c.name;
    } else {
      EXPECT_TRUE(world.prompter.prompts().empty()) << c.name;
    }
  }
}

// Every skier gets the same air record, {500, 60}, worth 500 x 60 / 10000 = 3.00, and the same
// mark from both turn judges. The ranking on the judges therefore follows the turn mark: ONE 4.0,
// THREE 3.5, TWO 3.0, FOUR 2.0, NOPE 0.
class Pacesetters : public ::testing::Test {
 protected:
  // A moguls event of 3 judges (2 turn + 1 air); every skier's first run.
  void SetUp() override {
    addEvent(world.meet, RuleSet::Moguls);
    Event& ev = world.meet.events[0];
    // Three split judges are two turn judges and one air judge, as panelCounts(3, true) gives {2,
    // 1}.
    ev.judgeCount = 3;
    ev.splitJudges = true;
    // The women's pace starts at 30.0 so a test can tell whether the call replaced it.
    ev.paceTimeFemale = 30.0;
    skier("ONE,Ann", 'F', 1, 4.0, 24.10);
    skier("TWO,Bea", 'F', 2, 3.0, 26.00);  // fastest of the women, but third on the judges
    skier("THREE,Cat", 'F', 3, 3.5, 25.50);
    skier("FOUR,Dot", 'F', 4, 2.0, 20.00);
    skier("MAN,Max", 'M', 5, 4.5, 21.00);
    skier("NOPE,Nan", 'F', 6, 0.0, 22.00);  // no points: not a pacesetter
    // Run points must exist before a pace is asked for, because the pacesetters are chosen from
    // the scored runs.
    RecomputeAll(world.ctx, world.meet);
  }

  void skier(const char* name, char sex, int bib, double turns, double time) {
    Entrant& en = world.addEntrant(name, sex, bib);
    en.entered[0] = true;
    RunScore& run = runScore(world.ctx, en, 0, 0);
    run.judge[0] = turns;
    run.judge[1] = turns;
    run.airStats1 = {500, 60, 0, 0};
    run.runValue = time;
    // Only runs marked scored take part in the ranking that picks the pacesetters.
    markScored(world.meet, en, 0, 0);
  }

  TestWorld world;
};

// FOUR has the fastest time, 20.00, but is fourth on the judges, so the three best are ONE, THREE
// and TWO, and the note lists them in that order. The men's pace stays at the default 5.0, and the
// women's pace is stored as typed rather than automatic.
TEST_F(Pacesetters, TheThreeBestOnTheJudgesGiveThePace) {
  const PacesetterPace pace = PaceFromPacesetters(world.ctx, world.meet, 0, 'F', true);
  EXPECT_DOUBLE_EQ(pace.pace, (24.10 + 25.50 + 26.00) / 3);
  EXPECT_EQ(pace.tabText, "(24.10 + 25.50 + 26.00) / 3 = 25.20");
  EXPECT_EQ(world.prompter.texts(),
            std::vector<std::string>{"Note: Calculation used,  ONE,Ann(1) = 24.10,  "
                                     "THREE,Cat(3) = 25.50,  TWO,Bea(2) = 26.00"});
  const Event& ev = world.meet.events[0];
  EXPECT_DOUBLE_EQ(ev.paceTimeFemale, 25.2);
  EXPECT_FALSE(ev.paceTimeFemaleAuto);
  EXPECT_DOUBLE_EQ(ev.paceTimeMale, 5.0);
  // The run points now use the new pace: 12.0 + 3.0 + time points of 24.10 s.
  const double expected = 12.0 + 3.0 + std::floor((48 - 24.10 * 32 / 25.2) * 100 + 0.0001) / 100;
  EXPECT_DOUBLE_EQ(findRunScore(world.meet.entrant(0), 0, 0)->runPoints, expected);
}

// The final's pacesetters are only its own entrants (ONE, TWO and FOUR), ranked by their runs in
// event 0, the first event of the chain.
TEST_F(Pacesetters, AFinalTakesItsOwnSkiersRankedInTheFirstEventOfItsChain) {
  addEvent(world.meet, RuleSet::Moguls);
  world.meet.events[1].qualifierEvent = 0;
  for (int i : {0, 1, 3}) world.meet.entrant(i).entered[1] = true;  // ONE, TWO and FOUR
  const PacesetterPace pace = PaceFromPacesetters(world.ctx, world.meet, 1, 'F', true);
  EXPECT_EQ(pace.tabText, "(24.10 + 26.00 + 20.00) / 3 = 23.37");
  EXPECT_DOUBLE_EQ(world.meet.events[1].paceTimeFemale, (24.10 + 26.00 + 20.00) / 3);
  EXPECT_DOUBLE_EQ(world.meet.events[0].paceTimeFemale, 30.0);  // the qualifier keeps its pace
}

TEST_F(Pacesetters, NeedsTheOverrideAndSomeRuns) {
  // Without the override flag nothing is computed and the pace value -1 signals the refusal.
  EXPECT_EQ(PaceFromPacesetters(world.ctx, world.meet, 0, 'F', false).pace, -1);
  EXPECT_EQ(world.prompter.texts(), std::vector<std::string>{"Turn on 'Override'"});

  TestWorld empty;
  addEvent(empty.meet, RuleSet::Moguls);
  empty.meet.events[0].paceTimeMale = 22.0;
  // An event with no entrants has no times, so -1 is returned and the typed pace of 22.0 is left
  // as it was.
  EXPECT_EQ(PaceFromPacesetters(empty.ctx, empty.meet, 0, 'M', true).pace, -1);
  EXPECT_EQ(empty.prompter.texts(), std::vector<std::string>{"No times available"});
  EXPECT_DOUBLE_EQ(empty.meet.events[0].paceTimeMale, 22.0);
}

}  // namespace
}  // namespace velmora
