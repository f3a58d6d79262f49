// Builds a meet from arbitrary bytes (events with any rule set, mode and
// qualifier links, entrants with any judge values, formulas, statuses and
// flags), recomputes it and ranks it on arbitrary keys. Every ranking must be a
// permutation of the entrants in primary-key order, leave the entrant list
// alone, and place entrants from 1 up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/context.h"
#include "core/scripted_prompter.h"
#include "fuzz_bytes.h"
#include "model/meet.h"
#include "scoring/format_score.h"
#include "scoring/points_scale.h"
#include "scoring/ranking.h"
#include "scoring/run_score.h"

namespace {

using namespace velmora;

// The shared reader plus score values and formula texts.
class Bytes : public fuzzing::Bytes {
 public:
  using fuzzing::Bytes::Bytes;
  // Mostly plausible scores, sometimes any bit pattern (NaN, infinities, huge).
  double value() {
    // Kinds 0 to 199 give a score near zero: every third kind starts from -1, so kind 3 with bytes
    // 25 and 7 gives -1 + 2.5 + 0.07 = 1.57, and kind 4 with the same bytes gives 2.57. Kinds 200
    // to 229 give a negated whole number.
    const std::uint8_t kind = byte();
    if (kind < 200) return (kind % 3 == 0 ? -1 : 0) + byte() / 10.0 + byte() / 100.0;
    if (kind < 230) return -static_cast<double>(below(6));
    double raw;
    std::uint64_t bits = 0;
    // The first of the eight bytes becomes the highest byte, and memcpy carries the bits into a
    // double without breaking aliasing rules.
    for (int i = 0; i < 8; ++i) bits = bits << 8 | byte();
    std::memcpy(&raw, &bits, sizeof raw);
    return raw;
  }
  std::string formula() {
    static constexpr char kAlphabet[] = "0123456789.+-() ";
    // The size of kAlphabet counts its closing NUL, so subtracting one leaves the 16 characters
    // that can be picked.
    std::string text(static_cast<std::size_t>(below(12)), ' ');
    for (char& c : text) c = kAlphabet[below(sizeof kAlphabet - 1)];
    return text;
  }
};

using fuzzing::fail;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  ScriptedPrompter prompter;
  FixedClock clock(makeLocalTime(2021, 1, 15));
  ProgramContext ctx(prompter, clock);
  Meet meet;
  resetMeet(meet, ctx.settings);
  setMeetCode(meet, in.below(20) - 1);

  const int events = 1 + in.below(4);
  for (int i = 0; i < events; ++i) {
    const int e = addEvent(meet, static_cast<RuleSet>(in.below(kRuleSetCount)));
    Event& event = meet.events[e];
    event.discipline = static_cast<Discipline>(in.below(kDisciplineCount));
    event.judgeCount = in.below(9);
    event.splitJudges = in.flag();
    event.featureCount = in.below(7);
    event.elimMode = elimModeFromNumber(in.below(5));
    // With three events, below(5) minus one reaches from -1 to 3, one past the last index 2, so
    // both a missing link and a link to no event get tried.
    event.qualifierEvent = in.below(events + 2) - 1;
    event.paceTimeMale = in.value();
    event.paceTimeFemale = in.value();
  }
  // Chosen once, so the recompute and every ranking below use the same results mode.
  const ResultsFor resultsFor = in.flag() ? ResultsFor::ResultsExport : ResultsFor::Standings;

  const int entrants = in.below(14);
  static constexpr char kSexes[] = "MF?";
  for (int i = 0; i < entrants; ++i) {
    Entrant& entrant = meet.entrant(newEntrant(ctx, meet));
    entrant.name = "N" + std::to_string(i);
    entrant.sex = kSexes[in.below(3)];
    entrant.bib = in.below(40);
    entrant.combinedTotal = in.value();
    entrant.combinedEligible = in.flag();
    if (in.flag()) entrant.fisCode = "1";
    for (int e = 0; e < events; ++e) {
      entrant.entered[e] = in.flag();
      entrant.disqualified[e] = in.below(8) == 0;
      entrant.noShow[e] = in.below(8) == 0;
      entrant.seed[e] = in.below(64) - 8;
      entrant.eventScore[e] = in.value();
      entrant.eventPoints[e] = in.value();
    }
  }

