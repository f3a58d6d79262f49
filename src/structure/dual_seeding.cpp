/*
 * Seeds the dual brackets of an event from manual seeds or national points. planDualSeeds fills
 * only the draw plan: manual seeding prepares keys, edits them by bib and ranks them, while
 * national seeding ranks by points keys. Then, for each sex in scope, seedDualBrackets turns
 * round-0 bracket positions into seed keys and shuffles them in blocks. It lays them onto the
 * bracket seed table as round-0 run orders with entry flags, then advances the bracket. Entrant
 * seedKey and drawKey carry the working values between these steps.
 */
#include "structure/dual_seeding.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/text_format.h"
#include "model/meet.h"
#include "structure/draw_heats.h"
#include "structure/structure_messages.h"

namespace velmora {
namespace {

bool yes(ProgramContext& ctx, Message question) {
  return ctx.say(question, Buttons::YesNo, Icon::Question) == Answer::Yes;
}

bool inBracket(const Entrant& entrant, bool male) { return inMenBracket(entrant) == male; }

// The skiers of one sex in list order.
std::vector<int> skiersOf(const Meet& meet, bool male) {
  std::vector<int> skiers;
  for (int i = 0; i < meet.entrantCount(); ++i) {
    if (inBracket(meet.entrant(i), male)) skiers.push_back(i);
  }
  return skiers;
}

// Keys of 0 or less go last, in the order they came.
template <typename Key>
void sortByKeyZeroLast(std::vector<int>& skiers, Key key) {
  // Positive keys go first in ascending order: keys 3, 0, 1, -2, 2 give 1, 2, 3, then 0 and -2 as
  // they came.
  std::stable_sort(skiers.begin(), skiers.end(), [&](int a, int b) {
    const double ka = key(a);
    const double kb = key(b);
    if ((ka > 0) != (kb > 0)) return ka > 0;
    return ka > 0 && ka < kb;
  });
}

// "%s Runoff-to-8 ..." for 2 to 7 skiers; false when the user stopped.
bool lowerRunoff(ProgramContext& ctx, Event& event, bool male, int n) {
  // n is the number of seeded skiers. Runoff 8 drops to 4 for 4 to 7 skiers and to none for 3 or
  // fewer, runoff 4 drops to none for 3 or fewer, and anything else stays. Cancel leaves the
  // runoff as it was.
  int& runoff = male ? event.runoffMale : event.runoffFemale;
  if (n > 7) return true;
  StructureMsg question;
  int lowered = 0;
  if (runoff == 8 && n <= 3) {
    question = StructureMsg::DualRunoff8ToNone;
  } else if (runoff == 8) {
    question = StructureMsg::DualRunoff8To4;
    lowered = 4;
  } else if (runoff == 4 && n <= 3) {
    question = StructureMsg::DualRunoff4ToNone;
  } else {
    return true;
  }
  const std::string sex = ctx.text(male ? StructureMsg::DualSexMale : StructureMsg::DualSexFemale);
  if (ctx.say(formatRuntime(ctx.text(question), sex.c_str(), n), Buttons::OkCancel,
              Icon::Question) != Answer::Ok) {
    return false;
  }
  runoff = lowered;
  return true;
}

// Finds the skier of the sex with the bib; a skier of the other sex with it
// gives -2, nobody -1.
int skierWithBib(const Meet& meet, int bib, bool male) {
  // A same-sex match anywhere in the list wins over an earlier match of the other sex.
  int otherSex = -1;
  for (int i = 0; i < meet.entrantCount(); ++i) {
    const Entrant& entrant = meet.entrant(i);
    if (entrant.bib != bib) continue;
    if (inBracket(entrant, male)) return i;
    otherSex = -2;
  }
  return otherSex;
}

bool showManualSeeding(ProgramContext& ctx, Meet& meet, int e, bool male) {
  // A registered screen decides the outcome. Without one, the keys are only prepared and the
  // accept runs on them as they are.
  const auto& screen = ctx.part<ManualSeedingScreen>();
  if (screen.show) return screen.show(ctx, meet, e, male);
  openManualSeeding(ctx, meet, e, male);
  return true;
}

bool planManualSeeds(DrawWork& work) {
  for (const bool male : {false, true}) {
    if (!sexInScope(work.request.sexScope, male)) continue;
    const bool hasScreen = static_cast<bool>(work.ctx.part<ManualSeedingScreen>().show);
    // The screen is shown again until its seeds are accepted. Without a registered screen, the
    // first failed accept ends the draw instead of repeating.
    for (;;) {
      if (!showManualSeeding(work.ctx, work.meet, work.e, male)) return false;
      if (acceptManualSeeding(work.ctx, work, male)) break;
      if (!hasScreen) return false;
    }
  }
  return true;
}

// Order type 11: national Duals points, best first; skiers without points
// after them in a random order.
void planNationalSeeds(DrawWork& work) {
  nationalPointsKeys(work, Discipline::Duals);
  for (const bool male : {false, true}) {
    if (!sexInScope(work.request.sexScope, male)) continue;
    std::vector<int> skiers;
    std::vector<double> key(static_cast<std::size_t>(work.meet.entrantCount()), 0);
    // Only skiers in work.list are ranked; other skiers of the sex keep their plan positions.
    for (int index : work.list) {
      const Entrant& entrant = work.entrant(index);
      if (!inBracket(entrant, male)) continue;
      skiers.push_back(index);
      // A skier not entered keeps key 0 and position 0. By the formula below, drawKey 200 gives
      // 1000800 and drawKey 1500 gives 999500, both ahead of drawKey 0 at 1010000.
      if (!entrant.entered[static_cast<std::size_t>(work.e)]) continue;
      // Points of 1000 or more still come first.
      key[static_cast<std::size_t>(index)] =
          entrant.drawKey >= 1 ? 1000.0 - entrant.drawKey + 1e6 : 1e6 + 10000 + entrant.drawKey / 8;
    }
    sortByKeyZeroLast(skiers, [&](int i) { return key[static_cast<std::size_t>(i)]; });
    int next = 0;
    for (int index : skiers) {
      work.plan.position[static_cast<std::size_t>(index)] =
          key[static_cast<std::size_t>(index)] > 0 ? ++next : 0;
    }
  }
}

}  // namespace

SeedBlocks seedBlocksOf(const RunOrderRequest& request) {
  // from is the first shuffled seed and to the first seed of the second block, as SeedDual applies
  // them. All shuffles every seed in one block.
  switch (request.dualRandomMode) {
    case DualRandomMode::None: return {1000, 1000};
    case DualRandomMode::Fis: return {17, 33};
    case DualRandomMode::All: return {1, 1};
    case DualRandomMode::Custom: return {request.dualRandomFrom, request.dualRandomTo};
  }
  return {};
}

bool confirmDualRedraw(ProgramContext& ctx) {
  // Yes to either question allows the redraw; two Noes warn and refuse.
  if (yes(ctx, StructureMsg::DualRedrawDangerous)) return true;
  if (yes(ctx, StructureMsg::DualRedrawSaved)) return true;
  ctx.say(StructureMsg::DualRedrawSaveFirst, Buttons::Ok, Icon::Warning);
  return false;
}

bool SeedDual(ProgramContext& ctx, Meet& meet, const RunOrderRequest& request, bool male,
              DrawRandom& random) {
  const int e = request.event;
  const auto slot = static_cast<std::size_t>(e);
  std::vector<int> skiers = skiersOf(meet, male);
  sortByKeyZeroLast(
      skiers, [&](int i) { return static_cast<double>(BracketPosition(meet.entrant(i), e, 0)); });
  // Blocks starting below seed 1 would give keys of 0 or less, which leave
  // the bracket: they start at seed 1.
  const SeedBlocks blocks = seedBlocksOf(request);
  // Trace with blocks 3 and 5: seeds 1 and 2 keep their keys, seeds 3 and 4 get keys between 2 and
  // 3, and seeds 5 and up get keys between 4 and 5. The sort below shuffles within each group but
  // keeps the groups in order. With request.seed 0 nothing is shuffled.
  const int fixedUpTo = std::max(blocks.from - 1, 0);
  const int firstBlockUpTo = std::max(blocks.to - 1, 0);
  // A shuffled key lies strictly inside its block, so a random number of 0
  // does not make it 0 (no seed) nor tie it with the block's last fixed seed.
  const auto shuffled = [&](int base) {
    return base + (random.next() + 1) / static_cast<double>(kDrawRandomMax + 2);
  };
  int n = 0;
  for (int index : skiers) {
    Entrant& skier = meet.entrant(index);
    const int u = BracketPosition(skier, e, 0);
    skier.seedKey = u;
    skier.seed[slot] = u;
    if (u <= 0) continue;
    ++n;
    if (request.seed == 0) continue;
    if (u > firstBlockUpTo) {
      skier.seedKey = shuffled(firstBlockUpTo);
    } else if (u > fixedUpTo) {
      skier.seedKey = shuffled(fixedUpTo);
    }
  }
  // n counts skiers with a positive position. One skier is refused, but none is not.
  if (n > kMaxDualSkiers) {
    ctx.say(StructureMsg::DualTooManySkiers, Buttons::Ok, Icon::Warning);
    return false;
  }
  if (n == 1) {
    ctx.say(StructureMsg::DualOneSkier, Buttons::Ok, Icon::Warning);
    return false;
  }
  if (!lowerRunoff(ctx, meet.events[slot], male, n)) return false;

  // Ascending seedKey puts keys of 0 or less first, yet they take no table slot. k counts only
  // positive keys, so the k-th seeded skier gets table entry k as its round-0 run order.
  std::stable_sort(skiers.begin(), skiers.end(),
                   [&](int a, int b) { return meet.entrant(a).seedKey < meet.entrant(b).seedKey; });
  const std::vector<int> table = BracketSeedTable(BracketSize(n));
  int k = 0;
  for (int index : skiers) {
    Entrant& skier = meet.entrant(index);
    if (skier.seedKey > 0) {
      ++k;
      runScore(ctx, skier, e, 0).runOrder = table[static_cast<std::size_t>(k)];
      skier.entered[slot] = true;
    } else {
      if (RunScore* run = findRunScore(skier, e, 0)) run->runOrder = 0;
      skier.entered[slot] = false;
    }
  }
  return true;
}

void openManualSeeding(ProgramContext& ctx, Meet& meet, int e, bool male) {
  const auto slot = static_cast<std::size_t>(e);
  const std::vector<int> skiers = skiersOf(meet, male);
  bool seededOutside = false;
  bool enteredUnseeded = false;
  for (int index : skiers) {
    Entrant& skier = meet.entrant(index);
    // Working keys start from the stored seeds, with negatives as 0. The two flags record whether
    // the questions below apply.
    skier.seedKey = std::max(skier.seed[slot], 0);
    seededOutside = seededOutside || (skier.seedKey > 0 && !skier.entered[slot]);
    enteredUnseeded = enteredUnseeded || (skier.seedKey <= 0 && skier.entered[slot]);
  }
  if (seededOutside && yes(ctx, StructureMsg::DualDeleteUnregistered)) {
    for (int index : skiers) {
      Entrant& skier = meet.entrant(index);
      if (!skier.entered[slot]) skier.seedKey = 0;
    }
  }
  if (enteredUnseeded && yes(ctx, StructureMsg::DualAddUnseeded)) {
    // Added skiers get keys from 1000 upward in list order, so they rank after manual seeds below
    // 1000.
    int next = 1000;
    for (int index : skiers) {
      Entrant& skier = meet.entrant(index);
      if (skier.seedKey <= 0 && skier.entered[slot]) skier.seedKey = next++;
    }
  }
}

// A value of 0 or less skips the duplicate check and leaves the skier unseeded at accept. A
// duplicate moves the new value or the holder's key, by coin flip, by at most 0.00005, and only
// the first holder found counts.
std::optional<double> setManualSeed(ProgramContext& ctx, Meet& meet, bool male, int bib,
                                    double value, DrawRandom& random) {
  if (bib <= 0) {
    ctx.say(StructureMsg::DualIllegalBib, Buttons::Ok, Icon::Warning);
    return std::nullopt;
  }
  const int index = skierWithBib(meet, bib, male);
  if (value > 0) {
    for (int other : skiersOf(meet, male)) {
      Entrant& holder = meet.entrant(other);
      if (other == index || holder.seedKey != value) continue;
      if (ctx.say(StructureMsg::DualDuplicateSeed, Buttons::OkCancel, Icon::Question) !=
          Answer::Ok) {
        return std::nullopt;
      }
      const double nudge = (random.next() / static_cast<double>(kDrawRandomMax) - 0.5) * 0.0001;
      if (random.next() % 2 == 0) {
        value += nudge;
      } else {
        holder.seedKey += nudge;
      }
      break;
    }
  }
  if (index == -1) {
    ctx.say(StructureMsg::DualBibNotFound, Buttons::Ok, Icon::Warning);
    return std::nullopt;
  }
  if (index == -2) {
    ctx.say(StructureMsg::DualWrongSex, Buttons::Ok, Icon::Warning);
    return std::nullopt;
  }
  meet.entrant(index).seedKey = value;
  // Returns the next whole number after the value, with the nudge absorbed: 4.99996 and 5.00004
  // both give 6.
  return std::floor(value + 0.001) + 1;
}

bool acceptManualSeeding(ProgramContext& ctx, DrawWork& work, bool male) {
  std::vector<int> skiers = skiersOf(work.meet, male);
  sortByKeyZeroLast(skiers, [&](int i) { return work.entrant(i).seedKey; });
  int seeded = 0;
  for (int index : skiers) {
    Entrant& skier = work.entrant(index);
    // Positive keys become ranks 1..n in drawKey, written even when the count check below fails.
    skier.drawKey = skier.seedKey > 0 ? ++seeded : 0;
  }
  if (seeded > kMaxDualSkiers) {
    ctx.say(StructureMsg::DualTooManySkiers, Buttons::Ok, Icon::Warning);
    return false;
  }
  for (int index : skiers) {
    const int rank = work.entrant(index).drawKey;
    const auto i = static_cast<std::size_t>(index);
    // The rank serves as both position and heat; rank 0 leaves the skier out of the event.
    work.plan.position[i] = rank;
    work.plan.heat[i] = rank;
    work.plan.enter[i] = rank >= 1;
  }
  return true;
}

bool planDualSeeds(DrawWork& work) {
  if (work.request.orderType == OrderType::DualManual) return planManualSeeds(work);
  planNationalSeeds(work);
  return true;
}

void seedDualBrackets(DrawWork& work) {
  // One IneligibleCheck serves both sexes. A sex whose seeding fails is not advanced, while the
  // other sex still runs.
  IneligibleCheck check;
  for (const bool male : {false, true}) {
    if (!sexInScope(work.request.sexScope, male)) continue;
    if (SeedDual(work.ctx, work.meet, work.request, male, work.random)) {
      Advance(work.ctx, work.meet, work.e, male, check);
    }
  }
}

}  // namespace velmora
