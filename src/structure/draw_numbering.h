#pragma once
// Draws that give positions by random keys within groups (by sex, by age
// class, add/delete), copies of the previous run, and the numbering walk they
// share with heat draws.

#include "scoring/sort_keys.h"
#include "structure/draw_plan.h"

namespace velmora {

enum class Counting { PerSex, OverBothSexes };

// Gives every entrant, in list order, the next random number as its draw key.
void drawRandomKeys(DrawWork& work);

// Sorts the draw list on (primary, draw key); equal keys keep their order.
void sortDrawList(DrawWork& work, SortKey primary);

// Walks the draw list once and numbers the registered skiers of the sex
// scope; with copyPrevious, each takes its position in the previous run
// instead of the next number.
void numberDrawList(DrawWork& work, Counting counting, bool copyPrevious = false);

// Order types 0..4 and 8 (add/delete).
void drawByGroups(DrawWork& work);

// Order type 7.
void copyPreviousRun(DrawWork& work);

}  // namespace velmora
