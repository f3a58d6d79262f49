#pragma once
// "Single page output?": a long entrant list is folded into side-by-side
// columns of one row width each, so that it prints on one page.

#include "reports/report_text.h"

namespace velmora {

struct FoldResult {
  bool folded = false;  // the report now prints on exactly one page
  int columns = 1;      // side-by-side columns, each 29 characters wide
};

// Rows from the page's last line on are moved, in order, to the right of the
// rows under the column headings, a column at a time; every column gets its
// own copy of the column headings. Nothing is folded when the page has room
// for fewer than six lines below its headings, or the report has no '=' line.
FoldResult foldSinglePage(ReportText& text, int linesPerPage, int headingLines);

}  // namespace velmora
