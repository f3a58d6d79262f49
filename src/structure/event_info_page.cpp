/*
 * Backs the Info page of an event's options. eventInfoLayout decides which run winners, judge
 * counts and boxes the page offers for the event's rule set, discipline and meet type;
 * OpenEventInfo fills the page from the event; ChooseQualifier and ChooseJudgeCount react to edits
 * with questions. ApplyEventInfo first pulls the page values back to offered choices and runs its
 * checks in order. It then converts scores if the split scale changes, stores the values and
 * recomputes an event that holds scores. Refused checks return StaysOpen and may reset a page
 * value.
 */
#include "structure/event_info_page.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/context.h"
#include "model/meet.h"
#include "scoring/points_scale.h"
#include "scoring/run_score.h"
#include "scoring/scoring_messages.h"
#include "structure/event_rules.h"
#include "structure/structure_messages.h"

namespace velmora {
namespace {

constexpr std::string_view kUnit = "EventOptions";
constexpr int kMinJudges = 2;
constexpr std::array<int, kRunoffChoices> kRunoffs{0, 4, 8};

bool aerialsOrMoguls(const Event& event) {
  return event.ruleSet == RuleSet::Aerials || event.ruleSet == RuleSet::Moguls;
}

// TableTop outside EQS meets is scored as plain aerials: no phases, and its
// first run winner reads as the best run.
bool plainTableTop(const Meet& meet, const Event& event) {
  return event.discipline == Discipline::TableTop && meet.meetType != MeetType::Eqs;
}

// Locks only a box that is off: an unticked split can't be ticked for an Aerials discipline or, in
// USSA meets, for halfpipe, slopestyle and big air, but a ticked box can always be cleared.
bool splitJudgesLocked(const Meet& meet, const Event& event) {
  if (event.splitJudges) return false;
  if (event.discipline == Discipline::Aerials) return true;
  const bool pointsDiscipline = event.discipline == Discipline::HalfPipe ||
                                event.discipline == Discipline::Slopestyle ||
                                event.discipline == Discipline::BigAir;
  return pointsDiscipline && meet.meetType == MeetType::Ussa;
}

bool validQualifier(const Meet& meet, int q) { return q >= 0 && q < meet.eventCount; }

// A value the page does not offer for the event (a run winner of another rule
// set, a panel Aussie moguls do not use, a split box that cannot be ticked)
// is not taken: the stored value stays.
void keepToOfferedChoices(const Meet& meet, int e, EventInfoValues& values) {
  const Event& event = meet.events[e];
  const EventInfoLayout layout = eventInfoLayout(meet, e);
  const auto& winners = layout.runWinners;
  // For Duals the layout offers no run winners, so none_of is true and the stored run winner is
  // always kept.
  if (std::none_of(winners.begin(), winners.end(),
                   [&values](const ElimChoice& c) { return c.mode == values.elimMode; })) {
    values.elimMode = event.elimMode;
  }
  const auto& counts = layout.judgeCounts;
  if (std::find(counts.begin(), counts.end(), values.judgeCount) == counts.end()) {
    // An Aussie event offers only 3, so any other number becomes 3; otherwise a number that is not
    // offered reverts to the stored one.
    values.judgeCount = counts.size() == 1 ? counts.front() : event.judgeCount;
  }
  if (values.splitJudges && layout.splitJudgesLocked) values.splitJudges = false;
}

// Shows "<event title> changed!".
void tellChanged(ProgramContext& ctx, const Event& event) {
  ctx.say(event.title + ctx.text(StructureMsg::EventChanged), Buttons::Ok, Icon::Information);
}

void storeInfo(Event& event, const EventInfoValues& values) {
  // The count is clamped to 2..kMaxJudges whatever the page held; feature count is clamped to
  // 1..kMaxFeatures only for Features events, and others keep 1.
  event.judgeCount = std::clamp(values.judgeCount, kMinJudges, kMaxJudges);
  event.splitJudges = values.splitJudges;
  event.elimMode = values.elimMode;
  event.featureCount =
      event.ruleSet == RuleSet::Features ? std::clamp(values.featureCount, 1, kMaxFeatures) : 1;
  event.runoffFemale = runoffFromChoice(values.runoffChoiceFemale);
  event.runoffMale = runoffFromChoice(values.runoffChoiceMale);
}

}  // namespace

int runoffFromChoice(int choice) {
  // Out-of-range choices clamp to the ends: -1 gives 0, 5 gives 8.
  return kRunoffs[static_cast<std::size_t>(std::clamp(choice, 0, kRunoffChoices - 1))];
}

// Any runoff from 1 to 4 reads as choice 1 and anything above 4 as choice 2, so a stored 6 opens
// as the eighth and is saved back as 8.
int runoffChoiceOf(int runoff) {
  if (runoff <= 0) return 0;
  return runoff <= 4 ? 1 : 2;
}

Message splitPanelLabel(int judges) {
  static constexpr std::array<StructureMsg, kMaxJudges - 1> kLabels{
      StructureMsg::SplitPanel2, StructureMsg::SplitPanel3, StructureMsg::SplitPanel4,
      StructureMsg::SplitPanel5, StructureMsg::SplitPanel6, StructureMsg::SplitPanel7};
  // Clamped to 2..kMaxJudges and shifted by 2: 3 judges gives index 1, SplitPanel3; 1 judge is
  // treated as 2.
  return kLabels[static_cast<std::size_t>(std::clamp(judges, kMinJudges, kMaxJudges) - kMinJudges)];
}

Message runoffLabel(int choice) {
  static constexpr std::array<StructureMsg, kRunoffChoices> kLabels{
      StructureMsg::RunoffNone, StructureMsg::RunoffFourth, StructureMsg::RunoffEighth};
  return kLabels[static_cast<std::size_t>(std::clamp(choice, 0, kRunoffChoices - 1))];
}

EventInfoLayout eventInfoLayout(const Meet& meet, int e) {
  EventInfoLayout layout;
  if (e < 0 || e >= meet.eventCount) return layout;
  const Event& event = meet.events[e];
  const RuleSet rs = event.ruleSet;
  layout.showPaceNote = rs == RuleSet::Moguls;
  layout.showFeatureCount = rs == RuleSet::Features;
  layout.showRunWinner = rs != RuleSet::Duals;
  if (layout.showRunWinner) {
    // Aerials other than plain TableTop label greatest-run as both jumps. The last-run choice is
    // offered only for aerials and moguls outside plain TableTop, and best two jumps only for the
    // Aerials rule set or the BigAir discipline.
    const bool bothJumps = rs == RuleSet::Aerials && !plainTableTop(meet, event);
    layout.runWinners.push_back({ElimMode::GreatestRunWins, bothJumps
                                                                ? StructureMsg::ElimBothJumps
                                                                : StructureMsg::ElimGreatestRun});
    layout.runWinners.push_back({ElimMode::SecondRunWins, StructureMsg::ElimSecondRun});
    if (aerialsOrMoguls(event) && !plainTableTop(meet, event)) {
      layout.runWinners.push_back({ElimMode::LastRunWins, StructureMsg::ElimLastRun});
    }
    if (rs == RuleSet::Aerials || event.discipline == Discipline::BigAir) {
      layout.runWinners.push_back({ElimMode::BestTwoJumps, StructureMsg::ElimBestTwoJumps});
    }
  }
  layout.showSplitJudges = rs == RuleSet::Aerials || rs == RuleSet::Halfpipe;
  layout.splitJudgesLocked = layout.showSplitJudges && splitJudgesLocked(meet, event);
  layout.showRunoffs = rs == RuleSet::Duals;
  // Aussie moguls offer exactly 3 judges; every other event offers each count from 2 to
  // kMaxJudges.
  if (isAussieMoguls(event)) {
    layout.judgeCounts = {3};
  } else {
    for (int j = kMinJudges; j <= kMaxJudges; ++j) layout.judgeCounts.push_back(j);
  }
  return layout;
}

EventInfoValues OpenEventInfo(ProgramContext& ctx, const Meet& meet, int e) {
  EventInfoValues values;
  if (!checkEvent(ctx, meet, e, kUnit, __LINE__)) return values;
  const Event& event = meet.events[e];
  values.title = event.title;
  values.judgeCount = event.judgeCount;
  values.splitJudges = event.splitJudges;
  values.elimMode = event.elimMode;
  values.featureCount = event.featureCount;
  values.runoffChoiceFemale = runoffChoiceOf(event.runoffFemale);
  values.runoffChoiceMale = runoffChoiceOf(event.runoffMale);
  values.qualifierEvent = event.qualifierEvent;
  // Only the proposed value changes; the stored count stays until OK.
  if (isAussieMoguls(event) && event.judgeCount != 3) {
    ctx.say(StructureMsg::AussieJudgesThree, Buttons::Ok, Icon::Information);
    values.judgeCount = 3;
  }
  return values;
}

void ChooseQualifier(ProgramContext& ctx, Meet& meet, int e, EventInfoValues& values,
                     int qualifier) {
  if (!checkEvent(ctx, meet, e, kUnit, __LINE__)) return;
  if (qualifier == e) {
    ctx.say(StructureMsg::QualifierNotSameEvent, Buttons::Ok, Icon::Warning);
    values.qualifierEvent = -1;
    return;
  }
  // Covers -1 and any index past the meet's events: the page's qualifier is cleared without a
  // message.
  if (!validQualifier(meet, qualifier)) {
    values.qualifierEvent = -1;
    return;
  }
  values.qualifierEvent = qualifier;
  const Event& event = meet.events[e];
  // Only the page's run winner of event e is changed here; it is stored by ApplyEventInfo.
  if (event.ruleSet == RuleSet::Halfpipe && values.elimMode == ElimMode::SecondRunWins &&
      ctx.say(StructureMsg::HpSecondRoundFinal, Buttons::YesNo, Icon::Question, Answer::Yes) ==
          Answer::Yes) {
    values.elimMode = ElimMode::GreatestRunWins;
    tellChanged(ctx, event);
  }
  Event& first = meet.events[qualifier];
  // The qualifier's run winner is written into the meet directly, not into the page values.
  if (first.ruleSet == RuleSet::Halfpipe && first.elimMode != ElimMode::GreatestRunWins &&
      ctx.say(StructureMsg::HpFirstRoundFinal, Buttons::YesNo, Icon::Question, Answer::Yes) ==
          Answer::Yes) {
    first.elimMode = ElimMode::GreatestRunWins;
    tellChanged(ctx, first);
    // The qualifier's standings follow its new run winner at once.
    if (eventHoldsScores(first)) RecomputeEvent(ctx, meet, qualifier);
  }
}

void ChooseJudgeCount(ProgramContext& ctx, const Meet& meet, int e, EventInfoValues& values,
                      int judges) {
  if (!checkEvent(ctx, meet, e, kUnit, __LINE__)) return;
  const Event& event = meet.events[e];
  if (isAussieMoguls(event)) {
    values.judgeCount = 3;
    return;
  }
  judges = std::clamp(judges, kMinJudges, kMaxJudges);
  // Events other than dual moguls, or a count equal to the one shown, are taken without questions.
  if (!isDualMoguls(event) || judges == values.judgeCount) {
    values.judgeCount = judges;
    return;
  }
  // A No keeps the number the page showed before.
  if (judges != 5 && judges != 7 &&
      ctx.say(StructureMsg::DualJudgesFiveOrSeven, Buttons::YesNo, Icon::Question, Answer::No) ==
          Answer::No) {
    return;
  }
  // An even count brings a second question after the first: 6 judges asks both, 3 only the first,
  // 7 neither.
  if (judges % 2 == 0 && ctx.say(StructureMsg::DualJudgesOdd, Buttons::YesNo, Icon::Question,
                                 Answer::No) == Answer::No) {
    return;
  }
  // Even after both Yes answers, an event with scores keeps its judge count.
  if (eventHoldsScores(event)) {
    ctx.say(StructureMsg::DualJudgesScored, Buttons::Ok, Icon::Warning);
    return;
  }
  values.judgeCount = judges;
}

PageOutcome ApplyEventInfo(ProgramContext& ctx, Meet& meet, int e, EventInfoValues& values) {
  if (!checkEvent(ctx, meet, e, kUnit, __LINE__)) return PageOutcome::StaysOpen;
  Event& event = meet.events[e];
  const bool usDivisional = isUsDivisionalMeet(meet);
  // Values the page cannot offer are pulled back before any check, so the checks see only offered
  // choices.
  keepToOfferedChoices(meet, e, values);

  // Only a newly chosen last-run winner is caught here, and the page is reset to greatest run; a
  // stored last-run winner reaches the later US phases check instead.
  if (values.elimMode == ElimMode::LastRunWins && event.elimMode != ElimMode::LastRunWins &&
      event.ruleSet == RuleSet::Moguls && usDivisional) {
    ctx.say(StructureMsg::PhasesNotForUsMoguls, Buttons::Ok, Icon::Warning);
    values.elimMode = ElimMode::GreatestRunWins;
    return PageOutcome::StaysOpen;
  }

  if (event.ruleSet == RuleSet::Halfpipe && values.splitJudges) {
    // In US divisional meets, a split halfpipe-rule event outside Other needs 3 to 5 judges; 6 is
    // refused and the page stays open.
    if (event.discipline != Discipline::Other && (values.judgeCount < 3 || values.judgeCount > 5) &&
        usDivisional) {
      ctx.say(ScoringMsg::TenPointJudgeCount, Buttons::Ok, Icon::Warning);
      return PageOutcome::StaysOpen;
    }
    // The scale information, and in other meets under US rules the warning on
    // the panel size that divisional meets refuse above.
    WarnTenPointScale(ctx, meet, event.discipline, values.judgeCount);
  }

  // The answer is carried out only once every check has passed: a later
  // refusal must not leave the scores converted, or a second OK would convert
  // them again.
  double scaleFactor = 1.0;
  // Asked only when the split box changes on an event that already holds scores; when no factor
  // comes back, the page stays open with nothing changed.
  if (event.ruleSet == RuleSet::Halfpipe && values.splitJudges != event.splitJudges &&
      eventHoldsScores(event)) {
    const std::optional<double> factor = AskHalfpipeScaleFactor(ctx, values.splitJudges);
    if (!factor) return PageOutcome::StaysOpen;
    scaleFactor = *factor;
  }

  if (values.qualifierEvent == e) {
    ctx.say(StructureMsg::FinalSameAsQualifier, Buttons::Ok, Icon::Warning);
    return PageOutcome::StaysOpen;
  }

  if (values.elimMode == ElimMode::LastRunWins && aerialsOrMoguls(event) && usDivisional) {
    ctx.say(StructureMsg::UsNoFisPhases, Buttons::Ok, Icon::Warning);
    return PageOutcome::StaysOpen;
  }

  // The marks are converted on the panel they were given on.
  if (scaleFactor != 1.0) ScaleJudgeValues(ctx, meet, e, scaleFactor);
  storeInfo(event, values);

  const int qualifier = validQualifier(meet, values.qualifierEvent) ? values.qualifierEvent : -1;
  // A dual moguls event takes only a moguls-rule qualifier; otherwise the page's qualifier is put
  // back to the stored one while the other values stay stored, and OK still succeeds.
  if (qualifier != -1 && isDualMoguls(event) && meet.events[qualifier].ruleSet != RuleSet::Moguls) {
    ctx.say(StructureMsg::DualsQualifierMoguls, Buttons::Ok, Icon::Warning);
    values.qualifierEvent = event.qualifierEvent;
  } else {
    event.qualifierEvent = qualifier;
  }

  // An empty title keeps the old one; a longer one is cut to 20 characters.
  if (!values.title.empty()) event.title = values.title.substr(0, kEventTitleLength);

  if (event.ruleSet == RuleSet::Moguls && event.judgeCount == 4) {
    ctx.say(StructureMsg::FourMogulJudges, Buttons::Ok, Icon::Information);
  }
  // Panel, scale and run winner all enter the results.
  if (eventHoldsScores(event)) RecomputeEvent(ctx, meet, e);
  return PageOutcome::Accepted;
}

}  // namespace velmora
