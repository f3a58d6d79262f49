#pragma once
// Where the desktop gets a printed report from: the report formatter, which
// fills a ReportText from the meet by the print choices. The formatter is not
// part of this build yet; until it is, reportsReady() is false and every
// command that prints a report stays disabled.

#include "core/context.h"
#include "model/meet_records.h"
#include "reports/print_settings.h"
#include "reports/report_text.h"

namespace velmora {

bool reportsReady();

// Fills the text with the report the settings ask for; false when nothing
// can be printed (the user cancelled, a check refused, or no formatter).
bool reportTextFor(ProgramContext& ctx, Meet& meet, PrintSettings& settings, ReportText& text);

}  // namespace velmora
