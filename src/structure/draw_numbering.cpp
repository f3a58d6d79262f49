/*
 * Sets run positions by random draw keys. Each pass gives every listed entrant a fresh random key
 * and sorts the list on a primary key, then the draw key. A final walk numbers the registered
 * skiers in list order. Add/delete replaces the random key with one built from the skier's present
 * position, so holders keep their order and newcomers land before, after or among them. Copying
 * the previous run reuses the same walk with each skier's earlier position. All positions go into
 * work.plan only.
 */
#include "structure/draw_numbering.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/event_kinds.h"
#include "scoring/ranking.h"
#include "structure/draw_groups.h"

namespace velmora {
namespace {

// Add/del keeps skiers who hold a position in their order and places
// newcomers around them; the key a skier brings comes from its position.
int addDeleteKey(const DrawWork& work, const Entrant& entrant, int random) {
  const RunOrderRequest& request = work.request;
  const int p = runPosition(entrant, work.e, work.run);
  // Positions start at 1, so p < 1 marks a newcomer. With Front, newcomers get -(random/2); for
  // example, random 20000 gives -10000, which sorts ahead of every holder's key p. With Back and
  // None, holders get p - 10000 and newcomers get random/2 (0..16383), so holders come first.
  switch (request.insertAt) {
    case InsertAt::Front: return p >= 1 ? p : -(random / 2);
    case InsertAt::Random: {
      if (p < 1) return random;
      // The max with 0 keeps the divisor at 1 or more.
      const int highest =
          std::max(0, isMale(entrant) ? request.maxOrderMale : request.maxOrderFemale);
      // Holders are spread evenly over 0..32767, and newcomers keep raw keys that fall between
      // them. For example, with highest 4 the spread is 32767/5 = 6553, so position 2 gets key
      // 13106.
      const std::int64_t spread = kDrawRandomMax / (static_cast<std::int64_t>(highest) + 1);
      // The product is 64-bit and is clamped to the int range, so a position above the recorded
      // highest cannot overflow.
      return static_cast<int>(std::min<std::int64_t>(p * spread, std::numeric_limits<int>::max()));
    }
    case InsertAt::Back:
    // A request without an insertion point keeps everybody in place too.
    case InsertAt::None: return p >= 1 ? p - 10000 : random / 2;
  }
  // This is only reached for a value outside the enumerators; the random key is kept.
  return random;
}

}  // namespace

void drawRandomKeys(DrawWork& work) {
  for (int index : work.list) work.entrant(index).drawKey = work.random.next();
}

void sortDrawList(DrawWork& work, SortKey primary) {
  SortEntrantList(work.meet, SortScope{work.e, work.run}, primary, SortKey::DrawKey, work.list);
}

void numberDrawList(DrawWork& work, Counting counting, bool copyPrevious) {
  int female = 0;
  int male = 0;
  int both = 0;
  for (int index : work.list) {
    Entrant& entrant = work.entrant(index);
    // The bib check comes first, so even an unregistered skier without a bib is settled there.
    // Skiers outside the sex scope are left untouched and keep kKeep.
    const bool registered = entrant.entered[static_cast<std::size_t>(work.e)];
    if (settleSkierWithoutBib(work, index, registered)) continue;
    if (!inSexScope(work.request.sexScope, entrant)) continue;
    int& position = work.plan.position[static_cast<std::size_t>(index)];
    if (!registered) {
      position = 0;
      continue;
    }
    if (counting == Counting::OverBothSexes) {
      position = ++both;
    } else {
      position = isMale(entrant) ? ++male : ++female;
    }
    // The counters still advance but are unused here. The max with 0 turns a missing earlier
    // position into no position.
    if (copyPrevious) position = std::max(0, runPosition(entrant, work.e, work.run - 1));
  }
}

void drawByGroups(DrawWork& work) {
  const OrderType type = work.request.orderType;
  const bool addDelete = type == OrderType::AddDelete;
  const bool hasQualifier = QualifierOf(work.meet, work.e) >= 0;
  // Add/del groups the way the run was first set, so that skiers who keep
  // their positions keep their order.
  const OrderType groupedAs =
      addDelete ? orderTypeFromNumber(recordedOrderType(work.event(), work.run)) : type;
  // Add/delete with no recorded type gets -1 from recordedOrderType, which orderTypeFromNumber
  // maps to BySex. In that case a default-constructed GroupKeyRule is passed instead of that
  // fallback's rule.
  const bool recorded = !addDelete || recordedOrderType(work.event(), work.run) >= 0;
  buildGroupKeys(work, recorded ? groupKeyRuleFor(groupedAs, hasQualifier) : GroupKeyRule{});

  SortKey primary = SortKey::GroupKey;
  Counting counting = Counting::OverBothSexes;
  if (type == OrderType::BySex) {
    primary = SortKey::Sex;
    counting = Counting::PerSex;
  } else if (addDelete && runNumberedPerSex(work.meet, work.e, work.run)) {
    counting = Counting::PerSex;
    const bool heatsInEvent = groupedAs == OrderType::ByHeat && !hasQualifier;
    if (!heatsInEvent) primary = SortKey::Sex;
  }

  // Each pass uses up random numbers from the seeded sequence, so the pass count fixes which
  // numbers a seed gives. Add/delete takes one pass.
  const int passes = addDelete ? 1 : 2;
  for (int pass = 0; pass < passes; ++pass) {
    // Add/delete also draws here, because newcomers keep this random key.
    drawRandomKeys(work);
    if (addDelete) {
      for (int index : work.list) {
        Entrant& entrant = work.entrant(index);
        entrant.drawKey = addDeleteKey(work, entrant, entrant.drawKey);
      }
    }
    sortDrawList(work, primary);
  }
  numberDrawList(work, counting);
}

// List order does not matter, since each skier takes its own earlier position.
void copyPreviousRun(DrawWork& work) { numberDrawList(work, Counting::OverBothSexes, true); }

}  // namespace velmora
