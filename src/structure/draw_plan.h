#pragma once
// What a draw works with while it runs, and what it means to change. A draw
// plans every change first (positions, heats, registrations) and writes them
// only once its questions are answered, so a Cancel leaves the meet exactly
// as it was.

#include <vector>

#include "core/context.h"
#include "model/meet_records.h"
#include "structure/draw_random.h"
#include "structure/draw_request.h"

namespace velmora {

struct DrawPlan {
  static constexpr int kKeep = -1;

  explicit DrawPlan(int entrants)
      : position(static_cast<std::size_t>(entrants), kKeep),
        heat(static_cast<std::size_t>(entrants), kKeep),
        enter(static_cast<std::size_t>(entrants), false) {}

  // By entrant index: the new position in the run (0 = none), or kKeep.
  std::vector<int> position;
  // By entrant index: the new heat (0-based) in the event, or kKeep.
  std::vector<int> heat;
  // By entrant index: placed by a stage fed by another event, so entered.
  std::vector<bool> enter;
  // A registered skier without a bib lost its position.
  bool bibWarning = false;
  // "Order was previously set" was asked and answered OK already.
  bool orderConfirmed = false;
  // A heat draw in the event itself: the event uses heats from now on.
  bool usesHeats = false;
};

struct DrawWork {
  DrawWork(ProgramContext& context, Meet& m, const RunOrderRequest& r)
      : ctx(context),
        meet(m),
        request(r),
        e(r.event),
        run(r.run),
        random(startDrawRandom(r.seed)),
        plan(m.entrantCount()) {}

  Event& event() { return meet.events[static_cast<std::size_t>(e)]; }
  Entrant& entrant(int index) { return meet.entrant(index); }
  // The heat an entrant will have: the planned one, else its present one.
  int heatOf(int index) const;

  ProgramContext& ctx;
  Meet& meet;
  const RunOrderRequest& request;
  const int e;
  const int run;
  DrawRandom random;
  // The entrant list the draw walks and sorts in place: every entrant, first
  // in name order, which fixes the order random numbers are handed out in.
  std::vector<int> list;
  DrawPlan plan;
};

// The skier's position in run r of event e; 0 when none.
int runPosition(const Entrant& entrant, int e, int r);

// A skier without a bib gets no position unless the order is copied into the
// bibs; a registered one raises the warning. True when that settled it.
bool settleSkierWithoutBib(DrawWork& work, int index, bool registered);

}  // namespace velmora
