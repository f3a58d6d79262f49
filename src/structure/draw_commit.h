#pragma once
// Writing a planned draw into the meet, once every question was answered.

#include "structure/draw_plan.h"

namespace velmora {

// Meet options a bib copy needs, turned on when the user agreed.
struct BibOptionChanges {
  bool bibsBySex = false;
  bool bibsByEvent = false;
};

// Positions, heats and registrations of the plan; with bib copying the bib
// options and the bibs themselves.
void writePlan(DrawWork& work, const BibOptionChanges& options);

// Replaces the "F Cutoff" and "M Cutoff" rows (and, for a results order, the
// break points of a best-first order) by those of this draw.
void writeDrawRows(DrawWork& work, bool resultsOrder);

}  // namespace velmora
