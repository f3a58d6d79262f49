/*
 * Tests the event information page. OpenEventInfo copies an event into EventInfoValues, and tests
 * then edit those values. ApplyEventInfo checks them and either stores them in the event or keeps
 * the page open with the checked fields unchanged. ChooseQualifier and ChooseJudgeCount act on the
 * values while the page is open, and eventInfoLayout reports which controls the rule set shows.
 * Answers are queued on the prompter before each call, and each test compares the whole list of
 * prompt texts, so the messages and their order are both checked.
 */
#include "structure/event_info_page.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/meet.h"
#include "model/meet_codes.h"
#include "structure/event_choices.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::TestWorld;
using Texts = std::vector<std::string>;
using R = RuleTypeChoice;

// The exact prompt texts the page shows, compared character for character by every test below.
const char* kPhasesMoguls = "Phases (super finals) not allowed for USSAS mogul events";
const char* kTenJudges = "10-point must have 3, 4, or 5 judges!";
const char* kTenScale = "Warning: Split judges uses 0-10.0 scale.";
const char* kWideScale = "Warning: Split judges uses 0 to 20.0 or 40.0 scale.";
const char* kToTen =
    "Changing to 10-pt HP.  Would you like existing scores divided by 10 (strongly recommended)?";
const char* kFromTen =
    "Changing from 10-pt HP.  Would you like existing scores multipled by 10 (strongly "
    "recommended)?";
const char* kSameEvent = "Final and qualifier cannot be the same event";
const char* kUsPhases = "US Competitions cannot use FIS Phases (super finals)";
const char* kDualsQualifier = "Qualifier for duals must be moguls. Not changed!";
const char* kFourJudges = "Four mogul judges. Please tell judges they need 2 T&L and 2 Air judges";

