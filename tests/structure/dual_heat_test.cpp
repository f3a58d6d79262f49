// Entering a dual heat two at a time: the form's fills and sums, every
// acceptance question, the statuses of a knockout round, picking a skier,
// heat labels and the single-skier entry's rules. Expected values follow
// from the rules by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dual_world.h"
#include "scoring/dual_entry.h"
#include "scoring/duals.h"
#include "scoring/run_score.h"
#include "structure/dual_heat.h"

namespace velmora {
namespace {

using testing::DualWorld;

// Four women seeded 1..4: heat 1 of round 1 is bib 1 against bib 4, heat 2
// bib 3 against bib 2.
struct HeatWorld : DualWorld {
  // Seeds the women and advances once so round 1's heats exist before any form is opened.
  explicit HeatWorld(int judges = 5, int skiers = 4, int runoff = 0) : DualWorld(judges, runoff) {
    addSkiers(skiers);
    EXPECT_TRUE(seed());
    advance();
  }
  // Every open through this helper must succeed; the tests that expect a refusal call openDualHeat
  // directly.
  DualHeatForm open(int bibNumber, int r) {
    DualHeatForm form;
    EXPECT_EQ(openDualHeat(w.ctx, w.meet, e, r, indexOf(bibNumber), form), HeatOpening::Opened);
    return form;
  }
  // Judge j of the chosen side gets values[j]; an ASSERT here ends only this helper, so the
  // calling test carries on after a rejected field.
  void type(DualHeatForm& form, int side, const std::vector<int>& values) {
    for (std::size_t j = 0; j < values.size(); ++j) {
      ASSERT_TRUE(leaveJudgeField(w.ctx, w.meet, form, side, static_cast<int>(j), values[j]));
    }
  }
  HeatAcceptance accept(DualHeatForm& form) { return acceptDualHeat(w.ctx, w.meet, form); }
  // -1 marks a skier with no run score in that run, distinct from any stored total.
  double points(int bibNumber, int r) {
    const RunScore* run = findRunScore(bib(bibNumber), e, r);
    return run ? run->runPoints : -1;
  }
  RunScore& run(int bibNumber, int r) {
    RunScore* found = findRunScore(bib(bibNumber), e, r);
    EXPECT_NE(found, nullptr);
    return *found;
  }
  std::vector<std::string> texts() { return w.prompter.texts(); }
};

// With range 5 each autofilled value is 5 minus the typed one (3→2, 2→3, 4→1, 1→4, 3→2), so every
// row sums to 5 and five judges give 13 + 12 = 25. Unused judges stay -1, and the higher total
// puts bib 1 first in run 1.
TEST(DualHeat, AutofillSumsAndStoring) {
  HeatWorld world;
  DualHeatForm form = world.open(1, 0);
  world.type(form, 0, {3, 2, 4, 1, 3});
  EXPECT_EQ(form.side[1].judges, (std::array<int, kMaxJudges>{2, 3, 1, 4, 2, -1, -1}));
  const DualHeatSums sums = dualHeatSums(form, 5);
  EXPECT_EQ(sums.left, 13);
  EXPECT_EQ(sums.right, 12);
  EXPECT_EQ(sums.grand, 25);
  EXPECT_EQ(sums.row[2], 5);
  ASSERT_EQ(world.accept(form), HeatAcceptance::Stored);
  EXPECT_TRUE(world.texts().empty());
  EXPECT_DOUBLE_EQ(world.points(1, 0), 13.00);
  EXPECT_DOUBLE_EQ(world.points(4, 0), 12.00);
  EXPECT_EQ(world.bib(4).lastRun[world.e], 0);
  world.advance();
  EXPECT_EQ(world.position(1, 1), 1);
}

// The second entry of all 1s autofills 4 per judge, so bib 4 now holds 20 and both printed flags
// go back to false.
TEST(DualHeat, StoringAHeatAgainClearsBothPrintedMarks) {
  HeatWorld world;
  DualHeatForm form = world.open(1, 0);
  world.type(form, 0, {3, 2, 4, 1, 3});
  ASSERT_EQ(world.accept(form), HeatAcceptance::Stored);
  for (int bibNumber : {1, 4}) world.run(bibNumber, 0).printed = true;
  form = world.open(1, 0);
  world.type(form, 0, {1, 1, 1, 1, 1});
  ASSERT_EQ(world.accept(form), HeatAcceptance::Stored);
  EXPECT_DOUBLE_EQ(world.points(4, 0), 20.00);
  EXPECT_FALSE(world.run(1, 0).printed);
  EXPECT_FALSE(world.run(4, 0).printed);
}

// 6 and -5 are each refused with a prompt, while -4 is taken without filling the opposite field.
TEST(DualHeat, FieldRangeAndClear) {
  HeatWorld world;
  DualHeatForm form = world.open(1, 0);
  EXPECT_FALSE(leaveJudgeField(world.w.ctx, world.w.meet, form, 0, 0, 6));
  EXPECT_FALSE(leaveJudgeField(world.w.ctx, world.w.meet, form, 1, 0, -5));
  EXPECT_EQ(world.texts(),
            (std::vector<std::string>{"Score outside range", "Score outside range"}));
  EXPECT_TRUE(leaveJudgeField(world.w.ctx, world.w.meet, form, 0, 0, -4));
  EXPECT_EQ(form.side[1].judges[0], -1);  // negative values fill nothing
  world.type(form, 0, {3});
  form.firstOnBlue = !form.firstOnBlue;
  form.side[1].status = RunStatus::Dnf;
  // Nothing is queued, so the prompter's default is the answer and the form keeps its values.
  clearDualHeat(world.w.ctx, form);  // Cancel is preselected
  EXPECT_EQ(form.side[0].judges[0], 3);
  world.w.prompter.queue(Answer::Ok);
  // With Ok the form returns to its opening state: judges -1, status Ok and the course side as it
  // was at opening.
  clearDualHeat(world.w.ctx, form);
  EXPECT_EQ(form.side[0].judges[0], -1);
  EXPECT_EQ(form.side[1].judges[0], -1);
  EXPECT_EQ(form.side[1].status, RunStatus::Ok);
  EXPECT_EQ(form.firstOnBlue, form.firstOnBlueAtOpening);
}

// Autofill is off and the right side is typed by hand, with rows 5,4,5,5,5, so the grand sum is 24
// rather than 25 and the sum question is asked. Left stays 13 and right becomes 11.
TEST(DualHeat, SumQuestionAnswers) {
  const struct {
    const char* name;
    Answer answer;
    HeatAcceptance outcome;
  } rows[] = {
      {"yes stores", Answer::Yes, HeatAcceptance::Stored},
      {"no reopens", Answer::No, HeatAcceptance::Reopen},
      {"cancel abandons", Answer::Cancel, HeatAcceptance::Abandoned},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    HeatWorld world;
    DualHeatForm form = world.open(1, 0);
    world.type(form, 0, {3, 2, 4, 1, 3});
    form.autofill = false;
    world.type(form, 1, {2, 2, 1, 4, 2});
    world.w.prompter.queue(row.answer);
    EXPECT_EQ(world.accept(form), row.outcome);
    EXPECT_EQ(world.texts(),
              std::vector<std::string>{"Warning: Sum of scores equals 24!  Is this OK?"});
    // Only the Yes row stores: bib 4 gets 11 and bib 1's lastRun becomes 0; the other answers
    // leave no run score and lastRun -1.
    EXPECT_DOUBLE_EQ(world.points(4, 0), row.outcome == HeatAcceptance::Stored ? 11.00 : -1);
    EXPECT_EQ(world.bib(1).lastRun[world.e], row.outcome == HeatAcceptance::Stored ? 0 : -1);
  }
}

// Six judges: left 3,3,3,2,2,2 = 15 autofills right 2,2,2,3,3,3 = 15, an exact tie, so the form
// reopens and nothing is stored.
TEST(DualHeat, TiedTotalsAreNeverStored) {
  HeatWorld world(6);
  DualHeatForm form = world.open(1, 0);
  world.type(form, 0, {3, 3, 3, 2, 2, 2});
  EXPECT_EQ(world.accept(form), HeatAcceptance::Reopen);
  EXPECT_EQ(world.texts(), std::vector<std::string>{"Skiers are tied. This must not happen."});
  EXPECT_DOUBLE_EQ(world.points(1, 0), -1);
  // Raising the last judge to 3 gives left 16 and right 14, which stores.
  world.type(form, 0, {3, 3, 3, 2, 2, 3});
  EXPECT_EQ(world.accept(form), HeatAcceptance::Stored);
  EXPECT_DOUBLE_EQ(world.points(1, 0), 16.00);
}

// With range 1, typing 1 autofills 1 - 1 = 0 for every judge, so one side is all zeros. Bib 1
// stores 5 only when the answer is Yes.
TEST(DualHeat, ZeroSumQuestionWithRangeOne) {
  const struct {
    const char* name;
    Answer answer;
    HeatAcceptance outcome;
  } rows[] = {
      {"yes stores", Answer::Yes, HeatAcceptance::Stored},
      {"no reopens", Answer::No, HeatAcceptance::Reopen},
      {"cancel abandons", Answer::Cancel, HeatAcceptance::Abandoned},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    HeatWorld world;
    world.w.meet.dualRange = 1;
    DualHeatForm form = world.open(1, 0);
    world.type(form, 0, {1, 1, 1, 1, 1});
    EXPECT_EQ(form.side[1].judges[4], 0);
    world.w.prompter.queue(row.answer);
    EXPECT_EQ(world.accept(form), row.outcome);
    EXPECT_EQ(world.texts(),
              std::vector<std::string>{"Warning. All scores for one of the skiers are zero."});
    EXPECT_DOUBLE_EQ(world.points(1, 0), row.outcome == HeatAcceptance::Stored ? 5.00 : -1);
  }
}

// Competitor 2's DNF stores bib 1 with 0 points and judge 0 reset to 0, while bib 4 gets -2; bib 1
// still takes position 1 in run 1.
TEST(DualHeat, DnfOfCompetitor2ZeroesTheHeat) {
  HeatWorld world;
  DualHeatForm form = world.open(1, 0);
  world.type(form, 0, {3, 2, 4, 1, 3});
  form.side[1].status = RunStatus::Dnf;
  ASSERT_EQ(world.accept(form), HeatAcceptance::Stored);
  EXPECT_TRUE(world.texts().empty());
  EXPECT_DOUBLE_EQ(world.points(1, 0), 0.00);
  EXPECT_DOUBLE_EQ(world.points(4, 0), -2);
  EXPECT_EQ(findRunScore(world.bib(1), world.e, 0)->judge[0], 0);
  world.advance();
  EXPECT_EQ(world.position(1, 1), 1);
}

// Each row opens a fresh five-skier world in which bib 4 has already beaten bib 5 in round 1. Bib
// 2 had a bye, so run 1 is its first round while bib 4 is in its second. A Cancel at either
// question reopens the form and leaves the stored status Ok.
TEST(DualHeat, StatusesOfTheRound) {
  // 5 women: seeds 1-3 have byes; round 1 is seed 5 against seed 4.
  const struct {
    const char* name;
    int round;  // run
    int bib;    // Competitor1
    RunStatus chosen;
    std::vector<Answer> answers;
    HeatAcceptance outcome;
    RunStatus stored;
    std::vector<std::string> questions;
  } rows[] = {
      {"DNS in round 1 is a No Show",
       0,
       4,
       RunStatus::Dns,
       {Answer::Ok, Answer::Ok},
       HeatAcceptance::Stored,
       RunStatus::NoShow,
       {"First round and skier(s) did not show up. Changing status to No Show.",
        "You are about to eliminate Competitor1 from the event. OK?"}},
      {"DNS after a bye is a No Show",
       1,
       2,
       RunStatus::Dns,
       {Answer::Ok, Answer::Ok},
       HeatAcceptance::Stored,
       RunStatus::NoShow,
       {"First round and skier(s) did not show up. Changing status to No Show.",
        "You are about to eliminate Competitor1 from the event. OK?"}},
      {"Not here in round 2 without a bye is DNS",
       1,
       4,
       RunStatus::NoShow,
       {Answer::Ok},
       HeatAcceptance::Stored,
       RunStatus::Dns,
       {"Not first round and skier was not in event. Changing status to DNS."}},
      {"Cancel at the status change",
       0,
       4,
       RunStatus::Dns,
       {Answer::Cancel},
       HeatAcceptance::Reopen,
       RunStatus::Ok,
       {"First round and skier(s) did not show up. Changing status to No Show."}},
      {"Cancel at the elimination",
       1,
       4,
       RunStatus::Dsq,
       {Answer::Cancel},
       HeatAcceptance::Reopen,
       RunStatus::Ok,
       {"You are about to eliminate Competitor1 from the event. OK?"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    HeatWorld world(5, 5);
    world.win(4, 0);
    world.advance();
    // Earlier prompts from seeding and winning are dropped, so only this acceptance's questions
    // are compared.
    world.w.prompter.clear();
    DualHeatForm form = world.open(row.bib, row.round);
    form.side[0].status = row.chosen;
    for (Answer answer : row.answers) world.w.prompter.queue(answer);
    EXPECT_EQ(world.accept(form), row.outcome);
    EXPECT_EQ(world.texts(), row.questions);
    const RunScore* run = findRunScore(world.bib(row.bib), world.e, row.round);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->status, row.stored);
    if (row.stored == RunStatus::NoShow) {
      // A No Show also writes -4 into the skier's event score.
      EXPECT_EQ(world.bib(row.bib).eventScore[world.e], -4);
    }
  }
}

// Bib 1 already holds points in run 1, so making it a No Show in run 0 is refused after the
// elimination question has been accepted.
TEST(DualHeat, NoShowOfASkierWithPointsElsewhereIsRefused) {
  HeatWorld world;
  world.win(1, 0);
  world.win(2, 0);
  world.advance();
  world.win(1, 1);
  world.w.prompter.clear();
  // Round 1 entered again: bib 1 not here, though it holds the final's points.
  DualHeatForm form = world.open(1, 0);
  form.side[0].status = RunStatus::NoShow;
  world.w.prompter.queue(Answer::Ok);
  EXPECT_EQ(world.accept(form), HeatAcceptance::Reopen);
  EXPECT_EQ(world.texts(), (std::vector<std::string>{
                               "You are about to eliminate Competitor1 from the event. OK?",
                               "Warning! Setting a competitor with scores to NoShow or DNS"}));
  // The cancel is what undoes the noShow flag and the status set during the refused acceptance.
  cancelDualHeat(world.w.meet, form);
  EXPECT_FALSE(world.bib(1).noShow[world.e]);
  EXPECT_EQ(findRunScore(world.bib(1), world.e, 0)->status, RunStatus::Ok);
}

// Typing 5 for judge 1 autofills 0 for bib 4, so only judges 2-5, with fills 3, 1, 4 and 2, carry
// scores for the no-show. Forcing judge 1 on the left to 7 then adds a range message; each row is
// reported separately and the form reopens.
TEST(DualHeat, JudgeChecksWarnPerRow) {
  HeatWorld world;
  // Bib 4 was a no-show in another run, so it may hold no points here.
  RunScore& other = runScore(world.w.ctx, world.bib(4), world.e, 1);
  other.status = RunStatus::NoShow;
  world.bib(4).noShow[world.e] = true;
  world.bib(4).lastRun[world.e] = 1;
  DualHeatForm form = world.open(1, 0);
  world.type(form, 0, {5, 2, 4, 1, 3});
  form.side[0].judges[0] = 7;
  EXPECT_EQ(world.accept(form), HeatAcceptance::Reopen);
  EXPECT_EQ(world.texts(),
            (std::vector<std::string>{
                "Judge 1 outside range 0 to 5 for Bib 1", "Judge 2 has score for NoShow for Bib 4",
                "Judge 3 has score for NoShow for Bib 4", "Judge 4 has score for NoShow for Bib 4",
                "Judge 5 has score for NoShow for Bib 4"}));
}

// A course is written only when firstOnBlue differs from its value at opening. Kept gives
// kCourseNone for both skiers, and swapped gives bib 1 red and bib 4 blue.
TEST(DualHeat, CourseIsStoredOnlyWhenChanged) {
  for (const bool swap : {false, true}) {
    SCOPED_TRACE(swap ? "swapped" : "kept");
    HeatWorld world;
    DualHeatForm form = world.open(1, 0);
    // Two rounds: the first round's upper position starts on blue.
    EXPECT_TRUE(form.firstOnBlueAtOpening);
    world.type(form, 0, {3, 2, 4, 1, 3});
    if (swap) form.firstOnBlue = false;
    ASSERT_EQ(world.accept(form), HeatAcceptance::Stored);
    EXPECT_EQ(findRunScore(world.bib(1), world.e, 0)->course, swap ? kCourseRed : kCourseNone);
    EXPECT_EQ(findRunScore(world.bib(4), world.e, 0)->course, swap ? kCourseBlue : kCourseNone);
  }
}

// One judge, four skiers and a runoff value of 4, with two rounds of wins entered before run 2 is
// opened.
TEST(DualHeat, OpeningOutsideTheBracket) {
  HeatWorld world(1, 4, 4);
  for (int winner : {1, 2}) world.win(winner, 0);
  world.advance();
  for (int winner : {1, 3}) world.win(winner, 1);
  world.advance();
  // Run 2 holds only the final places: the winners of the two last heats.
  DualHeatForm form;
  EXPECT_EQ(openDualHeat(world.w.ctx, world.w.meet, world.e, 2, world.indexOf(1), form),
            HeatOpening::NotEligible);
  EXPECT_EQ(world.texts(), std::vector<std::string>{"Not eligible to run in this round"});
  // The loser of the final holds no place there.
  EXPECT_EQ(openDualHeat(world.w.ctx, world.w.meet, world.e, 2, world.indexOf(2), form),
            HeatOpening::NoOpponent);
  // The NoOpponent refusal adds no prompt, so only the NotEligible message is present.
  EXPECT_EQ(world.texts().size(), 1u);
}

// In these rows the heat number is (position + 1) / 2, so positions 5 and 6 give heat 3 and
// position 3 gives heat 2. A chosen course overrides the default colour, an unknown sex is
// labelled F, and run 3 of 3 rounds gets no colour.
TEST(HeatLabel, HeatNumberAndCourse) {
  const struct {
    const char* name;
    char sex;
    int position;
    int course;
    int run;
    int rounds;
    const char* label;
  } rows[] = {
      {"round 1 of 3, upper", 'F', 5, kCourseNone, 0, 3, " (F 3r)"},
      {"round 1 of 3, lower", 'F', 6, kCourseNone, 0, 3, " (F 3b)"},
      {"final, upper", 'F', 1, kCourseNone, 2, 3, " (F 1r)"},
      {"final, lower", 'F', 2, kCourseNone, 2, 3, " (F 1b)"},
      {"semi-final, upper", 'F', 3, kCourseNone, 1, 3, " (F 2b)"},
      {"chosen blue", 'M', 1, kCourseBlue, 2, 3, " (M 1b)"},
      {"chosen red", 'M', 2, kCourseRed, 2, 3, " (M 1r)"},
      {"unknown sex with the women", '?', 2, kCourseNone, 0, 1, " (F 1b)"},
      {"final places: no course", 'F', 1, kCourseNone, 3, 3, " (F 1)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(HeatLabelFor(row.sex, row.position, row.course, row.run, row.rounds), row.label);
  }
}

// Eight skiers with bibs 1 and 4 winning their round-1 heats. Each row answers the one question,
// if any, and checks the screen and run chosen. Round N in a question is run N - 1.
TEST(PickDualSkier, ChangesOfRound) {
  const struct {
    const char* name;
    int bib;
    int current;
    Answer answer;
    std::string question;
    DualEntryScreen screen;
    int run;
  } rows[] = {
      {"latest heat is current", 3, 0, Answer::Yes, "", DualEntryScreen::Heat, 0},
      {"scores later, change", 1, 0, Answer::Yes,
       "Person has scores in current round. Change to Round 2?", DualEntryScreen::None, 1},
      {"scores later, stay", 1, 0, Answer::No,
       "Person has scores in current round. Change to Round 2?", DualEntryScreen::Heat, 0},
      {"not eligible now, change", 5, 1, Answer::Yes,
       "Person not eligible in current round. Change to Round 1?", DualEntryScreen::Heat, 0},
      {"not eligible now, stay", 5, 1, Answer::No,
       "Person not eligible in current round. Change to Round 1?", DualEntryScreen::None, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    HeatWorld world(1, 8);
    world.win(1, 0);
    world.win(4, 0);
    world.advance();
    world.w.prompter.clear();
    world.w.prompter.queue(row.answer);
    const DualPick pick = pickDualSkier(world.w.ctx, world.w.meet, world.e, row.current,
                                        world.indexOf(row.bib), false);
    EXPECT_EQ(world.texts(),
              row.question.empty() ? std::vector<std::string>{} : std::vector{row.question});
    EXPECT_EQ(pick.screen, row.screen);
    EXPECT_EQ(pick.run, row.run);
  }
}

// Bib 1 has advanced but has no opponent yet in run 1, so it is offered round 1; Yes moves to run
// 0 but opens no screen.
TEST(PickDualSkier, NoCompetitionAndOtherScreens) {
  HeatWorld world(1, 8);
  world.win(1, 0);
  world.advance();
  world.w.prompter.clear();
  world.w.prompter.queue(Answer::Yes);
  // Bib 1 waits for its round-2 opponent: it holds a place there alone.
  DualPick pick = pickDualSkier(world.w.ctx, world.w.meet, world.e, 1, world.indexOf(1), false);
  EXPECT_EQ(world.texts(), std::vector<std::string>{
                               "Person has no competitor in current round. Change to Round 1?"});
  EXPECT_EQ(pick.screen, DualEntryScreen::None);
  EXPECT_EQ(pick.run, 0);

  world.w.prompter.clear();
  Entrant& stranger = world.w.addEntrant("STRANGER,S", 'F', 99);
  stranger.entered[world.e] = false;
  // A skier not entered in the event gets a message and no screen.
  pick = pickDualSkier(world.w.ctx, world.w.meet, world.e, 0, world.indexOf(99), false);
  EXPECT_EQ(world.texts(), std::vector<std::string>{"Competitor has no competition in this round"});
  EXPECT_EQ(pick.screen, DualEntryScreen::None);

  // The final true flag selects the single-skier screen, and a knockout discipline selects its own
  // screen regardless of the heat.
  pick = pickDualSkier(world.w.ctx, world.w.meet, world.e, 0, world.indexOf(3), true);
  EXPECT_EQ(pick.screen, DualEntryScreen::SingleSkier);
  world.event().discipline = Discipline::Knockout;
  pick = pickDualSkier(world.w.ctx, world.w.meet, world.e, 0, world.indexOf(3), false);
  EXPECT_EQ(pick.screen, DualEntryScreen::Knockout);
}

// DNF sets neither flag, DSQ sets disqualified and Ok clears it again.
TEST(SetEliminationFlags, FromTheNewStatusAndTheOtherRuns) {
  HeatWorld world(1);
  world.win(1, 0);
  world.advance();
  Entrant& skier = world.bib(1);
  const Meet& meet = world.w.meet;
  EXPECT_TRUE(SetEliminationFlags(meet, skier, world.e, 1, RunStatus::Dnf));
  EXPECT_FALSE(skier.disqualified[world.e] || skier.noShow[world.e]);
  EXPECT_TRUE(SetEliminationFlags(meet, skier, world.e, 1, RunStatus::Dsq));
  EXPECT_TRUE(skier.disqualified[world.e]);
  EXPECT_TRUE(SetEliminationFlags(meet, skier, world.e, 1, RunStatus::Ok));
  EXPECT_FALSE(skier.disqualified[world.e]);
  // Points in round 1 (3): a No Show in round 2 is refused, the flag still set.
  skier.lastRun[world.e] = 1;
  // With lastRun 1 the skier holds points in run 1, so No Show there is refused, yet the noShow
  // flag is still left set; a later DNS clears it.
  EXPECT_FALSE(SetEliminationFlags(meet, skier, world.e, 1, RunStatus::NoShow));
  EXPECT_TRUE(skier.noShow[world.e]);
  EXPECT_TRUE(SetEliminationFlags(meet, skier, world.e, 1, RunStatus::Dns));
  EXPECT_FALSE(skier.noShow[world.e]);
}

// Each fill is 5 minus the opponent's score, floored at 0 (6 → 0), and judges past the count stay
// -1. In dualFill a blank judge fills 5. A negative opponent total counts as 0 points.
TEST(SingleSkierDualEntry, FillsSumsAndCourse) {
  const std::array<double, kMaxJudges> opponent{2, 3, 6, -1, -1, -1, -1};
  EXPECT_EQ(fillFromOpponent(5, opponent, 3),
            (std::array<double, kMaxJudges>{3, 2, 0, -1, -1, -1, -1}));
  EXPECT_EQ(dualFill({2, 3, -1, -1, -1, -1, -1}, 3),
            (std::array<double, kMaxJudges>{3, 2, 5, -1, -1, -1, -1}));
  EXPECT_EQ(opponentSumPoints(12.0), 12);
  EXPECT_EQ(opponentSumPoints(-2), 0);
  EXPECT_TRUE(singleEntryStartsOnBlue(true, kCourseNone, kCourseNone));
  EXPECT_FALSE(singleEntryStartsOnBlue(true, kCourseNone, kCourseBlue));
  EXPECT_TRUE(singleEntryStartsOnBlue(false, kCourseNone, kCourseRed));
  EXPECT_FALSE(singleEntryStartsOnBlue(false, kCourseRed, kCourseBlue));
}

// Bib 1's DNF run is scored before the single-skier heat is finished, so the heat goes to bib 4
// with 0 points. Bib 1 is put on red and bib 4 on blue, and bib 4 takes position 1 in run 1.
TEST(SingleSkierDualEntry, DnfHandsTheHeatToTheOpponent) {
  HeatWorld world(3);
  RunScore& run = runScore(world.w.ctx, world.bib(1), world.e, 0);
  run.status = RunStatus::Dnf;
  markScored(world.w.meet, world.bib(1), world.e, 0);
  ComputeRunScore(world.w.ctx, world.w.meet, world.bib(1), world.e, 0);
  finishSingleSkierHeat(world.w.ctx, world.w.meet, world.e, 0, world.indexOf(1), true, false);
  EXPECT_DOUBLE_EQ(world.points(4, 0), 0.00);
  EXPECT_EQ(findRunScore(world.bib(1), world.e, 0)->course, kCourseRed);
  EXPECT_EQ(findRunScore(world.bib(4), world.e, 0)->course, kCourseBlue);
  world.advance();
  EXPECT_EQ(world.position(4, 1), 1);
}

// The rule set is Aerials only inside the callback and back to Duals afterwards; the callback's
// judges 5, 6 and 7 are what the stored totals come from.
TEST(KnockoutRun, ScoredAsAerialsWhileTheScreenIsOpen) {
  HeatWorld world(3);
  world.event().discipline = Discipline::Knockout;
  const bool stored =
      enterKnockoutRun(world.w.ctx, world.w.meet, world.e, 0, world.indexOf(1), [&] {
        EXPECT_EQ(world.event().ruleSet, RuleSet::Aerials);
        RunScore& run = runScore(world.w.ctx, world.bib(1), world.e, 0);
        run.judge = {5.0, 6.0, 7.0, -1, -1, -1, -1};
        markScored(world.w.meet, world.bib(1), world.e, 0);
        return true;
      });
  EXPECT_TRUE(stored);
  EXPECT_EQ(world.event().ruleSet, RuleSet::Duals);
  // Aerial arithmetic: the judges' total times the jump's degree of
  // difficulty, 0 without a jump (a heat would give the plain sum, 18).
  const RunScore* run = findRunScore(world.bib(1), world.e, 0);
  EXPECT_DOUBLE_EQ(run->totalPoints, 18.0);
  EXPECT_DOUBLE_EQ(run->runPoints, 0.0);
  EXPECT_GE(world.bib(1).lastRun[world.e], 0);
}

}  // namespace
}  // namespace velmora
