/*
 * Holds the fixed table of event types the Add an Event screen offers, each with its discipline
 * and allowed rule types, and maps a rule-type choice to the rule set and split-judge flag it
 * gives an event. Adding and retyping an event both go through resolveRuleType, which checks the
 * choice against the discipline's table entry and turns 100-point duals into five-point.
 * applyRuleType then writes the result. Event codes are recomputed after each change.
 */
#include "structure/event_choices.h"

#include <array>

#include "core/context.h"
#include "core/text_format.h"
#include "model/meet.h"
#include "model/model_messages.h"
#include "scoring/scoring_messages.h"
#include "structure/event_rules.h"
#include "structure/structure_messages.h"

namespace velmora {
namespace {

using R = RuleTypeChoice;

// Rule-type lists shared by the table entries: Aerials and TableTop share one, as do the three
// 100-point disciplines.
constexpr std::array kAerials{R::Aerials};
constexpr std::array kKnockout{R::DualAerials};
constexpr std::array kMoguls{R::StandardMoguls, R::AussieMoguls};
constexpr std::array kDuals{R::FivePointDuals, R::HundredPointDuals};
constexpr std::array kHundredPoint{R::HundredPointAveraged};
constexpr std::array kOther{R::TenPointAdded, R::HundredPointAveraged, R::MultiFeature};

// Built once on first use; eventTypeChoices and eventTypeOf both return views into this static
// array, so pointers to its entries stay valid for the program's life.
const std::array<EventTypeChoice, 9>& eventTypeTable() {
  static const std::array<EventTypeChoice, 9> table{{
      {StructureMsg::EventTypeAerials, Discipline::Aerials, kAerials},
      {StructureMsg::EventTypeTableTop, Discipline::TableTop, kAerials},
      {StructureMsg::EventTypeKnockout, Discipline::Knockout, kKnockout},
      {StructureMsg::EventTypeMoguls, Discipline::Moguls, kMoguls},
      {StructureMsg::EventTypeDualMoguls, Discipline::Duals, kDuals},
      {StructureMsg::EventTypeHalfpipe, Discipline::HalfPipe, kHundredPoint},
      {StructureMsg::EventTypeSlopestyle, Discipline::Slopestyle, kHundredPoint},
      {StructureMsg::EventTypeBigAirUs, Discipline::BigAir, kHundredPoint},
      {StructureMsg::EventTypeOther, Discipline::Other, kOther},
  }};
  return table;
}

bool offers(const EventTypeChoice& type, RuleTypeChoice choice) {
  for (RuleTypeChoice offered : type.ruleTypes) {
    if (offered == choice) return true;
  }
  return false;
}

// The rule type as the event takes it: the refused 100-point duals is told
// and becomes five-point. Nothing when the discipline does not offer it.
std::optional<RuleTypeResult> resolveRuleType(ProgramContext& ctx, Discipline discipline,
                                              RuleTypeChoice choice) {
  const EventTypeChoice* type = eventTypeOf(discipline);
  if (type == nullptr || !offers(*type, choice)) return std::nullopt;
  if (choice == R::HundredPointDuals) {
    ctx.say(StructureMsg::DualHundredRefused, Buttons::Ok, Icon::Information);
    choice = R::FivePointDuals;
  }
  return ruleTypeResult(choice);
}

// Only rule set, discipline and split flag come from the choice; a non-feature event drops to one
// feature and a duals event has its 100-point flag cleared, matching the refusal in
// resolveRuleType.
void applyRuleType(Event& event, Discipline discipline, const RuleTypeResult& result) {
  event.ruleSet = result.ruleSet;
  event.discipline = discipline;
  event.splitJudges = result.splitJudges;
  if (event.ruleSet != RuleSet::Features) event.featureCount = 1;
  if (event.ruleSet == RuleSet::Duals) event.dualHundred = false;
}

}  // namespace

std::span<const EventTypeChoice> eventTypeChoices() { return eventTypeTable(); }

// Returns the first entry with the discipline; Discipline::None has no entry, so it gives null.
const EventTypeChoice* eventTypeOf(Discipline discipline) {
  for (const EventTypeChoice& type : eventTypeTable()) {
    if (type.discipline == discipline) return &type;
  }
  return nullptr;
}

Message ruleTypeLabel(RuleTypeChoice choice) {
  switch (choice) {
    case R::Aerials: return StructureMsg::RuleTypeAerials;
    case R::DualAerials: return StructureMsg::RuleTypeDualMoguls;
    case R::StandardMoguls: return StructureMsg::RuleTypeStandardMoguls;
    case R::AussieMoguls: return StructureMsg::RuleTypeAussieMoguls;
    case R::FivePointDuals: return StructureMsg::RuleTypeFivePoint;
    case R::HundredPointDuals: return StructureMsg::RuleTypeHundredPointDirect;
    case R::HundredPointAveraged: return ScoringMsg::ScaleHundredPointAveraged;
    case R::TenPointAdded: return ScoringMsg::ScaleTenPointAdded;
    case R::MultiFeature: return ScoringMsg::ScaleMultiFeature;
  }
  return StructureMsg::RuleTypeAerials;
}

// Several choices share a rule set: all three duals kinds give Duals with split judges, and Aussie
// moguls gives the same unsplit Halfpipe result as 100-point averaged.
RuleTypeResult ruleTypeResult(RuleTypeChoice choice) {
  switch (choice) {
    case R::Aerials: return {RuleSet::Aerials, false};
    case R::DualAerials:
    case R::FivePointDuals:
    case R::HundredPointDuals: return {RuleSet::Duals, true};
    case R::StandardMoguls: return {RuleSet::Moguls, true};
    case R::AussieMoguls:
    case R::HundredPointAveraged: return {RuleSet::Halfpipe, false};
    case R::TenPointAdded: return {RuleSet::Halfpipe, true};
    case R::MultiFeature: return {RuleSet::Features, false};
  }
  return {};
}

std::optional<RuleTypeChoice> currentRuleType(const Event& event) {
  const EventTypeChoice* type = eventTypeOf(event.discipline);
  if (type == nullptr) return std::nullopt;
  // The first offered choice whose result matches wins, so a duals event always presets to
  // five-point, and an Other event with a split Halfpipe rule set presets to ten-point added.
  for (RuleTypeChoice choice : type->ruleTypes) {
    const RuleTypeResult result = ruleTypeResult(choice);
    if (result.ruleSet != event.ruleSet) continue;
    // The halfpipe rule set is told apart by its scale.
    if (result.ruleSet == RuleSet::Halfpipe && result.splitJudges != event.splitJudges) continue;
    return choice;
  }
  return std::nullopt;
}

const std::string& disciplineTitle(const ProgramContext& ctx, Discipline discipline) {
  static constexpr std::array<ModelMsg, kDisciplineCount> kTitles{
      ModelMsg::DisciplineAerials,    ModelMsg::DisciplineTableTop, ModelMsg::DisciplineKnockout,
      ModelMsg::DisciplineMoguls,     ModelMsg::DisciplineDuals,    ModelMsg::DisciplineHalfPipe,
      ModelMsg::DisciplineSlopestyle, ModelMsg::DisciplineBigAir,   ModelMsg::DisciplineOther,
      ModelMsg::DisciplineNone};
  // Indexed by the discipline's enum value, so the title table follows Discipline's order, ending
  // with None.
  return ctx.text(kTitles[static_cast<std::size_t>(discipline)]);
}

int AddEvent(ProgramContext& ctx, Meet& meet, Discipline discipline, RuleTypeChoice ruleType) {
  if (meet.eventCount >= kMaxEvents) {
    ctx.say(formatRuntime(ctx.text(StructureMsg::TooManyEvents), kMaxEvents), Buttons::Ok,
            Icon::Warning);
    return -1;
  }
  const std::optional<RuleTypeResult> result = resolveRuleType(ctx, discipline, ruleType);
  if (!result) return -1;

  // Counted before the new event is added, so the first event of a discipline sees 0 and later
  // ones a growing count for the title's repeat character.
  int sameDiscipline = 0;
  for (int i = 0; i < meet.eventCount; ++i) {
    if (meet.events[i].discipline == discipline) ++sameDiscipline;
  }
  const int e = addEvent(meet, result->ruleSet);
  Event& event = meet.events[e];
  applyRuleType(event, discipline, *result);
  event.title = disciplineTitle(ctx, discipline);
  if (const char repeat = repeatCharacter(sameDiscipline)) event.title += repeat;
  recomputeEventCodes(meet);

  // The requested ruleType, not the resolved one, decides the FIS second-run default; for
  // StandardMoguls the two are the same.
  if (meet.meetType != MeetType::Eqs) event.judgeCount = 5;
  if (ruleType == R::StandardMoguls && meet.meetType == MeetType::Fis) {
    event.elimMode = ElimMode::SecondRunWins;
  }
  if (meet.bibsByEvent) ctx.say(StructureMsg::BibsPerEventNote, Buttons::Ok, Icon::Information);
  return e;
}

bool ChangeEventType(ProgramContext& ctx, Meet& meet, int e, Discipline discipline,
                     RuleTypeChoice ruleType) {
  if (!checkEvent(ctx, meet, e, "EventOptions", __LINE__)) return false;
  Event& event = meet.events[e];
  const EventTypeChoice* type = eventTypeOf(discipline);
  if (type == nullptr || !offers(*type, ruleType)) return false;
  // Both duals choices map to Duals, so switching between them never counts as a rule-set change
  // and is allowed with scores.
  if (ruleTypeResult(ruleType).ruleSet != event.ruleSet && eventHoldsScores(event)) {
    ctx.say(StructureMsg::CannotChangeRuleType, Buttons::Ok, Icon::Warning);
    return false;
  }
  const std::optional<RuleTypeResult> result = resolveRuleType(ctx, discipline, ruleType);
  // The choice passed the offers check above, so resolveRuleType returns a value here.
  applyRuleType(event, discipline, *result);
  recomputeEventCodes(meet);
  return true;
}

}  // namespace velmora
