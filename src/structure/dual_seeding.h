#pragma once
// Seeding a dual moguls event: the first-round positions of each sex's
// bracket from the seeds of the draw (results of another event, seeds typed
// on the manual seeding screen, or national points), with the optional
// shuffling of seed blocks.

#include <functional>
#include <optional>

#include "structure/bracket.h"
#include "structure/draw_plan.h"

namespace velmora {

// The seed blocks a request shuffles: (from, to) as the user sees them.
struct SeedBlocks {
  int from = 1000;
  int to = 1000;
};
SeedBlocks seedBlocksOf(const RunOrderRequest& request);

// The questions before a dual bracket is drawn again: false when the user
// must first keep the old order in another file.
bool confirmDualRedraw(ProgramContext& ctx);

// Sets the first-round positions of one sex from the positions run 0 holds
// (the seed ranks of the draw): seeds, seed keys (shuffled by blocks unless
// the request's seed is 0), the runoff questions, and the bracket positions
// of the seed table. Skiers of the sex without a seed leave the event.
// False when the bracket of that sex was not built.
bool SeedDual(ProgramContext& ctx, Meet& meet, const RunOrderRequest& request, bool male,
              DrawRandom& random);

// --- the manual seeding screen (order type 10) --------------------------------

// Opening for one sex: seed keys from the event's seeds, then the questions
// about seeded skiers who are not entered and entered skiers without a seed.
void openManualSeeding(ProgramContext& ctx, Meet& meet, int e, bool male);

// Do It! with a bib and a seed value. Returns the value proposed next, or
// nothing when the seed was not set (the message said why).
std::optional<double> setManualSeed(ProgramContext& ctx, Meet& meet, bool male, int bib,
                                    double value, DrawRandom& random);

// OK of the screen: false, with the message, when too many skiers are
// seeded (the screen stays open). Otherwise the planned first-round position
// of every skier of the sex is its seed rank (0 for none).
bool acceptManualSeeding(ProgramContext& ctx, DrawWork& work, bool male);

// The screen itself, shown by the desktop: it opens the sex (openManualSeeding),
// lets the user set seeds and returns true on OK. Without a screen the seeds
// are taken as the screen opens them.
struct ManualSeedingScreen : ContextPart {
  std::function<bool(ProgramContext&, Meet&, int e, bool male)> show;
};

// --- the dual draw --------------------------------------------------------------

// Plans the first-round seed ranks of order types 10 and 11; false when the
// draw ended.
bool planDualSeeds(DrawWork& work);

// After the seed ranks are written: the bracket of each sex of the request,
// then its later rounds.
void seedDualBrackets(DrawWork& work);

}  // namespace velmora
