#pragma once
// Drawing a run order: the entry points the run-order screens and
// velmora-cli call.

#include "core/context.h"
#include "model/meet_records.h"
#include "structure/draw_request.h"

namespace velmora {

// Sets the positions of the request's event and run. Plans every change,
// asks its questions ("Order was previously set", the bib options), and only
// then writes the positions, heats, registrations, bibs, the statistics rows,
// the run's order type, the event's stamp and heat counts and the meet's
// seed; then shows the warnings and replaces the request's seed by a fresh
// automatic one. False, with the meet unchanged, when a check or a question
// ended it.
bool Draw(ProgramContext& ctx, Meet& meet, RunOrderRequest& request);

// The wizard's Finish: the request becomes the last request and is drawn.
bool DrawFromWizard(ProgramContext& ctx, Meet& meet, const RunOrderRequest& request);

// The last request again with a new automatic seed; false when nothing was
// drawn in this program run or the draw did not complete.
bool Redraw(ProgramContext& ctx, Meet& meet);

}  // namespace velmora
