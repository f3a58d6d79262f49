#pragma once
// The score line of one entrant, event and run in the meet file: the bib, the
// run value (jump code, time or course), a status, the judges' values or
// formulas, and the moguls jump records or the feature marks.

#include <string>
#include <string_view>
#include <vector>

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

// The value of a run line, into `line` (whose storage the writer reuses for
// every run); left empty when the run holds nothing worth writing.
// `lastScored`: the run is the entrant's last scored run of the event, whose
// line the next read needs even when it holds nothing.
void formatScoreLine(std::string& line, const Event& event, int bib, const RunScore& run,
                     bool lastScored);

// Applies the value of a run line to the entrant's record of event e, run r.
// Returns the judge tokens that could not be used (outside the scale, or a
// formula the entry grammar refuses); they are read as missing values.
std::vector<std::string> applyScoreLine(ProgramContext& ctx, Meet& meet, int e, Entrant& entrant,
                                        int r, std::string_view value);

// Sets the event's flags for typed scores (and, in moguls, deductions) when
// the run holds typed formulas.
void noteTypedScores(Event& event, const RunScore& run);

// Feature marks that add up to a judge value, when a file gives the value
// alone: 100 per feature until the value is used up.
void deriveFeatures(double value, std::array<std::uint8_t, kMaxFeatures>& features);

}  // namespace velmora
