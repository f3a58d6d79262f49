#pragma once
// Where the desktop gets a printed report from: the report formatter, asked
// with the remembered print choices.

#include "core/context.h"
#include "model/meet_records.h"
#include "reports/print_settings.h"
#include "reports/report_request.h"
#include "reports/report_text.h"

namespace velmora {

// The formatter that fills a report from the meet is in this build.
bool reportsReady();

// The request of the remembered choices: their event by its code, the
// meet's current run.
ReportRequest requestFor(const Meet& meet, const PrintSettings& settings);

// Fills the text with the report asked for; false when nothing can be
// printed (a check refused and said why).
bool reportTextFor(ProgramContext& ctx, Meet& meet, const ReportRequest& request, ReportText& text);

}  // namespace velmora

namespace velmora {

// The remembered print choices become those of the request, so the page
// layout prints what was asked (its format, draft, title and language).
void takeRequest(PrintSettings& settings, const Meet& meet, const ReportRequest& request);

}  // namespace velmora
