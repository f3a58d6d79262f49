#include "structure/draw_groups.h"

#include <algorithm>

namespace velmora {

GroupKeyRule groupKeyRuleFor(OrderType type, bool eventHasQualifier) {
  using First = GroupKeyRule::First;
  switch (type) {
    case OrderType::ByGroupSex: return {First::AgeClass, true};
    case OrderType::ByOldestGroupSex: return {First::OldestFirst, true};
    case OrderType::ByHeat:
      if (!eventHasQualifier) return {First::Heat, true};
      return {First::AgeClass, false};
    case OrderType::BySex:
    case OrderType::ByGroup:
    case OrderType::ByFw:
    case OrderType::ByResults:
    case OrderType::ByCopy:
    case OrderType::AddDelete:
    case OrderType::DualFromEvent:
    case OrderType::DualManual:
    case OrderType::DualNational: return {First::AgeClass, false};
  }
  return {};
}

void buildGroupKeys(DrawWork& work, GroupKeyRule rule) {
  for (int i = 0; i < work.meet.entrantCount(); ++i) {
    Entrant& entrant = work.entrant(i);
    unsigned char first;
    if (rule.first == GroupKeyRule::First::Heat) {
      // A heat read from a file may be anything; keep the letter in one byte.
      first = static_cast<unsigned char>('A' + std::clamp(work.heatOf(i), 0, 190));
    } else {
      // The class character is 'A' plus the class's index in the meet's list
      // of classes; 155 - c puts the oldest class first.
      first = entrant.group.size() > 1 ? static_cast<unsigned char>(entrant.group[1]) : 0;
      if (rule.first == GroupKeyRule::First::OldestFirst) {
        first = static_cast<unsigned char>(155 - first);
      }
      if (first == 0) first = '_';
    }
    entrant.groupKey = {static_cast<char>(first), rule.sexLetter ? entrant.sex : ' '};
  }
}

}  // namespace velmora
