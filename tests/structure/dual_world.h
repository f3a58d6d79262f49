#pragma once
// A dual moguls event for bracket and heat tests: skiers seeded 1..n (bib =
// seed, women unless told otherwise), heats decided by judge points.

#include <vector>

#include "model/meet.h"
#include "structure/bracket.h"
#include "support/test_world.h"

namespace velmora::testing {

struct DualWorld {
  explicit DualWorld(int judges = 1, int runoff = 0);

  TestWorld w;
  int e;

  Event& event() { return w.meet.events[static_cast<std::size_t>(e)]; }
  // Skiers with bibs first..first+n-1, entered, seed = first-round position
  // source = their bib - first + 1; their indices.
  std::vector<int> addSkiers(int n, char sex = 'F', int firstBib = 1);
  // Runs SeedDual for the sex with request seed 0 (no shuffling); false when
  // the bracket was not built.
  bool seed(bool male = false);
  Entrant& bib(int bib);
  int indexOf(int bib) const;
  int position(int bib, int run);
  // Stores the heat of run r: each skier's judges (judge count of the event),
  // marked scored and computed.
  void score(int bib, int r, const std::vector<double>& judges);
  // Both skiers of the heat of `winner` in run r scored: 3 against 2 per judge.
  void win(int winner, int r);
  void advance();
  // The bibs at positions 1..size of run r (0 where empty).
  std::vector<int> seats(int r, int size, bool male = false);
};

}  // namespace velmora::testing
