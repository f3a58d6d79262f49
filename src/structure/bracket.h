#pragma once
// Dual moguls brackets: the seed table, the shape of a bracket, and the later
// rounds rebuilt from the first round and the heat results. Rounds are the
// runs of the event; positions 2k-1 and 2k of a run race each other in heat k,
// and the run after the last round holds only the final places.

#include <array>
#include <vector>

#include "core/context.h"
#include "model/meet_records.h"
#include "scoring/duals.h"

namespace velmora {

// The smallest power of two not below n (at least 1).
int BracketSize(int n);

// The seed at every position 1..size of a bracket of `size` (a power of two);
// entry 0 is unused. The table is its own inverse: seed k sits at position
// table[k]. Seeds above the number of skiers are byes.
std::vector<int> BracketSeedTable(int size);

// The shape of one sex's bracket. Heats of the last round include the
// runoff races; the round before it gains the two races among the losers of
// the round before that with a runoff to 8th place.
struct DualBracket {
  int dualSkiers = 0;
  int dualRounds = -1;
  std::array<int, kMaxDualRounds> dualHeats{};
  // Skiers holding a position in each round after advancement.
  std::array<int, kMaxDualRounds> dualRoundCount{};
};

int runoffOf(const Event& event, bool male);

// Counts the skiers of the sex entered in event e and the rounds and heats of
// their bracket.
DualBracket CountRounds(const Meet& meet, int e, bool male);

// Whether scores of skiers who lost their place in a round are looked for,
// asked once per AdvanceBoth.
struct IneligibleCheck {
  bool asked = false;
  bool wanted = true;
};

// Rebuilds every round after the first of one sex from the earlier rounds and
// their heats, asks about scores held by skiers without a position, and
// writes the final places. Returns the bracket with its round counts.
DualBracket Advance(ProgramContext& ctx, Meet& meet, int e, bool male, IneligibleCheck& check);

// Advance for the women, then the men, with a fresh ineligible check; a
// caller that must not ask (a script) leaves scores of skiers without a
// position alone.
void AdvanceBoth(ProgramContext& ctx, Meet& meet, int e, bool checkIneligible = true);

// The final places of the skiers of the last round: every skier of the sex
// gets its event result again, which takes the value of a final place where
// it holds one.
void PlaceFinalists(Meet& meet, int e, bool male);

// When the heat entry opens round r: one warning for each sex with fewer
// skiers in the round than its heats need.
void WarnIncompleteRound(ProgramContext& ctx, const Meet& meet, int e, int r);

}  // namespace velmora
