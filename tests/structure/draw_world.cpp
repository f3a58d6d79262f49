/*
 * Builds a one-event test meet on a TestWorld and reads its draws back as start lists. The
 * constructor adds and selects the event, and the add helpers enter skiers into it. request and
 * draw run Draw against the world's context and meet, and position, setPosition and startList read
 * or write each skier's runOrder for one run of event e.
 */
#include "draw_world.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora::testing {

// e is initialised from w.meet, which works only because w is declared before e and so is
// constructed first.
DrawWorld::DrawWorld(RuleSet ruleSet) : e(addEvent(w.meet, ruleSet)) { selectEvent(w.meet, e); }

Entrant& DrawWorld::add(const std::string& name, char sex, char classChar, int bib, bool entered) {
  Entrant& entrant = w.addEntrant(name, sex, bib);
  // A zero classChar is skipped, so the group keeps whatever addEntrant gave it; any other
  // character is appended.
  if (classChar != 0) entrant.group += classChar;
  entrant.entered[static_cast<std::size_t>(e)] = entered;
  return entrant;
}

void DrawWorld::addSix() {
  add("FOX,Finn", 'M', 'B', 1);
  add("ADAMS,Ann", 'F', 'B', 2);
  add("EVANS,Eve", 'F', 'A', 3);
  add("CLARK,Cy", 'M', 'A', 4);
  add("BROWN,Bea", 'F', 'A', 5);
  add("DAVIS,Dan", 'M', 'B', 6);
}

// Exact-name linear search over the meet's entrants.
Entrant& DrawWorld::find(const std::string& name) {
  for (auto& entrant : w.meet.entrants) {
    if (entrant->name == name) return *entrant;
  }
  // A miss is a non-fatal test failure; the first entrant is returned so the caller still gets a
  // reference.
  ADD_FAILURE() << "no entrant " << name;
  return *w.meet.entrants.front();
}

RunOrderRequest DrawWorld::request(OrderType type, int seed, int run) const {
  RunOrderRequest request;
  request.event = e;
  request.run = run;
  request.orderType = type;
  request.seed = seed;
  return request;
}

bool DrawWorld::draw(RunOrderRequest request) { return Draw(w.ctx, w.meet, request); }

int DrawWorld::position(const std::string& name, int run) {
  const RunScore* record = findRunScore(find(name), e, run);
  // 0 stands for "no run score for this run", the same value startList treats as unplaced.
  return record ? record->runOrder : 0;
}

void DrawWorld::setPosition(const std::string& name, int run, int position) {
  runScore(w.ctx, find(name), e, run).runOrder = position;
}

std::vector<std::string> DrawWorld::startList(int run) {
  std::vector<const Entrant*> starters;
  for (const auto& entrant : w.meet.entrants) {
    const RunScore* record = findRunScore(*entrant, e, run);
    // Only positive run orders count as starters.
    if (record && record->runOrder > 0) starters.push_back(entrant.get());
  }
  std::stable_sort(starters.begin(), starters.end(), [&](const Entrant* a, const Entrant* b) {
    const bool maleA = a->sex == 'M';
    const bool maleB = b->sex == 'M';
    // Differing sexes put a first only when b is a man, so every non-'M' skier sorts ahead of the
    // men; same sex falls through to run order.
    if (maleA != maleB) return maleB;
    return findRunScore(*a, e, run)->runOrder < findRunScore(*b, e, run)->runOrder;
  });
  std::vector<std::string> lines;
  for (const Entrant* entrant : starters) {
    // Any sex other than 'M' prints as 'F', giving lines such as "F1 BROWN,Bea" or "M2 CLARK,Cy".
    lines.push_back(std::string(1, entrant->sex == 'M' ? 'M' : 'F') +
                    std::to_string(findRunScore(*entrant, e, run)->runOrder) + " " + entrant->name);
  }
  return lines;
}

}  // namespace velmora::testing
