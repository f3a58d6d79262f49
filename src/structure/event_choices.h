#pragma once
// The Add an Event screen: the event types it offers, the rule types each
// type allows and what a choice makes of an event; adding an event and
// changing an existing event's type.

#include <optional>
#include <span>

#include "core/messages.h"
#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

// The rule types of the screen's second list.
enum class RuleTypeChoice {
  Aerials,
  DualAerials,
  StandardMoguls,
  AussieMoguls,
  FivePointDuals,
  HundredPointDuals,  // refused: treated as five-point
  HundredPointAveraged,
  TenPointAdded,
  MultiFeature,
};

// What a choice makes of an event.
struct RuleTypeResult {
  RuleSet ruleSet = RuleSet::Aerials;
  bool splitJudges = false;
};

// One event type of the screen: its label, the discipline it announces and
// its rule types, the first preselected.
struct EventTypeChoice {
  Message label;
  Discipline discipline;
  std::span<const RuleTypeChoice> ruleTypes;
};

// The event types in screen order; None is not offered.
std::span<const EventTypeChoice> eventTypeChoices();

// The event type of a discipline; null for one the screen does not offer.
const EventTypeChoice* eventTypeOf(Discipline discipline);

Message ruleTypeLabel(RuleTypeChoice choice);
RuleTypeResult ruleTypeResult(RuleTypeChoice choice);

// The choice the screen is preset to for an existing event; none when the
// event's rule set is not one its discipline offers (an old AcroSki event).
std::optional<RuleTypeChoice> currentRuleType(const Event& event);

// The discipline's title in the screen language, as the screen names events.
const std::string& disciplineTitle(const ProgramContext& ctx, Discipline discipline);

// Adds an event of the discipline and rule type with the defaults of a new
// event. Returns its index, or -1 when the meet already holds 15 events (told)
// or the discipline does not offer the rule type (nothing happens).
int AddEvent(ProgramContext& ctx, Meet& meet, Discipline discipline, RuleTypeChoice ruleType);

// Gives event e another discipline and rule type. Refused (false) when the
// rule set would change while the event holds scores, and for a rule type
// the discipline does not offer.
bool ChangeEventType(ProgramContext& ctx, Meet& meet, int e, Discipline discipline,
                     RuleTypeChoice ruleType);

}  // namespace velmora
