/*
 * Computes combined standings. ComputeCombined first turns each dual event's ranking into values.
 * It then finds each event's best value per sex class among eligible entrants, scales every
 * entrant's value against that best and the event weight, and sums the counted events. With
 * combined groups, only the highest of an entrant's events sharing a letter counts; a total of -1
 * means nothing counted.
 */
#include "scoring/combined.h"

#include <array>
#include <cmath>

#include "model/meet.h"
#include "scoring/panel.h"
#include "scoring/ranking.h"

namespace velmora {
namespace {

// Column of best: 0 for women, 1 for men, 2 for any other sex letter.
int sexClass(char sex) { return sex == 'F' ? 0 : sex == 'M' ? 1 : 2; }

bool counting(const Event& event) { return event.inCombined; }

// DNS and No Show leave a value missing; DNF and DSQ do not.
bool valueMissing(double result) {
  // Matches values near -1 or near -4, allowing for rounding; every other value, other negatives
  // included, counts as present.
  return (result > -1.5 && result < -0.5) || (result > -4.5 && result < -3.5);
}

}  // namespace

double CombinedValue(const Meet& meet, const Entrant& entrant, int e) {
  const Event& event = meet.events[e];
  // Dual events use the value DualCombinedValues stored in bestRunValue.
  if (event.ruleSet == RuleSet::Duals) return entrant.bestRunValue[e];
  if (event.elimMode == ElimMode::SecondRunWins) {
    const RunScore* first = findRunScore(entrant, e, 0);
    // In this mode only the first run's points count; an entrant with no first run gets -1.
    return first ? first->runPoints : -1;
  }
  return entrant.eventScore[e];
}

bool CombinedEligible(const Meet& meet, const Entrant& entrant, bool includeEveryone) {
  if (includeEveryone) return true;
  if (!meet.combinedGroupsInUse) {
    for (int e = 0; e < meet.eventCount; ++e) {
      if (counting(meet.events[e]) && valueMissing(entrant.eventScore[e])) return false;
    }
    return true;
  }
  for (int e = 0; e < meet.eventCount; ++e) {
    const Event& event = meet.events[e];
    if (!counting(event)) continue;
    const char letter = event.combinedGroup;
    // An event without a group letter must have a value of its own.
    if (letter == 0) {
      if (valueMissing(entrant.eventScore[e])) return false;
      continue;
    }
    bool satisfied = false;
    // A grouped event is satisfied when any counting event with the same letter has a value, so
    // one result covers the whole group.
    for (int g = 0; g < meet.eventCount && !satisfied; ++g) {
      satisfied = counting(meet.events[g]) && meet.events[g].combinedGroup == letter &&
                  !valueMissing(entrant.eventScore[g]);
    }
    if (!satisfied) return false;
  }
  return true;
}

double SumCombined(const Meet& meet, Entrant& entrant) {
  std::array<double, kMaxEvents> a{};
  for (int e = 0; e < meet.eventCount; ++e) {
    const double points = entrant.combinedPoints[e];
    // Points of zero or below count as nothing.
    a[e] = counting(meet.events[e]) && points > 0 ? points : 0;
  }
  if (meet.combinedGroupsInUse) {
    for (int i = 0; i < meet.eventCount; ++i) {
      const char letter = meet.events[i].combinedGroup;
      // Once the first member with points has settled a group, only its kept event is still
      // nonzero, so visiting the group again changes nothing.
      if (letter == 0 || a[i] == 0 || !counting(meet.events[i])) continue;
      // The largest of the group stays at its own event; the earliest wins
      // among equals, since only a larger later value takes its place.
      int keep = i;
      for (int j = i + 1; j < meet.eventCount; ++j) {
        if (meet.events[j].combinedGroup != letter || a[j] == 0) continue;
        // Group A with 8.0, 9.5 and 9.5 keeps the first 9.5; the other two become 0.
        if (a[j] > a[keep]) keep = j;
      }
      for (int j = i; j < meet.eventCount; ++j) {
        if (j != keep && meet.events[j].combinedGroup == letter) a[j] = 0;
      }
    }
  }
  double total = 0;
  // Runs over every slot, so slots past eventCount, which stay zero, have their countsInCombined
  // flags cleared.
  for (int e = 0; e < kMaxEvents; ++e) {
    entrant.countsInCombined[e] = a[e] > 0;
    total += a[e];
  }
  // -1 marks an entrant with no counted points.
  return total == 0 ? -1 : total;
}

void DualCombinedValues(ProgramContext& ctx, Meet& meet, int e, bool enteredOnly) {
  if (e < 0 || e >= meet.eventCount) return;
  SortRequest request;
  request.event = e;
  request.primary = SortKey::Sex;
  request.secondary = SortKey::EventResult;
  request.assignPlaces = true;
  const std::vector<int> order = SortEntrants(ctx, meet, request);
  std::array<int, 2> given{};  // women and everybody else, men
  for (int index : order) {
    Entrant& entrant = meet.entrant(index);
    // Entrants who are not entered get 0 and do not use up a place value.
    if (enteredOnly && !entrant.entered[e]) {
      entrant.bestRunValue[e] = 0;
      continue;
    }
    int& k = given[entrant.sex == 'M' ? 1 : 0];
    // Values fall by a factor of 0.98 per place within each group: 30, then 29.4, then 28.812.
    entrant.bestRunValue[e] = 30 * std::pow(0.98, k);
    ++k;
  }
}

void ComputeCombined(ProgramContext& ctx, Meet& meet, bool includeEveryone, bool raw,
                     bool useEventWeights) {
  for (int e = 0; e < meet.eventCount; ++e) {
    // Dual values must be in place before the best values and CombinedValue read bestRunValue.
    if (meet.events[e].ruleSet == RuleSet::Duals) DualCombinedValues(ctx, meet, e, true);
  }
  std::array<std::array<double, kCombinedSexClasses>, kMaxEvents> best{};
  for (auto& entrant : meet.entrants) {
    // Only eligible entrants set the best values, but every entrant is scored against them below.
    entrant->combinedEligible = CombinedEligible(meet, *entrant, includeEveryone);
    if (!entrant->combinedEligible) continue;
    for (int e = 0; e < meet.eventCount; ++e) {
      if (!counting(meet.events[e])) continue;
      double& b = best[e][sexClass(entrant->sex)];
      // best starts at 0, so negative values never set it.
      b = std::max(b, CombinedValue(meet, *entrant, e));
    }
  }
  for (auto& entrant : meet.entrants) {
    for (int e = 0; e < meet.eventCount; ++e) {
      const Event& event = meet.events[e];
      if (!counting(event)) continue;
      const double value = CombinedValue(meet, *entrant, e);
      double x = value;
      if (!raw) {
        const double b = best[e][sexClass(entrant->sex)];
        // Only women and men have weights of their own; everybody else is
        // weighed with the women, as the dual values group them.
        const double weight =
            useEventWeights ? (entrant->sex == 'M' ? event.fspMale : event.fspFemale) : 10.0;
        // A value of 45 with best 60 and weight 10 gives 7.5; a best of 0 gives -1.
        x = b > 0 ? value * weight / b : -1;
      }
      entrant->combinedPoints[e] = cutJumpHundredths(x);
    }
    entrant->combinedTotal = SumCombined(meet, *entrant);
  }
}

}  // namespace velmora
