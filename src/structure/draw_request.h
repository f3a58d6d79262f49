#pragma once
// A run-order request: everything a draw needs to set the start positions of
// one run of one event. The run-order wizard fills one; the last one is kept
// for the rest of the program run, so Redraw can repeat it with a new random
// number and the next wizard starts from it.

#include <array>
#include <string>

#include "core/context.h"
#include "core/messages.h"
#include "model/meet_records.h"

namespace velmora {

// Which sex a draw renumbers; the other keeps its positions. Skiers whose sex
// is neither M nor F go with the women, as everywhere the meet counts by sex.
enum class SexScope { Female, Male, Both };

// The order types, in the order the run-order screens list them. Non-dual
// events are offered 0..8, dual events 9..11; a results order (6) on the first
// run of a finals is drawn as 9 from the event's qualifier.
enum class OrderType : int {
  BySex = 0,
  ByGroupSex = 1,
  ByOldestGroupSex = 2,
  ByGroup = 3,
  ByFw = 4,
  ByHeat = 5,
  ByResults = 6,
  ByCopy = 7,
  AddDelete = 8,
  DualFromEvent = 9,
  DualManual = 10,
  DualNational = 11,
};
inline constexpr int kOrderTypeCount = 12;

constexpr int orderTypeNumber(OrderType type) { return static_cast<int>(type); }
// The type of a number 0..11; BySex for any other number.
OrderType orderTypeFromNumber(int number);
// The label offered to the user, and the short label shown beside the order
// list (DualNational has none: an empty text).
Message orderTypeLabel(OrderType type);
const std::string& orderTypeShortLabel(const ProgramContext& ctx, OrderType type);

// Add/del: where skiers who have no position yet go.
enum class InsertAt { None, Front, Back, Random };

// Results orders: in which order those who go on start.
enum class FinishOrder { StraightReverse, BestFirst, Random };

// Heats drawn in the event itself: how skiers are put into heats.
enum class HeatAssignment { Random, UsRanking, AgeGroup, KeepExisting };

// Dual seeding: which seed blocks are shuffled.
enum class DualRandomMode { None, Fis, All, Custom };

inline constexpr int kMaxHeats = 64;
// The groups screen shows at most this many age classes.
inline constexpr int kAgeGroupColumns = 12;
// A cutoff that lets everybody through until the cutoff page sets a number.
inline constexpr int kCutoffAll = -1;

struct RunOrderRequest {
  int event = 0;
  int run = 0;
  SexScope sexScope = SexScope::Both;
  OrderType orderType = OrderType::BySex;
  int seed = 0;

  // Results orders fed by another event.
  int sourceEvent = -1;
  bool useCurrentRegistration = false;
  // "/F" or "/M" followed by the age class's name, for each ticked pair;
  // empty lets everybody through.
  std::string ageGroupFilter;

  InsertAt insertAt = InsertAt::None;
  // Add/del with Random: the highest positions each sex holds in the run.
  int maxOrderMale = 0;
  int maxOrderFemale = 0;

  FinishOrder finishOrder = FinishOrder::StraightReverse;
  int bestFirstMale = 999;
  int bestFirstFemale = 999;
  int cutoffMale = kCutoffAll;
  int cutoffFemale = kCutoffAll;
  int byeMale = 0;
  int byeFemale = 0;
  // The cutoff texts for the statistics rows: set for a cutoff that differs
  // from the number available, empty otherwise.
  std::string cutoffTextFemale;
  std::string cutoffTextMale;

  int heatsFemale = 2;
  int heatsMale = 2;
  HeatAssignment heatAssignment = HeatAssignment::Random;
  // The heat (1-based) of each age class per sex, from the groups screen.
  std::array<int, kAgeGroupColumns> ageGroupHeatsFemale{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::array<int, kAgeGroupColumns> ageGroupHeatsMale{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

  bool copyToBibs = false;

  DualRandomMode dualRandomMode = DualRandomMode::None;
  int dualRandomFrom = 1000;
  int dualRandomTo = 1000;
};

// The last request of the program run, kept for Redraw and the next wizard.
struct RunOrderMemory : ContextPart {
  bool hasLast = false;
  RunOrderRequest last;
};

// The request a wizard starts from: the last request's sex scope, cutoffs,
// insertion, finish order, dual randomisation and bib copy; byes 0, random
// heat assignment, an automatic seed, the meet's current event and run with
// that event's heats and qualifier as source, the current registration.
// Before any draw the dual randomisation is FIS on FIS meets, else none.
RunOrderRequest newRunOrderRequest(ProgramContext& ctx, const Meet& meet);

// --- sex helpers --------------------------------------------------------------

inline bool isMale(const Entrant& entrant) { return entrant.sex == 'M'; }
inline bool sexInScope(SexScope scope, bool male) {
  return scope == SexScope::Both || (scope == SexScope::Male) == male;
}
inline bool inSexScope(SexScope scope, const Entrant& entrant) {
  return sexInScope(scope, isMale(entrant));
}

inline int cutoffOf(const RunOrderRequest& request, bool male) {
  return male ? request.cutoffMale : request.cutoffFemale;
}
inline int byeOf(const RunOrderRequest& request, bool male) {
  return male ? request.byeMale : request.byeFemale;
}
inline int bestFirstOf(const RunOrderRequest& request, bool male) {
  return male ? request.bestFirstMale : request.bestFirstFemale;
}
inline int heatsOf(const RunOrderRequest& request, bool male) {
  return male ? request.heatsMale : request.heatsFemale;
}

// --- the event and run ------------------------------------------------------

inline bool isDualEvent(const Event& event) { return event.ruleSet == RuleSet::Duals; }

// The order type recorded for run r (a run without one takes the first
// run's); nothing recorded gives -1.
int recordedOrderType(const Event& event, int r);

// True when run r of event e was numbered per sex: by sex, by heats, by
// results or by dual seeds. Runs of the other types, and runs without a
// recorded type, were numbered over both sexes.
bool runNumberedPerSex(const Meet& meet, int e, int r);

// True when some skier holds a position in run r of event e.
bool runHoldsPositions(const Meet& meet, int e, int r);

}  // namespace velmora
