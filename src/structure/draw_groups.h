#pragma once
// Group keys: the two characters a draw groups skiers by before the random
// key decides within a group. The first is the age class (its order, or
// reversed so the oldest class comes first) or the heat letter; the second is
// the sex letter or a blank.

#include "structure/draw_plan.h"

namespace velmora {

struct GroupKeyRule {
  enum class First { AgeClass, OldestFirst, Heat };
  First first = First::AgeClass;
  bool sexLetter = false;
};

// The rule an order type groups by. Types whose primary key is the sex (0,
// results, copies, dual seeds) get the plain age class and a blank.
GroupKeyRule groupKeyRuleFor(OrderType type, bool eventHasQualifier);

// Writes every entrant's group key by the rule.
void buildGroupKeys(DrawWork& work, GroupKeyRule rule);

}  // namespace velmora