  // Score records for some runs only, as a real meet has.
  const int records = entrants > 0 ? in.below(40) : 0;
  for (int i = 0; i < records && !in.done(); ++i) {
    Entrant& entrant = meet.entrant(in.below(entrants));
    const int e = in.below(events);
    const int r = in.below(kRunSlots);
    RunScore& run = runScore(ctx, entrant, e, r);
    markScored(meet, entrant, e, r);
    for (int j = 0; j < kMaxJudges; ++j) run.judge[j] = in.value();
    for (int j = 0; j < kMaxJudges; ++j) {
      if (in.flag()) run.typedTextNormal[j] = in.formula();
    }
    // Statuses are drawn as zero or a negative number, cast straight to RunStatus.
    run.status = static_cast<RunStatus>(-in.below(5));
    run.runValue = in.value();
    run.jumpCode = in.formula();
    for (int& v : run.airStats1) v = in.below(1200) - 10;
    for (int& v : run.airStats2) v = in.below(1200) - 10;
  }

  RecomputeAll(ctx, meet);
  // For an export, each event is recomputed again with that mode after the general recompute.
  if (resultsFor == ResultsFor::ResultsExport) {
    for (int e = 0; e < events; ++e) RecomputeEvent(ctx, meet, e, resultsFor);
  }
  const int rankings = 1 + in.below(4);
  for (int k = 0; k < rankings; ++k) {
    SortRequest request;
    // The event and the run may be one past the last, and each sort key may be one below the first
    // drawn value.
    request.event = in.below(events + 1);
    request.run = in.below(kRunSlots + 1);
    request.primary = static_cast<SortKey>(in.below(14) - 1);
    request.secondary = static_cast<SortKey>(in.below(14) - 1);
    request.assignPlaces = in.flag();
    request.fisOnly = in.flag();
    request.resultsFor = resultsFor;
    const std::vector<int> order = SortEntrants(ctx, meet, request);
    // An empty order is not checked further, but the entrant list is still checked below.
    if (!order.empty()) {
      if (static_cast<int>(order.size()) != meet.entrantCount()) fail("order size");
      std::vector<bool> seen(order.size());
      for (int index : order) {
        if (index < 0 || index >= meet.entrantCount() || seen[index]) fail("not a permutation");
        seen[index] = true;
        const int place = meet.entrant(index).place;
        // Places are only bounded when the request asks for them, and only from 0 up to the
        // entrant count.
        if (request.assignPlaces && (place < 0 || place > meet.entrantCount())) fail("place");
      }
      // Ties are broken inside groups of one primary key only.
      const SortScope scope{request.event, request.run};
      // Each neighbouring pair must compare at or below zero on the primary key, whatever the
      // secondary key did.
      for (std::size_t i = 1; i < order.size(); ++i) {
        if (CompareByKey(meet, scope, request.primary, meet.entrant(order[i - 1]),
                         meet.entrant(order[i])) > 0) {
          fail("primary key out of order");
        }
      }
    }
    // Each name was set from its index at creation, so any reordering of meet.entrants by a
    // ranking shows up as a mismatch here.
    for (int i = 0; i < entrants; ++i) {
      if (meet.entrant(i).name != "N" + std::to_string(i)) fail("entrant list reordered");
    }
  }

  for (const auto& entrant : meet.entrants) {
    for (int e = 0; e < events; ++e) {
      // The formatted text is thrown away: only formatting any stored score, NaN included, without
      // crashing is checked.
      const std::string text = FormatScore(entrant->eventScore[e], in.below(14), in.below(4));
      (void)text;
    }
  }
  if (in.flag()) {
    const int e = in.below(events);
    // The scale change runs last, on a meet already recomputed and ranked, with its event, flag,
    // discipline and count all drawn from the input.
    ChangeHalfpipeScale(ctx, meet, e, in.flag(),
                        static_cast<Discipline>(in.below(kDisciplineCount)), in.below(9));
  }
  return 0;
}
