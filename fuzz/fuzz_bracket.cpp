// Plays dual moguls brackets of 2 to 512 skiers with arbitrary heat results,
// statuses, runoffs, shuffles and corrections. Whatever happens nothing may
// crash, no position of a round may be held twice, and a bracket whose every
// heat was decided must end with its final places, each held once.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/context.h"
#include "core/scripted_prompter.h"
#include "fuzz_bytes.h"
#include "model/meet.h"
#include "scoring/duals.h"
#include "scoring/run_score.h"
#include "structure/bracket.h"
#include "structure/draw_random.h"
#include "structure/dual_seeding.h"

namespace {

using namespace velmora;
using fuzzing::Bytes;
using fuzzing::fail;

// Adds n skiers of one sex to event e with bibs firstBib to firstBib+n-1, each entered in e and
// given run 0 position k+1, so the first skier holds 1, the second 2 and so on; the group is the
// one-letter sex.
void addSkiers(Meet& meet, int e, int n, char sex, int firstBib) {
  for (int k = 0; k < n; ++k) {
    auto skier = std::make_unique<Entrant>();
    skier->name = "SKIER," + std::to_string(firstBib + k);
    skier->sex = sex;
    skier->group = std::string(1, sex);
    skier->bib = firstBib + k;
    skier->entered[static_cast<std::size_t>(e)] = true;
    skier->runs.create(e, 0).runOrder = k + 1;
    meet.entrants.push_back(std::move(skier));
  }
}

// The skier index at every position of run r (-1 where empty).
std::vector<int> seatsOf(const Meet& meet, int e, bool male, int r) {
  // Sized so heat k's pair at positions 2k-1 and 2k fits for every k up to kMaxDualSkiers; the
  // play loop reads only those indexes.
  std::vector<int> seats(2 * kMaxDualSkiers + 2, -1);
  for (int i = 0; i < meet.entrantCount(); ++i) {
    const Entrant& skier = meet.entrant(i);
    const int position = BracketPosition(skier, e, r);
    // Only skiers of the chosen bracket are placed, and a position at or past the vector's end is
    // dropped rather than written; if two skiers share a position the later index wins here, which
    // checkSeats reports on its own.
    if (inMenBracket(skier) == male && position < static_cast<int>(seats.size())) {
      seats[static_cast<std::size_t>(position)] = i;
    }
  }
  return seats;
}

// For every run slot, each position above 0 in one bracket may belong to one skier only; a
// position of 0 or less counts as unseated and is ignored.
void checkSeats(const Meet& meet, int e, bool male) {
  for (int r = 0; r < kRunSlots; ++r) {
    std::set<int> taken;
    for (const auto& skier : meet.entrants) {
      if (inMenBracket(*skier) != male) continue;
      const int position = BracketPosition(*skier, e, r);
      if (position > 0 && !taken.insert(position).second) fail("a position held twice");
    }
  }
}

// Records one judge's points and a status for a run, keeps the event's no-show flag in step with
// the status (set for NoShow, cleared for any other), then marks the run scored and computes its
// score.
void store(ProgramContext& ctx, Meet& meet, int e, int r, int index, double points,
           RunStatus status) {
  Entrant& skier = meet.entrant(index);
  RunScore& run = runScore(ctx, skier, e, r);
  run.judge[0] = points;
  run.status = status;
  skier.noShow[static_cast<std::size_t>(e)] = status == RunStatus::NoShow;
  markScored(meet, skier, e, r);
  ComputeRunScore(ctx, meet, skier, e, r);
}

// One heat's result from the input; false when it leaves the heat open.
bool playHeat(Bytes& in, ProgramContext& ctx, Meet& meet, int e, int r, int a, int b) {
  // Of the 16 kinds, 0 and 1 leave the heat open (both DNS, or only skier a scored); 2 to 5 decide
  // it with one skier Ok and the other out; 6 to 15, ten in sixteen, score both with 0 to 5 points
  // each.
  const int kind = in.below(16);
  switch (kind) {
    case 0:
      store(ctx, meet, e, r, a, 0, RunStatus::Dns);
      store(ctx, meet, e, r, b, 0, RunStatus::Dns);
      return false;
    case 1: store(ctx, meet, e, r, a, in.below(6), RunStatus::Ok); return false;
    case 2:
      store(ctx, meet, e, r, a, 0, RunStatus::NoShow);
      store(ctx, meet, e, r, b, 0, RunStatus::Ok);
      return true;
    case 3:
      store(ctx, meet, e, r, a, 0, RunStatus::Dsq);
      store(ctx, meet, e, r, b, 0, RunStatus::Ok);
      return true;
    case 4:
      store(ctx, meet, e, r, a, 0, RunStatus::Ok);
      store(ctx, meet, e, r, b, 0, RunStatus::Dnf);
      return true;
    case 5:
      store(ctx, meet, e, r, a, 0, RunStatus::Ok);
      store(ctx, meet, e, r, b, 0, RunStatus::Dns);
      return true;
    default:
      store(ctx, meet, e, r, a, in.below(6), RunStatus::Ok);
      store(ctx, meet, e, r, b, in.below(6), RunStatus::Ok);
      return true;
  }
}

}  // namespace

