/*
 * Plans the heats and then the run positions of a heat order. drawHeats confirms any overwrite,
 * gives each entered skier in the sex scope a 0-based heat in plan.heat, dealt round robin after a
 * random or national-points order or taken from the age-group table, then orders skiers randomly
 * within heat and sex and numbers them per sex. nationalPointsKeys sets the draw keys from
 * national points.
 */
#include "structure/draw_heats.h"

#include <algorithm>

#include "registry/national_registry.h"
#include "structure/draw_groups.h"
#include "structure/draw_numbering.h"
#include "structure/structure_messages.h"

namespace velmora {
namespace {

bool heatsHeld(DrawWork& work) {
  for (const auto& entrant : work.meet.entrants) {
    const auto e = static_cast<std::size_t>(work.e);
    // Any entered skier with a nonzero seed counts as already holding a heat.
    if (entrant->entered[e] && entrant->seed[e] != 0) return true;
  }
  return false;
}

int heatCount(const RunOrderRequest& request, bool male) {
  return std::clamp(heatsOf(request, male), 1, kMaxHeats);
}

bool takesHeat(DrawWork& work, const Entrant& entrant) {
  return entrant.entered[static_cast<std::size_t>(work.e)] &&
         inSexScope(work.request.sexScope, entrant);
}

}  // namespace

void nationalPointsKeys(DrawWork& work, Discipline discipline) {
  const NationalRegistry& registry = LoadNationalLists(work.ctx);
  for (int index : work.list) {
    Entrant& entrant = work.entrant(index);
    const CUssaPerson* person = registry.findByNationalId(entrant.nationalId);
    const int points = person ? NationalPoints(*person, discipline) : 0;
    // Skiers with points keep their points as the key; the others get a key from the random stream
    // that is never positive, so it never ties with a ranked skier's key.
    entrant.drawKey = points > 0 ? points : -(work.random.next() / 2);
  }
}

namespace {

// Heats in list order: 0, 1, ... per sex, wrapping at the sex's heat count.
void dealHeats(DrawWork& work) {
  int counter = 0;
  char sex = 0;
  for (int index : work.list) {
    const Entrant& entrant = work.entrant(index);
    // The counter restarts at each change of sex, which relies on the list being sorted by sex;
    // with 3 heats the skiers of a sex get 0, 1, 2, 0, 1 and so on.
    if (entrant.sex != sex) {
      sex = entrant.sex;
      counter = 0;
    }
    // Skiers who take no heat still count for the sex change but do not move the counter.
    if (!takesHeat(work, entrant)) continue;
    work.plan.heat[static_cast<std::size_t>(index)] = counter;
    if (++counter >= heatCount(work.request, isMale(entrant))) counter = 0;
  }
}

// The heat chosen for the skier's age class and sex on the groups screen.
void heatsByAgeGroup(DrawWork& work) {
  const RunOrderRequest& request = work.request;
  for (int index : work.list) {
    const Entrant& entrant = work.entrant(index);
    if (!takesHeat(work, entrant)) continue;
    const bool male = isMale(entrant);
    // The class character is 'A' plus the class index, so a skier without one, or with a class
    // past the table, gets heat 1.
    const int column = entrant.group.size() > 1 ? entrant.group[1] - 'A' : -1;
    const auto& table = male ? request.ageGroupHeatsMale : request.ageGroupHeatsFemale;
    const int chosen = column >= 0 && column < kAgeGroupColumns ? table[column] : 1;
    // Heats are 1-based on the screen and 0-based in the plan: a choice of 3 with 2 heats becomes
    // index 1.
    work.plan.heat[static_cast<std::size_t>(index)] =
        std::clamp(chosen, 1, heatCount(request, male)) - 1;
  }
}

}  // namespace

bool drawHeats(DrawWork& work) {
  const HeatAssignment assignment = work.request.heatAssignment;
  if (assignment != HeatAssignment::KeepExisting) {
    if (runHoldsPositions(work.meet, work.e, work.run) || heatsHeld(work)) {
      if (work.ctx.say(StructureMsg::DrawOrderWasSet, Buttons::OkCancel, Icon::Question,
                       Answer::Cancel) != Answer::Ok) {
        return false;
      }
    }
    work.plan.orderConfirmed = true;
    work.plan.usesHeats = true;
  }

  switch (assignment) {
    case HeatAssignment::Random:
    case HeatAssignment::AgeGroup:
      for (int pass = 0; pass < 2; ++pass) {
        drawRandomKeys(work);
        sortDrawList(work, SortKey::Sex);
      }
      if (assignment == HeatAssignment::Random) {
        dealHeats(work);
      } else {
        heatsByAgeGroup(work);
      }
      break;
    case HeatAssignment::UsRanking:
      nationalPointsKeys(work, work.event().discipline);
      sortDrawList(work, SortKey::Sex);
      dealHeats(work);
      break;
    case HeatAssignment::KeepExisting: break;
  }

  // The group keys use the heat letter and sex, so the order is drawn within each heat of each
  // sex, including heats kept from before.
  buildGroupKeys(work, {GroupKeyRule::First::Heat, true});
  for (int pass = 0; pass < 2; ++pass) {
    drawRandomKeys(work);
    sortDrawList(work, SortKey::GroupKey);
  }
  // Positions restart for each sex.
  numberDrawList(work, Counting::PerSex);
  return true;
}

}  // namespace velmora
