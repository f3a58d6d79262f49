/*
 * Checks a run-order request, turns it into the order actually drawn, plans every position into a
 * DrawWork, asks the confirmation questions and only then writes the plan into the meet. Draw does
 * the work; DrawFromWizard stores the request in the context's RunOrderMemory before drawing it,
 * and Redraw draws that stored request again with a new seed. Planning picks dual seeding, heat
 * drawing, drawing from results, copying the previous run or group drawing by the order type.
 */
#include "structure/draw.h"

#include <algorithm>
#include <numeric>

#include "model/event_kinds.h"
#include "model/meet.h"
#include "scoring/ranking.h"
#include "structure/draw_commit.h"
#include "structure/draw_heats.h"
#include "structure/draw_numbering.h"
#include "structure/draw_results.h"
#include "structure/dual_seeding.h"
#include "structure/structure_messages.h"

namespace velmora {
namespace {

constexpr std::string_view kUnit = "RunOrder";

// The preselected answer is Cancel, so only an explicit OK lets the draw go on.
bool okToGoOn(ProgramContext& ctx, StructureMsg question) {
  return ctx.say(question, Buttons::OkCancel, Icon::Question, Answer::Cancel) == Answer::Ok;
}

// These two types order a run from earlier scores, so writeDrawRows also writes the best-first
// break-point rows for them.
bool isResultsOrder(OrderType type) {
  return type == OrderType::ByResults || type == OrderType::DualFromEvent;
}

// Plans the positions by the order type; false when the draw ended.
bool planDraw(DrawWork& work) {
  // Random numbers are handed out in name order, so the same entrants and
  // seed give the same draw whatever order they were registered in.
  work.list.resize(static_cast<std::size_t>(work.meet.entrantCount()));
  std::iota(work.list.begin(), work.list.end(), 0);
  SortEntrantList(work.meet, SortScope{work.e, work.run}, SortKey::Name, SortKey::None, work.list);

  switch (work.request.orderType) {
    case OrderType::ByHeat:
      // With a qualifier, a heat order is taken from the qualifier's results instead of drawing
      // heats.
      if (QualifierOf(work.meet, work.e) >= 0) return drawFromResults(work);
      return drawHeats(work);
    case OrderType::ByResults:
    case OrderType::DualFromEvent: return drawFromResults(work);
    // Copying the previous run cannot end the draw, so it always counts as planned.
    case OrderType::ByCopy: copyPreviousRun(work); return true;
    default: drawByGroups(work); return true;
  }
}

// Only a positive position is a start; with none, there is nothing to copy to bibs, so no bib
// question is asked.
bool plansAPosition(const DrawPlan& plan) {
  return std::any_of(plan.position.begin(), plan.position.end(), [](int p) { return p > 0; });
}

// The questions asked before the first position is written.
bool confirmWrite(DrawWork& work, BibOptionChanges& options) {
  const bool addDelete = work.request.orderType == OrderType::AddDelete;
  // An add/delete draw, or one whose overwrite was already confirmed by the dual or heat
  // questions, is not asked again.
  if (!work.plan.orderConfirmed && !addDelete && runHoldsPositions(work.meet, work.e, work.run) &&
      !okToGoOn(work.ctx, StructureMsg::DrawOrderWasSet)) {
    return false;
  }
  if (!work.request.copyToBibs || !plansAPosition(work.plan)) return true;
  // Each bib option the copy needs is asked for on its own; agreeing only records it in options,
  // which writePlan applies after every question passed.
  if (!work.meet.bibsBySex) {
    if (!okToGoOn(work.ctx, StructureMsg::DrawBibsBySex)) return false;
    options.bibsBySex = true;
  }
  if (!work.meet.bibsByEvent) {
    if (!okToGoOn(work.ctx, StructureMsg::DrawBibsByEvent)) return false;
    options.bibsByEvent = true;
  }
  return true;
}

void recordDraw(DrawWork& work, OrderType requested) {
  Event& event = work.event();
  const auto r = static_cast<std::size_t>(work.run);
  switch (requested) {
    case OrderType::AddDelete: break;
    // r is at least 1 here because Draw refuses a copy on run 0.
    case OrderType::ByCopy: event.orderType[r] = event.orderType[r - 1]; break;
    default: event.orderType[r] = orderTypeNumber(requested) + 1;
  }
  event.drawStamp =
      CRandStamp{work.request.seed, static_cast<std::int64_t>(work.ctx.clock().now())};
  work.meet.randSeed = work.request.seed;
  // Heat counts outside 1..kMaxHeats are clamped, e.g. 0 requested heats is stored as 1.
  event.heatsFemale = std::clamp(work.request.heatsFemale, 1, kMaxHeats);
  event.heatsMale = std::clamp(work.request.heatsMale, 1, kMaxHeats);
}

}  // namespace

bool Draw(ProgramContext& ctx, Meet& meet, RunOrderRequest& request) {
  const int e = request.event;
  if (!checkEvent(ctx, meet, e, kUnit, __LINE__)) return false;
  if (request.run < 0 || request.run >= runsAllowed(meet, e)) return false;
  const bool dual = isDualEvent(meet.events[e]);
  const bool dualType = request.orderType == OrderType::DualFromEvent ||
                        request.orderType == OrderType::DualManual ||
                        request.orderType == OrderType::DualNational;
  // A dual event is seeded into its bracket, and only so.
  if (dual != dualType) return false;
  // Repeated here because Draw is also reached without the Type page, for example through Redraw.
  if (request.orderType == OrderType::ByCopy && request.run == 0) {
    ctx.say(StructureMsg::DrawCopyOnlyRunTwo, Buttons::Ok, Icon::Warning);
    return false;
  }

  // What the user chose is what the run records; a results order on the
  // first run is drawn from the qualifier.
  const OrderType requested = request.orderType;
  RunOrderRequest drawn = request;
  // For example ByResults on run 0 of an event whose qualifier is event 2 is drawn as
  // DualFromEvent from event 2, while recordDraw still stores ByResults as the run's type.
  if (requested == OrderType::ByResults && request.run == 0) {
    const int qualifier = QualifierOf(meet, e);
    if (qualifier < 0) {
      ctx.say(StructureMsg::DrawFinalsWithoutQualifier, Buttons::Ok, Icon::Error);
      return false;
    }
    drawn.orderType = OrderType::DualFromEvent;
    drawn.sourceEvent = qualifier;
  }
  // This depends on the enum order: a type at or after DualFromEvent with no source falls back to
  // the qualifier, which may be -1.
  if (drawn.orderType >= OrderType::DualFromEvent && drawn.sourceEvent < 0) {
    drawn.sourceEvent = QualifierOf(meet, e);
  }

  // The seeds of a bracket are the positions of its first round.
  if (dual) drawn.run = 0;

  loadEventBibs(meet, e);
  DrawWork work(ctx, meet, drawn);
  // Seeding a bracket again asks two questions; passing both marks the order confirmed so
  // confirmWrite does not ask the overwrite question again.
  if (dual && runHoldsPositions(meet, e, 0)) {
    if (!okToGoOn(ctx, StructureMsg::DrawOrderWasSet) || !confirmDualRedraw(ctx)) return false;
    work.plan.orderConfirmed = true;
  }
  // A manual or national dual seeding uses planDualSeeds; a dual drawn from an event goes through
  // planDraw like a finals.
  const bool planned =
      dual && drawn.orderType != OrderType::DualFromEvent ? planDualSeeds(work) : planDraw(work);
  if (!planned) return false;
  BibOptionChanges options;
  if (!confirmWrite(work, options)) return false;

  writePlan(work, options);
  // The brackets are seeded after writePlan because their seeds are the first-round positions just
  // written.
  if (dual) seedDualBrackets(work);
  writeDrawRows(work, isResultsOrder(drawn.orderType));
  recordDraw(work, requested);
  if (work.plan.bibWarning) ctx.say(StructureMsg::DrawNoBibWarning, Buttons::Ok, Icon::Warning);
  if (work.plan.usesHeats && !ctx.hints.manualHeats) {
    ctx.hints.manualHeats = true;
    ctx.say(StructureMsg::ManualHeatsHint, Buttons::Ok, Icon::Information);
  }
  // DrawFromWizard and Redraw pass memory.last by reference, so a completed draw leaves a fresh
  // seed there too.
  request.seed = AutomaticSeed(ctx.clock());
  return true;
}

bool DrawFromWizard(ProgramContext& ctx, Meet& meet, const RunOrderRequest& request) {
  RunOrderMemory& memory = ctx.part<RunOrderMemory>();
  // The request is remembered before drawing, so even a draw that ends early becomes the one
  // Redraw repeats.
  memory.last = request;
  memory.hasLast = true;
  return Draw(ctx, meet, memory.last);
}

bool Redraw(ProgramContext& ctx, Meet& meet) {
  RunOrderMemory& memory = ctx.part<RunOrderMemory>();
  if (!memory.hasLast) return false;
  memory.last.seed = AutomaticSeed(ctx.clock());
  return Draw(ctx, meet, memory.last);
}

}  // namespace velmora