// Every choice is read from the input in order, and an input that runs out reads zeros, so short
// inputs still make a whole case.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  ScriptedPrompter prompter;
  FixedClock clock(makeLocalTime(2021, 1, 15));
  ProgramContext ctx(prompter, clock);
  Meet meet;
  resetMeet(meet, ctx.settings);
  const int e = addEvent(meet, RuleSet::Duals);
  Event& event = meet.events[static_cast<std::size_t>(e)];
  event.judgeCount = 1;
  // The runoff sets how many final places a decided bracket must have: 8 gives 8, 4 gives 4, and 0
  // gives 2.
  const int runoffs[] = {0, 4, 8};
  event.runoffFemale = runoffs[in.below(3)];
  event.runoffMale = runoffs[in.below(3)];
  // Mostly small brackets, which play fast; any size up to 512 as well.
  const int women =
      2 + (in.flag() ? in.below(40) : (in.byte() * 256 + in.byte()) % (kMaxDualSkiers - 1));
  // Women number 2 to 41 when the flag is set, otherwise 2 plus a 16-bit value taken modulo
  // kMaxDualSkiers-1, so 2 to kMaxDualSkiers; men number 0 to 11, so a men's bracket may be too
  // small to seed.
  const int men = in.below(12);
  // Men's bibs start at 1001 so they stay apart from women's bibs.
  addSkiers(meet, e, women, 'F', 1);
  addSkiers(meet, e, men, 'M', 1001);

  RunOrderRequest request;
  request.event = e;
  // Seed 0 one time in four, otherwise 1 to 256.
  request.seed = in.below(4) == 0 ? 0 : 1 + in.byte();
  request.dualRandomMode = static_cast<DualRandomMode>(in.below(4));
  request.dualRandomFrom = in.below(40) - 2;
  request.dualRandomTo = in.below(40) - 2;
  DrawRandom random = startDrawRandom(request.seed);
  for (const bool male : {false, true}) {
    // A queued Cancel answers a question the seeding may ask; clearing afterwards keeps leftover
    // answers away from the play.
    if (in.flag()) prompter.queue(Answer::Cancel);
    const bool seeded = SeedDual(ctx, meet, request, male, random);
    prompter.clear();
    checkSeats(meet, e, male);
    const int rounds = DualRoundsFor(meet, e, male);
    if (!seeded || rounds < 1) continue;
    bool decided = true;
    IneligibleCheck check;
    // Each round first advances winners into round r's positions, then plays every heat whose two
    // positions are both filled.
    for (int r = 0; r < rounds; ++r) {
      Advance(ctx, meet, e, male, check);
      const std::vector<int> seats = seatsOf(meet, e, male, r);
      for (int k = 1; k <= kMaxDualSkiers; ++k) {
        const int a = seats[static_cast<std::size_t>(2 * k - 1)];
        const int b = seats[static_cast<std::size_t>(2 * k)];
        if (a < 0 || b < 0) continue;
        // playHeat comes first so every heat is played and consumes its input even after an
        // earlier heat stayed open.
        decided = playHeat(in, ctx, meet, e, r, a, b) && decided;
      }
    }
    // Places the last round's results.
    Advance(ctx, meet, e, male, check);
    checkSeats(meet, e, male);
    if (decided) {
      const int runoff = male ? event.runoffMale : event.runoffFemale;
      const int places = runoff == 8 ? 8 : runoff == 4 ? 4 : 2;
      std::set<int> held;
      for (const auto& skier : meet.entrants) {
        if (inMenBracket(*skier) != male) continue;
        const int place = DualFinalPlace(meet, *skier, e, rounds);
        if (place > 0 && !held.insert(place).second) fail("a final place held twice");
      }
      // held has distinct positive places; with its size equal to places and its largest equal to
      // places it is exactly 1 to places, e.g. {1,2,3,4} for a runoff of 4. An empty set fails on
      // size first.
      if (static_cast<int>(held.size()) != places || *held.rbegin() != places) {
        fail("a decided bracket without its final places");
      }
    }
    // A correction of an earlier heat, with the questions answered by the input.
    if (rounds >= 2 && !in.done()) {
      const int r = in.below(rounds);
      const std::vector<int> seats = seatsOf(meet, e, male, r);
      const int a = seats[1];
      const int b = seats[2];
      if (a >= 0 && b >= 0) playHeat(in, ctx, meet, e, r, a, b);
      for (int q = 0; q < 4; ++q) prompter.queue(in.flag() ? Answer::Yes : Answer::No);
      IneligibleCheck again;
      Advance(ctx, meet, e, male, again);
      prompter.clear();
      checkSeats(meet, e, male);
    }
  }
  return 0;
}
