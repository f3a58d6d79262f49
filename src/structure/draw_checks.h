#pragma once
// The checks and questions of the run-order wizard's pages, as functions the
// pages call on Next: each answers through the prompter and returns false
// when the page must stay open.

#include "core/context.h"
#include "model/meet_records.h"
#include "structure/draw_request.h"

namespace velmora {

// The Type page, in order: a dual event with scores; copy on the first run;
// add/delete confirmed; a results order on the first run only for a finals;
// copying to bibs confirmed.
bool checkOrderType(ProgramContext& ctx, const Meet& meet, const RunOrderRequest& request);

// The From Event page: there must be another event and the source may not be
// the event itself; a source other than the qualifier may become the
// qualifier; with bibs per event the source's bibs may be copied.
bool acceptSourceEvent(ProgramContext& ctx, Meet& meet, const RunOrderRequest& request);

// The Cutoff page: a cutoff above the number available is refused (and
// reset to it); a cut second run of a plain event may become an elimination
// event; cutoffs that differ from the default are kept as the texts of the
// "F Cutoff" and "M Cutoff" rows. A cutoff of kCutoffAll is the default.
bool acceptCutoffs(ProgramContext& ctx, Meet& meet, RunOrderRequest& request);

// The Which Groups page for heats: every age group's heat lies within the
// heats of its sex.
bool checkAgeGroupHeats(ProgramContext& ctx, const Meet& meet, const RunOrderRequest& request);

}  // namespace velmora
