/*
 * Maps order types to their labels and builds a wizard's starting request from the remembered last
 * request and the meet's selection. It also reads what an event records about a run's order.
 * Stored order types are one above the enum number, with 0 meaning nothing is stored;
 * recordedOrderType converts them back and falls back to the first run's entry.
 */
#include "structure/draw_request.h"

#include <array>

#include "model/event_kinds.h"
#include "structure/draw_random.h"
#include "structure/structure_messages.h"

namespace velmora {
namespace {

struct TypeLabels {
  StructureMsg label;
  StructureMsg shortLabel;
  bool hasShort;
};

// The table is indexed by orderTypeNumber, so its rows must follow the enum order. DualNational
// carries DualManual's short label, but hasShort false means no short label is shown.
constexpr std::array<TypeLabels, kOrderTypeCount> kTypeLabels{{
    {StructureMsg::OrderTypeBySex, StructureMsg::OrderShortBySex, true},
    {StructureMsg::OrderTypeByGroupSex, StructureMsg::OrderShortByGroupSex, true},
    {StructureMsg::OrderTypeByOldestGroupSex, StructureMsg::OrderShortByOldestGroupSex, true},
    {StructureMsg::OrderTypeByGroup, StructureMsg::OrderShortByGroup, true},
    {StructureMsg::OrderTypeByFw, StructureMsg::OrderShortByFw, true},
    {StructureMsg::OrderTypeByHeat, StructureMsg::OrderShortByHeat, true},
    {StructureMsg::OrderTypeByResults, StructureMsg::OrderShortByResults, true},
    {StructureMsg::OrderTypeByCopy, StructureMsg::OrderShortByCopy, true},
    {StructureMsg::OrderTypeAddDelete, StructureMsg::OrderShortAddDelete, true},
    {StructureMsg::OrderTypeDualFromEvent, StructureMsg::OrderShortDualFromEvent, true},
    {StructureMsg::OrderTypeDualManual, StructureMsg::OrderShortDualManual, true},
    {StructureMsg::OrderTypeDualNational, StructureMsg::OrderShortDualManual, false},
}};

const TypeLabels& labelsOf(OrderType type) {
  return kTypeLabels[static_cast<std::size_t>(orderTypeNumber(type))];
}

// The event a results order is seeded from when none was chosen: the
// qualifier, else the first other event.
int defaultSource(const Meet& meet, int e) {
  const int q = QualifierOf(meet, e);
  // Without a qualifier, the first other event is used; for example, e = 0 gives 1. A meet with
  // one event gives -1.
  if (q >= 0) return q;
  for (int other = 0; other < meet.eventCount; ++other) {
    if (other != e) return other;
  }
  return -1;
}

}  // namespace

OrderType orderTypeFromNumber(int number) {
  // Any number outside 0..11 maps to BySex.
  return number >= 0 && number < kOrderTypeCount ? static_cast<OrderType>(number)
                                                 : OrderType::BySex;
}

Message orderTypeLabel(OrderType type) { return labelsOf(type).label; }

const std::string& orderTypeShortLabel(const ProgramContext& ctx, OrderType type) {
  // The static empty string gives a reference that stays valid after the call returns.
  static const std::string none;
  const TypeLabels& labels = labelsOf(type);
  return labels.hasShort ? ctx.text(labels.shortLabel) : none;
}

RunOrderRequest newRunOrderRequest(ProgramContext& ctx, const Meet& meet) {
  const RunOrderMemory& memory = ctx.part<RunOrderMemory>();
  RunOrderRequest request;
  // Only these fields carry over. Order type, byes, heat assignment, age filter and the rest keep
  // their defaults.
  if (memory.hasLast) {
    const RunOrderRequest& last = memory.last;
    request.sexScope = last.sexScope;
    request.cutoffFemale = last.cutoffFemale;
    request.cutoffMale = last.cutoffMale;
    request.insertAt = last.insertAt;
    request.finishOrder = last.finishOrder;
    request.bestFirstFemale = last.bestFirstFemale;
    request.bestFirstMale = last.bestFirstMale;
    request.dualRandomMode = last.dualRandomMode;
    request.dualRandomFrom = last.dualRandomFrom;
    request.dualRandomTo = last.dualRandomTo;
    request.copyToBibs = last.copyToBibs;
  } else if (meet.isFisMeet) {
    request.dualRandomMode = DualRandomMode::Fis;
    request.dualRandomFrom = 17;
    request.dualRandomTo = 33;
  }
  // The seed is new for every wizard, even when a last request exists.
  request.seed = AutomaticSeed(ctx.clock());
  request.useCurrentRegistration = true;
  request.event = meet.selection.event;
  request.run = meet.selection.run;
  // When the selection has no valid event, the heats stay at 2 and 2 and the source stays -1.
  if (request.event >= 0 && request.event < meet.eventCount) {
    const Event& event = meet.events[request.event];
    request.heatsFemale = event.heatsFemale;
    request.heatsMale = event.heatsMale;
    request.sourceEvent = defaultSource(meet, request.event);
  }
  return request;
}

int recordedOrderType(const Event& event, int r) {
  // A run index outside the slots reads 0, so it takes run 0's entry. For example, a stored 6
  // gives 5 (ByHeat), and 0 in both places gives -1.
  const int stored = r >= 0 && r < kRunSlots ? event.orderType[static_cast<std::size_t>(r)] : 0;
  const int value = stored != 0 ? stored : event.orderType[0];
  return value > 0 ? value - 1 : -1;
}

bool runNumberedPerSex(const Meet& meet, int e, int r) {
  if (e < 0 || e >= meet.eventCount) return false;
  const int recorded = recordedOrderType(meet.events[e], r);
  // This guard rejects stored numbers that would map past the enum.
  if (recorded < 0 || recorded >= kOrderTypeCount) return false;
  switch (orderTypeFromNumber(recorded)) {
    case OrderType::BySex:
    case OrderType::ByHeat:
    case OrderType::ByResults:
    case OrderType::DualFromEvent:
    case OrderType::DualManual:
    case OrderType::DualNational: return true;
    case OrderType::ByGroupSex:
    case OrderType::ByOldestGroupSex:
    case OrderType::ByGroup:
    case OrderType::ByFw:
    case OrderType::ByCopy:
    case OrderType::AddDelete: return false;
  }
  return false;
}

bool runHoldsPositions(const Meet& meet, int e, int r) {
  // One entrant with a positive runOrder is enough; entrants without a record for the run are
  // skipped.
  for (const auto& entrant : meet.entrants) {
    const RunScore* run = entrant->runs.find(e, r);
    if (run && run->runOrder > 0) return true;
  }
  return false;
}

}  // namespace velmora
