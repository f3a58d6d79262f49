#pragma once
// A small meet for draw tests: one event, entrants with a sex, an age-class
// character and a bib, and helpers that read a run's start list.

#include <string>
#include <vector>

#include "model/meet.h"
#include "structure/draw.h"
#include "structure/draw_request.h"
#include "support/test_world.h"

namespace velmora::testing {

struct DrawWorld {
  explicit DrawWorld(RuleSet ruleSet = RuleSet::Moguls);

  TestWorld w;
  int e;

  Event& event() { return w.meet.events[static_cast<std::size_t>(e)]; }
  // An entrant of the event (entered unless told otherwise); classChar 0
  // gives no age class.
  Entrant& add(const std::string& name, char sex, char classChar, int bib, bool entered = true);
  // The six skiers of the pinned orders (tests/structure/draw_model.py).
  void addSix();
  Entrant& find(const std::string& name);

  RunOrderRequest request(OrderType type, int seed, int run = 0) const;
  bool draw(RunOrderRequest request);

  int position(const std::string& name, int run = 0);
  void setPosition(const std::string& name, int run, int position);
  // "F1 BROWN,Bea" lines: women by position, then men by position; skiers
  // without a position are left out.
  std::vector<std::string> startList(int run = 0);
};

}  // namespace velmora::testing
