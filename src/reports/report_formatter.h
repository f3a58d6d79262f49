#pragma once
// The report catalogue: one report of the meet, written as fixed-pitch text
// for the page layout, the preview or a file copy.

#include <optional>

#include "core/context.h"
#include "model/meet_records.h"
#include "reports/report_request.h"
#include "reports/report_text.h"

namespace velmora {

// Checks the request, sorts the entrants and writes the report. Checks that
// refuse say why through the context's prompter and give nullopt. The meet
// is not const: ranking writes the working places, tie keys and combined
// values, and a real print with "Changes only?" marks runs printed.
std::optional<ReportText> formatReport(ProgramContext& ctx, Meet& meet,
                                       const ReportRequest& request);

}  // namespace velmora
