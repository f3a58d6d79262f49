// Draws run orders on made-up meets with arbitrary requests and answers.
// Whatever happens, a draw must not crash, must leave every other run's
// positions alone, and a completed draw must not give two skiers of one
// counter the same position.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>

#include "core/clock.h"
#include "core/context.h"
#include "core/scripted_prompter.h"
#include "fuzz_bytes.h"
#include "generator/meet_generator.h"
#include "model/meet.h"
#include "structure/draw.h"
#include "structure/draw_request.h"

namespace {

using namespace velmora;
using fuzzing::Bytes;
using fuzzing::fail;

using Slot = std::tuple<int, int, int>;  // entrant, event, run

// Every nonzero run order, negative ones included, keyed by entrant, event and run over all events
// and run slots, so any change a draw makes shows as a differing entry.
std::map<Slot, int> positions(const Meet& meet) {
  std::map<Slot, int> all;
  for (int i = 0; i < meet.entrantCount(); ++i) {
    for (int e = 0; e < kMaxEvents; ++e) {
      for (int r = 0; r < kRunSlots; ++r) {
        const RunScore* run = findRunScore(meet.entrant(i), e, r);
        if (run && run->runOrder != 0) all[{i, e, r}] = run->runOrder;
      }
    }
  }
  return all;
}

// These types number all skiers on one counter; the others number women and men apart, which sets
// the counter used at 914.
bool combinedCounter(OrderType type) {
  return type == OrderType::ByGroupSex || type == OrderType::ByOldestGroupSex ||
         type == OrderType::ByGroup || type == OrderType::ByFw;
}

}  // namespace

// Builds a meet of 1 to 30 entrants and 1 to 5 events; an input whose meet cannot be made is
// skipped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  ScriptedPrompter prompter;
  FixedClock clock(makeLocalTime(2021, 1, 15));
  ProgramContext ctx(prompter, clock);
  Meet meet;
  resetMeet(meet, ctx.settings);
  GeneratorOptions options;
  options.entrants = 1 + in.below(30);
  options.events = 1 + in.below(5);
  options.seed = in.byte();
  if (!GenerateMeet(ctx, meet, options)) return 0;

  // Skiers without bibs, registrations, heats and positions a scorer left.
  const int tweaks = in.below(20);
  // Up to 19 tweaks, each on a chosen entrant and event: no bib, entry toggled, sex M, F or ?,
  // seed -4 to 15, a run position -4 to 35, or a second group.
  for (int k = 0; k < tweaks; ++k) {
    Entrant& entrant = meet.entrant(in.below(meet.entrantCount()));
    const int e = in.below(meet.eventCount);
    switch (in.below(6)) {
      case 0: entrant.bib = 0; break;
      case 1: entrant.entered[e] = !entrant.entered[e]; break;
      case 2: entrant.sex = "MF?"[in.below(3)]; break;
      case 3: entrant.seed[e] = in.below(20) - 4; break;
      case 4: runScore(ctx, entrant, e, in.below(kRunSlots)).runOrder = in.below(40) - 4; break;
      default: entrant.group2 = in.flag() ? "FJ1" : "M09"; break;
    }
  }
  for (int e = 0; e < meet.eventCount; ++e) {
    Event& event = meet.events[e];
    if (in.flag()) event.elimMode = static_cast<ElimMode>(in.below(4));
    // Qualifier event ranges from -1 to eventCount-1; order type 0 to 13 goes into one of two
    // slots.
    if (in.flag()) event.qualifierEvent = in.below(meet.eventCount + 1) - 1;
    if (in.flag()) event.orderType[in.below(2)] = in.below(14);
  }
  meet.bibsBySex = in.flag();
  meet.bibsByEvent = in.flag();

  // One to three draws on the same meet, so later draws start from earlier draws' positions.
  const int draws = 1 + in.below(3);
  for (int d = 0; d < draws; ++d) {
    // Zero to three answers per draw; the queue is never cleared here, so unused answers carry
    // into the next draw.
    for (int a = in.below(4); a > 0; --a) {
      static constexpr Answer kAnswers[] = {Answer::Ok, Answer::Cancel, Answer::Yes, Answer::No};
      prompter.queue(kAnswers[in.below(4)]);
    }
    RunOrderRequest request;
    request.event = in.below(meet.eventCount);
    request.run = in.below(kRunSlots);
    request.orderType = orderTypeFromNumber(in.below(9));
    // Number fields are offset to take small negatives too, e.g. the seed runs from -50 to 1049.
    request.seed = in.below(1100) - 50;
    request.sexScope = static_cast<SexScope>(in.below(3));
    request.insertAt = static_cast<InsertAt>(in.below(4));
    request.maxOrderFemale = in.below(40) - 2;
    request.maxOrderMale = in.below(40) - 2;
    request.finishOrder = static_cast<FinishOrder>(in.below(3));
    request.bestFirstFemale = in.below(30) - 2;
    request.bestFirstMale = in.below(30) - 2;
    request.cutoffFemale = in.below(30) - 2;
    request.cutoffMale = in.below(30) - 2;
    request.byeFemale = in.below(10) - 1;
    request.byeMale = in.below(10) - 1;
    request.heatsFemale = in.below(70) - 2;
    request.heatsMale = in.below(70) - 2;
    request.heatAssignment = static_cast<HeatAssignment>(in.below(4));
    for (int& heat : request.ageGroupHeatsFemale) heat = in.below(5) - 1;
    for (int& heat : request.ageGroupHeatsMale) heat = in.below(5) - 1;
    request.sourceEvent = in.below(meet.eventCount + 2) - 1;
    request.useCurrentRegistration = in.flag();
    request.ageGroupFilter = in.flag() ? "/FJ1/M09" : "";
    request.copyToBibs = in.below(4) == 0;

    // Outside the drawn event and run, every position must survive unchanged and no new one may
    // appear.
    const std::map<Slot, int> before = positions(meet);
    const OrderType type = request.orderType;
    const bool done = Draw(ctx, meet, request);
    const std::map<Slot, int> after = positions(meet);
    for (const auto& [slot, position] : before) {
      if (std::get<1>(slot) == request.event && std::get<2>(slot) == request.run) continue;
      const auto found = after.find(slot);
      if (found == after.end() || found->second != position) fail("another run changed");
    }
    for (const auto& [slot, position] : after) {
      if (std::get<1>(slot) == request.event && std::get<2>(slot) == request.run) continue;
      if (!before.count(slot)) fail("another run gained a position");
    }
    // Only a completed draw that is not a copy is checked: within the sex scope, each (counter,
    // position) above 0 may occur once, so two skiers at 3 fail on a combined counter but a woman
    // and a man at 3 pass by sex.
    if (!done || type == OrderType::ByCopy) continue;
    std::set<std::pair<int, int>> taken;
    for (int i = 0; i < meet.entrantCount(); ++i) {
      const Entrant& entrant = meet.entrant(i);
      if (!inSexScope(request.sexScope, entrant)) continue;
      const RunScore* run = findRunScore(entrant, request.event, request.run);
      if (!run || run->runOrder <= 0) continue;
      const int counter = combinedCounter(type) ? 0 : (isMale(entrant) ? 1 : 2);
      if (!taken.insert({counter, run->runOrder}).second) fail("two skiers share a position");
    }
  }
  return 0;
}