TEST(EventInfoOk, EachCheckRefusesOrWarnsInItsPlace) {
  // stored alters the event before OpenEventInfo copies it, and edit alters the copied values
  // before OK; outcome and prompts are what ApplyEventInfo should give.
  struct Row {
    const char* name;
    int meetCode;
    Discipline discipline;
    RuleTypeChoice ruleType;
    // Changes to the stored event before the page opens.
    std::function<void(Event&)> stored;
    // Changes the user makes on the page.
    std::function<void(EventInfoValues&)> edit;
    PageOutcome outcome;
    Texts prompts;
  };
  // In these rows, phases means the LastRunWins elimination mode.
  auto phases = [](EventInfoValues& v) { v.elimMode = ElimMode::LastRunWins; };
  auto storedPhases = [](Event& e) { e.elimMode = ElimMode::LastRunWins; };
  // Split judges with six judges, a count the 10-point scale refuses in some meets and only warns
  // about in others.
  auto tenPointSix = [](EventInfoValues& v) {
    v.splitJudges = true;
    v.judgeCount = 6;
  };
  // The halfpipe rows store split judges before the page opens, so the 10-point scale is already
  // in place when the six judges are checked.
  auto storedTenPoint = [](Event& e) { e.splitJudges = true; };
  // A generic lambda that does nothing, usable as either a stored step or an edit step.
  auto none = [](auto&) {};
  const auto kOpen = PageOutcome::StaysOpen;
  const auto kOk = PageOutcome::Accepted;
  // Phases on moguls are refused with the mogul text under kCodeDIV and with the US text under
  // kCodeQAL, where they were already stored, and under kCodeREV; they are accepted under kCodeNAT
  // and kCodeJUN. Six 10-point halfpipe judges are refused under kCodeDIV before any scale
  // warning, warned about after the scale warning and accepted under kCodeJUN, and accepted under
  // kCodeNAT.
  const Row rows[] = {
      {"phases on US moguls",
       kCodeDIV,
       Discipline::Moguls,
       R::StandardMoguls,
       none,
       phases,
       kOpen,
       {kPhasesMoguls}},
      {"phases kept on US moguls meet the FIS check",
       kCodeQAL,
       Discipline::Moguls,
       R::StandardMoguls,
       storedPhases,
       phases,
       kOpen,
       {kUsPhases}},
      {"phases on US aerials",
       kCodeREV,
       Discipline::Aerials,
       R::Aerials,
       none,
       phases,
       kOpen,
       {kUsPhases}},
      {"phases on FIS moguls",
       kCodeNAT,
       Discipline::Moguls,
       R::StandardMoguls,
       none,
       phases,
       kOk,
       {}},
      {"phases on JUN moguls (not divisional)",
       kCodeJUN,
       Discipline::Moguls,
       R::StandardMoguls,
       none,
       phases,
       kOk,
       {}},
      {"10-point, 6 judges, DIV",
       kCodeDIV,
       Discipline::HalfPipe,
       R::HundredPointAveraged,
       storedTenPoint,
       tenPointSix,
       kOpen,
       {kTenJudges}},
      {"10-point, 6 judges, NAT",
       kCodeNAT,
       Discipline::HalfPipe,
       R::HundredPointAveraged,
       storedTenPoint,
       tenPointSix,
       kOk,
       {kTenScale}},
      {"10-point, 6 judges, JUN: warned, not refused",
       kCodeJUN,
       Discipline::HalfPipe,
       R::HundredPointAveraged,
       storedTenPoint,
       tenPointSix,
       kOk,
       {kTenScale, kTenJudges}},
      {"10-point, 6 judges, other discipline",
       kCodeDIV,
       Discipline::Other,
       R::TenPointAdded,
       none,
       tenPointSix,
       kOk,
       {kTenScale}},
      {"10-point slopestyle",
       kCodeEQS,
       Discipline::Slopestyle,
       R::HundredPointAveraged,
       none,
       [](EventInfoValues& v) {
         // Split judges on slopestyle bring the wider 20 or 40 point warning instead of the
         // 10-point one.
         v.splitJudges = true;
         v.judgeCount = 3;
       },
       kOk,
       {kWideScale}},
      {"qualifier is the event itself",
       kCodeDIV,
       Discipline::Aerials,
       R::Aerials,
       none,
       [](EventInfoValues& v) { v.qualifierEvent = 1; },
       kOpen,
       {kSameEvent}},
      {"four mogul judges",
       kCodeDIV,
       Discipline::Moguls,
       R::StandardMoguls,
       none,
       [](EventInfoValues& v) { v.judgeCount = 4; },
       kOk,
       {kFourJudges}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestWorld w;
    setMeetCode(w.meet, row.meetCode);
    // A moguls event is added first, so the event under test has index 1, which is why the
    // qualifier row's value of 1 names the event itself.
    AddEvent(w.ctx, w.meet, Discipline::Moguls, R::StandardMoguls);
    const int e = AddEvent(w.ctx, w.meet, row.discipline, row.ruleType);
    row.stored(w.meet.events[e]);
    // A copy of the event taken before the page opens, so a page left open can be checked for no
    // change.
    const Event before = w.meet.events[e];
    EventInfoValues values = OpenEventInfo(w.ctx, w.meet, e);
    row.edit(values);
    // The edited values are kept apart because ApplyEventInfo can change the values it is given,
    // as a refused phases choice shows.
    const EventInfoValues proposed = values;
    EXPECT_EQ(ApplyEventInfo(w.ctx, w.meet, e, values), row.outcome);
    EXPECT_EQ(w.prompter.texts(), row.prompts);
    const Event& after = w.meet.events[e];
    // A page left open must keep the four checked fields as they were; an accepted page must store
    // the edited judge count, split flag and mode, and the qualifier is not compared there.
    if (row.outcome == kOpen) {
      EXPECT_EQ(after.judgeCount, before.judgeCount);
      EXPECT_EQ(after.splitJudges, before.splitJudges);
      EXPECT_EQ(after.elimMode, before.elimMode);
      EXPECT_EQ(after.qualifierEvent, before.qualifierEvent);
    } else {
      EXPECT_EQ(after.judgeCount, proposed.judgeCount);
      EXPECT_EQ(after.splitJudges, proposed.splitJudges);
      EXPECT_EQ(after.elimMode, proposed.elimMode);
    }
  }
}

TEST(EventInfoOk, RefusedPhasesOnUsMogulsPutTheChoiceBack) {
  TestWorld w;
  const int e = AddEvent(w.ctx, w.meet, Discipline::Moguls, R::StandardMoguls);
  EventInfoValues values = OpenEventInfo(w.ctx, w.meet, e);
  values.elimMode = ElimMode::LastRunWins;
  ASSERT_EQ(ApplyEventInfo(w.ctx, w.meet, e, values), PageOutcome::StaysOpen);
  // ApplyEventInfo puts the refused mode back in the values themselves, which is why the very same
  // values pass on the second press.
  EXPECT_EQ(values.elimMode, ElimMode::GreatestRunWins);
  // Pressed again, the page goes through.
  EXPECT_EQ(ApplyEventInfo(w.ctx, w.meet, e, values), PageOutcome::Accepted);
}

TEST(EventInfoOk, StoresThePanelRunoffsTitleAndQualifier) {
  TestWorld w;
  const int moguls = AddEvent(w.ctx, w.meet, Discipline::Moguls, R::StandardMoguls);
  const int halfpipe = AddEvent(w.ctx, w.meet, Discipline::HalfPipe, R::HundredPointAveraged);
  const int duals = AddEvent(w.ctx, w.meet, Discipline::Duals, R::FivePointDuals);
  const int knockout = AddEvent(w.ctx, w.meet, Discipline::Knockout, R::DualAerials);

  EventInfoValues values = OpenEventInfo(w.ctx, w.meet, duals);
  EXPECT_EQ(values.runoffChoiceFemale, 2);  // 8
  // Runoff choice indices map to sizes 0 to 0, 1 to 4 and 2 to 8, as the stored runoffs below
  // show.
  values.runoffChoiceFemale = 0;
  values.runoffChoiceMale = 1;
  // A title longer than 20 characters, to show it is cut when stored.
  values.title = "Dual Moguls Finals 2021 Stowe";
  values.qualifierEvent = moguls;
  ASSERT_EQ(ApplyEventInfo(w.ctx, w.meet, duals, values), PageOutcome::Accepted);
  const Event& dual = w.meet.events[duals];
  EXPECT_EQ(dual.runoffFemale, 0);
  EXPECT_EQ(dual.runoffMale, 4);
  EXPECT_EQ(dual.title, "Dual Moguls Finals 2");  // 20 characters
  EXPECT_EQ(dual.qualifierEvent, moguls);

  // A halfpipe qualifier is refused for dual moguls, the rest is stored.
  values = OpenEventInfo(w.ctx, w.meet, duals);
  values.qualifierEvent = halfpipe;
  values.title.clear();
  values.runoffChoiceMale = 2;
  EXPECT_EQ(ApplyEventInfo(w.ctx, w.meet, duals, values), PageOutcome::Accepted);
  EXPECT_EQ(w.prompter.texts(), Texts{kDualsQualifier});
  EXPECT_EQ(dual.qualifierEvent, moguls);
  // Runoff choice 2 is stored as 8 in the same OK that refused the qualifier.
  EXPECT_EQ(dual.runoffMale, 8);
  EXPECT_EQ(dual.title, "Dual Moguls Finals 2");  // an empty name keeps it

  // A knockout takes any qualifier.
  w.prompter.clear();
  values = OpenEventInfo(w.ctx, w.meet, knockout);
  values.qualifierEvent = halfpipe;
  EXPECT_EQ(ApplyEventInfo(w.ctx, w.meet, knockout, values), PageOutcome::Accepted);
  EXPECT_EQ(w.meet.events[knockout].qualifierEvent, halfpipe);
  EXPECT_TRUE(w.prompter.prompts().empty());
}

TEST(EventInfoOk, TheSplitBoxThatCannotBeTickedIsNotTaken) {
  // stored is whether a ticked split box with three judges is kept, and a locked box in the layout
  // is expected exactly when it is not kept.
  struct Row {
    const char* name;
    int meetCode;
    Discipline discipline;
    RuleTypeChoice ruleType;
    bool stored;
  };
  // The aerials discipline and halfpipe under kCodeJUN lock the box; halfpipe under kCodeCAN and
  // tabletop take it.
  const Row rows[] = {
      {"aerials discipline", kCodeNAT, Discipline::Aerials, R::Aerials, false},
      {"halfpipe in a USSA meet", kCodeJUN, Discipline::HalfPipe, R::HundredPointAveraged, false},
      {"halfpipe in a Canadian meet", kCodeCAN, Discipline::HalfPipe, R::HundredPointAveraged,
       true},
      {"tabletop", kCodeDIV, Discipline::TableTop, R::Aerials, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestWorld w;
    setMeetCode(w.meet, row.meetCode);
    const int e = AddEvent(w.ctx, w.meet, row.discipline, row.ruleType);
    EventInfoValues values = OpenEventInfo(w.ctx, w.meet, e);
    values.splitJudges = true;
    values.judgeCount = 3;
    // The outcome is not checked here, only whether splitJudges was stored.
    ApplyEventInfo(w.ctx, w.meet, e, values);
    EXPECT_EQ(w.meet.events[e].splitJudges, row.stored);
    EXPECT_EQ(eventInfoLayout(w.meet, e).splitJudgesLocked, !row.stored);
  }
}

TEST(EventInfoOk, ValuesThePageDoesNotOfferAreNotTaken) {
  TestWorld w;
  const int aussie = AddEvent(w.ctx, w.meet, Discipline::Moguls, R::AussieMoguls);
  const int duals = AddEvent(w.ctx, w.meet, Discipline::Duals, R::FivePointDuals);
  EventInfoValues values = OpenEventInfo(w.ctx, w.meet, aussie);
  // Aussie moguls keep three judges, so a count of five in the values is stored as 3.
  values.judgeCount = 5;
  values.elimMode = ElimMode::LastRunWins;  // no phases on the halfpipe panel
  ASSERT_EQ(ApplyEventInfo(w.ctx, w.meet, aussie, values), PageOutcome::Accepted);
  EXPECT_EQ(w.meet.events[aussie].judgeCount, 3);
  EXPECT_EQ(w.meet.events[aussie].elimMode, ElimMode::GreatestRunWins);

  values = OpenEventInfo(w.ctx, w.meet, duals);
  values.elimMode = ElimMode::BestTwoJumps;  // duals have no run winner
  // Nine judges on duals are stored as five, the count AddEvent gives duals, and the mode falls
  // back to GreatestRunWins.
  values.judgeCount = 9;
  ASSERT_EQ(ApplyEventInfo(w.ctx, w.meet, duals, values), PageOutcome::Accepted);
  EXPECT_EQ(w.meet.events[duals].elimMode, ElimMode::GreatestRunWins);
  EXPECT_EQ(w.meet.events[duals].judgeCount, 5);
}

// A halfpipe event of discipline Other (its scale may change in any meet) in
// which one skier holds marks 85, 70 and 0 in run 1.
struct ScoredHalfpipe {
  TestWorld w;
  // Member initialisers run in declaration order, so w exists before e and skier are made from it.
  int e = AddEvent(w.ctx, w.meet, Discipline::Other, R::HundredPointAveraged);
  Entrant& skier = w.addEntrant("PIPE,Pat", 'F', 4);
  ScoredHalfpipe() {
    w.meet.events[e].judgeCount = 3;
    skier.entered[e] = true;
    // Seven marks, with -1 for judges beyond the three in use; the checks below expect 0 and -1 to
    // survive any conversion unchanged.
    runScore(w.ctx, skier, e, 0).judge = {85, 70, 0, -1, -1, -1, -1};
    markScored(w.meet, skier, e, 0);
  }
  // findRunScore is dereferenced without a check, so run() relies on the run-1 score the
  // constructor creates.
  const RunScore& run() const { return *findRunScore(skier, e, 0); }
  // Opens the page, sets split and qualifier, and presses OK; the default qualifier of -1 is the
  // value a refused qualifier is cleared to.
  PageOutcome ok(bool split, int qualifier = -1) {
    EventInfoValues values = OpenEventInfo(w.ctx, w.meet, e);
    values.splitJudges = split;
    values.qualifierEvent = qualifier;
    return ApplyEventInfo(w.ctx, w.meet, e, values);
  }
};

TEST(EventInfoScale, TheAnswerDecidesWhetherTheMarksAreConverted) {
  struct Row {
    // first is judge 0's mark after OK, and runPoints is the run score afterwards.
    const char* name;
    Answer answer;
    PageOutcome outcome;
    double first;
    bool split;
    double runPoints;
  };
  // Yes divides the marks by 10; No keeps 85 and 70, which still add to 155; Cancel keeps the page
  // open with split judges off.
  const Row rows[] = {
      // 8.5 + 7.0 + 0, added on the 10-point scale.
      {"Yes", Answer::Yes, PageOutcome::Accepted, 8.5, true, 15.5},
      {"No", Answer::No, PageOutcome::Accepted, 85, true, 155},
      {"Cancel", Answer::Cancel, PageOutcome::StaysOpen, 85, false, -1},  // not scored again
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScoredHalfpipe h;
    // The scale warning is answered first and the conversion question second, so the second answer
    // decides the row.
    h.w.prompter.queue(Answer::Ok);  // the scale warning
    h.w.prompter.queue(row.answer);
    EXPECT_EQ(h.ok(true), row.outcome);
    EXPECT_EQ(h.w.prompter.texts(), (Texts{kTenScale, kToTen}));
    EXPECT_DOUBLE_EQ(h.run().judge[0], row.first);
    // Zero stays zero and an unused judge's -1 stays -1 whatever the answer.
    EXPECT_EQ(h.run().judge[2], 0);
    EXPECT_EQ(h.run().judge[3], -1);
    EXPECT_EQ(h.w.meet.events[h.e].splitJudges, row.split);
    EXPECT_DOUBLE_EQ(h.run().runPoints, row.runPoints);
  }
}

TEST(EventInfoScale, BackFromTenPointMultipliesWithoutTheScaleWarnings) {
  ScoredHalfpipe h;
  h.w.prompter.queue(Answer::Ok);
  h.w.prompter.queue(Answer::Yes);
  // Converting to 10-point with Yes first leaves the marks at 8.5 and 7.
  ASSERT_EQ(h.ok(true), PageOutcome::Accepted);
  h.w.prompter.clear();
  // Turning split judges off asks only the multiply question; the scale warning comes only when
  // turning it on.
  h.w.prompter.queue(Answer::Yes);
  EXPECT_EQ(h.ok(false), PageOutcome::Accepted);
  EXPECT_EQ(h.w.prompter.texts(), Texts{kFromTen});
  EXPECT_DOUBLE_EQ(h.run().judge[0], 85);
  EXPECT_DOUBLE_EQ(h.run().judge[1], 70);
}

TEST(EventInfoScale, ALaterRefusalLeavesTheMarksUnconvertedSoASecondOkConvertsOnce) {
  ScoredHalfpipe h;
  h.w.prompter.queue(Answer::Ok);
  h.w.prompter.queue(Answer::Yes);
  // The event named as its own qualifier is refused after the conversion question was answered
  // Yes, yet the marks stay 85 and split judges stay off.
  EXPECT_EQ(h.ok(true, h.e), PageOutcome::StaysOpen);
  EXPECT_EQ(h.w.prompter.texts(), (Texts{kTenScale, kToTen, kSameEvent}));
  EXPECT_DOUBLE_EQ(h.run().judge[0], 85);
  EXPECT_FALSE(h.w.meet.events[h.e].splitJudges);

  // A second OK without the bad qualifier asks both questions again and converts once, giving 8.5
  // rather than 0.85.
  h.w.prompter.queue(Answer::Ok);
  h.w.prompter.queue(Answer::Yes);
  EXPECT_EQ(h.ok(true), PageOutcome::Accepted);
  EXPECT_DOUBLE_EQ(h.run().judge[0], 8.5);
}

TEST(EventInfoEditing, AQualifierIsNeverTheEventItself) {
  TestWorld w;
  const int e = AddEvent(w.ctx, w.meet, Discipline::Aerials, R::Aerials);
  EventInfoValues values = OpenEventInfo(w.ctx, w.meet, e);
  // A preset qualifier is cleared to -1 when the page's own event is chosen.
  values.qualifierEvent = 5;
  ChooseQualifier(w.ctx, w.meet, e, values, e);
  EXPECT_EQ(values.qualifierEvent, -1);
  EXPECT_EQ(w.prompter.texts(), Texts{"Qualifying event must not be the same event"});
}

TEST(EventInfoEditing, HalfpipeRoundsThatAreBothFinalsAreOfferedAFix) {
  struct Row {
    const char* name;
    std::vector<Answer> answers;
    ElimMode pageMode;
    ElimMode qualifierMode;
    Texts prompts;
  };
  // The second-round text is about the page's event and the first-round text about the chosen
  // qualifier; in the first row each Yes is followed by an Ok to the change notice.
  const char* kSecond = "Second round of HP should not be SemiFinal/Final. Fix?";
  const char* kFirst = "First round of HP should not be SemiFinal/Final. Fix?";
  const Row rows[] = {
      {"both fixed",
       {Answer::Yes, Answer::Ok, Answer::Yes, Answer::Ok},
       ElimMode::GreatestRunWins,
       ElimMode::GreatestRunWins,
       {kSecond, "HalfPipe2 changed!", kFirst, "HalfPipe changed!"}},
      {"neither fixed",
       {Answer::No, Answer::No},
       ElimMode::SecondRunWins,
       ElimMode::SecondRunWins,
       {kSecond, kFirst}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestWorld w;
    const int first = AddEvent(w.ctx, w.meet, Discipline::HalfPipe, R::HundredPointAveraged);
    const int second = AddEvent(w.ctx, w.meet, Discipline::HalfPipe, R::HundredPointAveraged);
    // Both rounds use SecondRunWins, the qualifier stored in its event and the page's event in its
    // values, so each round is asked about.
    w.meet.events[first].elimMode = ElimMode::SecondRunWins;
    EventInfoValues values = OpenEventInfo(w.ctx, w.meet, second);
    values.elimMode = ElimMode::SecondRunWins;
    for (Answer a : row.answers) w.prompter.queue(a);
    // The qualifier is set whatever the answers; a Yes resets the mode to GreatestRunWins, in the
    // values for the page's event or in the stored qualifier event.
    ChooseQualifier(w.ctx, w.meet, second, values, first);
    EXPECT_EQ(values.qualifierEvent, first);
    EXPECT_EQ(values.elimMode, row.pageMode);
    EXPECT_EQ(w.meet.events[first].elimMode, row.qualifierMode);
    EXPECT_EQ(w.prompter.texts(), row.prompts);
  }
}

TEST(EventInfoEditing, DualJudgeCountsOtherThanFiveOrSevenAreQuestioned) {
  struct Row {
    const char* name;
    int judges;
    bool scored;
    std::vector<Answer> answers;
    int kept;
    Texts prompts;
  };
  const char* kFiveSeven =
      "Dual event does not have 5 or 7 judges.  Other numbers will have incorrect weightings. "
      "Are you sure?";
  const char* kOdd =
      "Dual event does not have an odd number of judges. This may cause illegal ties. Are you "
      "sure?";
  const char* kScored = "You cannot change the number of judges in a dual event with scores.";
  // kept is the judge count left in the values. A No to either question, or any stored scores,
  // puts back 5, and seven needs no question. An even count brings the odd-number question after
  // the 5-or-7 one, while three brings only the first.
  const Row rows[] = {
      {"seven", 7, false, {}, 7, {}},
      {"four, sure twice", 4, false, {Answer::Yes, Answer::Yes}, 4, {kFiveSeven, kOdd}},
      {"four, not sure", 4, false, {Answer::No}, 5, {kFiveSeven}},
      {"six, not sure of the tie", 6, false, {Answer::Yes, Answer::No}, 5, {kFiveSeven, kOdd}},
      {"three", 3, false, {Answer::Yes}, 3, {kFiveSeven}},
      {"three with scores", 3, true, {Answer::Yes}, 5, {kFiveSeven, kScored}},
      {"seven with scores", 7, true, {}, 5, {kScored}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestWorld w;
    const int e = AddEvent(w.ctx, w.meet, Discipline::Duals, R::FivePointDuals);
    w.meet.events[e].scored = row.scored;
    EventInfoValues values = OpenEventInfo(w.ctx, w.meet, e);
    for (Answer a : row.answers) w.prompter.queue(a);
    ChooseJudgeCount(w.ctx, w.meet, e, values, row.judges);
    EXPECT_EQ(values.judgeCount, row.kept);
    EXPECT_EQ(w.prompter.texts(), row.prompts);
    // No queued answer may be left over, so each row lists exactly the questions asked.
    EXPECT_EQ(w.prompter.unusedAnswers(), 0u);
  }
}

TEST(EventInfoEditing, KnockoutsTakeAnyNumberAndAussieMogulsKeepThree) {
  TestWorld w;
  const int knockout = AddEvent(w.ctx, w.meet, Discipline::Knockout, R::DualAerials);
  EventInfoValues values = OpenEventInfo(w.ctx, w.meet, knockout);
  // A knockout takes four judges without any question.
  ChooseJudgeCount(w.ctx, w.meet, knockout, values, 4);
  EXPECT_EQ(values.judgeCount, 4);
  EXPECT_TRUE(w.prompter.prompts().empty());

  const int aussie = AddEvent(w.ctx, w.meet, Discipline::Moguls, R::AussieMoguls);
  values = OpenEventInfo(w.ctx, w.meet, aussie);
  // Opening the page already cuts the Aussie count to 3 in the values and shows a notice, while
  // the event itself still holds 5.
  EXPECT_EQ(w.prompter.texts(), Texts{"Number of judges changed to 3 in Aussie Moguls"});
  EXPECT_EQ(values.judgeCount, 3);
  EXPECT_EQ(w.meet.events[aussie].judgeCount, 5);  // stored only by OK
  // A later choice of five is ignored, since the layout offers 3 alone.
  ChooseJudgeCount(w.ctx, w.meet, aussie, values, 5);
  EXPECT_EQ(values.judgeCount, 3);
  EXPECT_EQ(eventInfoLayout(w.meet, aussie).judgeCounts, std::vector<int>{3});
}

TEST(EventInfoLayout, ThePageShowsWhatTheRuleSetUses) {
  // winners are the elimination modes offered, in order; firstLabel is the English label of the
  // first (nullptr skips that check), and the flags say which controls show.
  struct Row {
    const char* name;
    int meetCode;
    Discipline discipline;
    RuleTypeChoice ruleType;
    std::vector<ElimMode> winners;
    const char* firstLabel;
    bool split;
    bool runoffs;
    bool features;
    bool paceNote;
  };
  using E = ElimMode;
  const E g = E::GreatestRunWins, s = E::SecondRunWins, l = E::LastRunWins, b = E::BestTwoJumps;
  const char* kBest = "Greatest run wins";
  // Tabletop offers LastRunWins only under kCodeEQS, where its first choice reads like aerials;
  // duals offer no run winner but show runoffs; only moguls show the pace note and only
  // multi-feature shows the feature count.
  const Row rows[] = {
      {"aerials",
       kCodeDIV,
       Discipline::Aerials,
       R::Aerials,
       {g, s, l, b},
       "Total of both jumps",
       true,
       false,
       false,
       false},
      {"tabletop",
       kCodeDIV,
       Discipline::TableTop,
       R::Aerials,
       {g, s, b},
       kBest,
       true,
       false,
       false,
       false},
      {"tabletop in EQS",
       kCodeEQS,
       Discipline::TableTop,
       R::Aerials,
       {g, s, l, b},
       "Total of both jumps",
       true,
       false,
       false,
       false},
      {"moguls",
       kCodeDIV,
       Discipline::Moguls,
       R::StandardMoguls,
       {g, s, l},
       kBest,
       false,
       false,
       false,
       true},
      {"big air",
       kCodeDIV,
       Discipline::BigAir,
       R::HundredPointAveraged,
       {g, s, b},
       kBest,
       true,
       false,
       false,
       false},
      {"multi-feature",
       kCodeDIV,
       Discipline::Other,
       R::MultiFeature,
       {g, s},
       kBest,
       false,
       false,
       true,
       false},
      {"duals",
       kCodeDIV,
       Discipline::Duals,
       R::FivePointDuals,
       {},
       nullptr,
       false,
       true,
       false,
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestWorld w;
    setMeetCode(w.meet, row.meetCode);
    const int e = AddEvent(w.ctx, w.meet, row.discipline, row.ruleType);
    const EventInfoLayout layout = eventInfoLayout(w.meet, e);
    std::vector<ElimMode> winners;
    for (const ElimChoice& c : layout.runWinners) winners.push_back(c.mode);
    EXPECT_EQ(winners, row.winners);
    // The run winner control shows exactly when at least one mode is offered.
    EXPECT_EQ(layout.showRunWinner, !row.winners.empty());
    if (row.firstLabel) {
      // The label is read in English regardless of the context language.
      EXPECT_EQ(layout.runWinners[0].label.text(Language::English), row.firstLabel);
    }
    EXPECT_EQ(layout.showSplitJudges, row.split);
    EXPECT_EQ(layout.showRunoffs, row.runoffs);
    EXPECT_EQ(layout.showFeatureCount, row.features);
    EXPECT_EQ(layout.showPaceNote, row.paceNote);
  }
}

}  // namespace
}  // namespace velmora
