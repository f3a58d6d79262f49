#pragma once
// Shared by the parts of the meet generator: the event plans and the skiers'
// made-up abilities.

#include <string_view>
#include <vector>

#include "generator/seeded_random.h"
#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

namespace generator {

enum class Specialty { Moguls, Aerials, Park };

// How one event of a made-up meet is run and judged.
struct EventPlan {
  RuleSet ruleSet;
  Discipline discipline;
  int judges;
  bool split;
  ElimMode elimMode;
  int runs;          // runs every skier takes
  int featureCount;  // Features events only
  int qualifier;     // plan (and event slot) that qualifies into this one, -1 none
  Specialty specialty;
  std::string_view title;  // UTF-8
};

// Finalists per sex taken from a qualifier.
inline constexpr int kFinalistsPerSex = 8;

struct Skier {
  double ability = 0.5;  // 0..1: how well the skier usually does
  Specialty specialty = Specialty::Moguls;
};

// Draws the run orders of event e, then scores every run of every skier
// entered in it, as the score screens store them.
void scoreEvent(ProgramContext& ctx, Meet& meet, int e, const EventPlan& plan,
                const std::vector<Skier>& skiers, SeededRandom& random);

}  // namespace generator
}  // namespace velmora
