#pragma once
// A report as a file: plain text, HTML or comma-separated rows for a
// spreadsheet. Each returns the file's bytes (Windows-1252, CR LF); the
// report text itself is left as it is.

#include <string>
#include <string_view>
#include <vector>

#include "core/messages.h"
#include "reports/report_text.h"

namespace velmora {

// Every line as printed (strike marks removed, so columns line up), at most
// 255 characters of each.
std::string reportAsText(const ReportText& text);

// The opening lines become the page's title and headings, the heading block
// a rule, the rest a preformatted block. Every text from the meet is escaped,
// so a name can never add markup.
std::string reportAsHtml(const ReportText& text, Language language);

// The column headings and the rows, cut at the columns of the '=' line under
// the headings; each cell trimmed and followed by a comma, quoted when it
// holds a comma or a double quote. "LAST, First" fills two cells, and the
// "Events" column one cell per event, named by eventNames.
std::string reportAsCsv(const ReportText& text, const std::vector<std::string>& eventNames);

// Text with &, <, > and " written as character references.
std::string escapeHtml(std::string_view text);

// A spreadsheet cell: quoted, with quotes doubled, when it holds a comma, a
// double quote or a line break.
std::string csvCell(std::string_view text);

}  // namespace velmora
