/*
 * Computes the bottom margin of a job, the usable page height above it and the body lines a page
 * holds. It then splits a report's lines over pages, with the first page's heading lines taken
 * out.
 */
#include "reports/page_metrics.h"

#include <algorithm>
#include <cmath>

namespace velmora {

double jobBottomMargin(double settingInches, bool draft, bool logosOn, bool bottomLogo) {
  const double margin = std::clamp(settingInches, 0.0, kMaxBottomMarginInches);
  // With no margin set, a non-draft job that prints a bottom logo still gets room for the logo.
  if (margin == 0 && !draft && logosOn && bottomLogo) return kLogoBottomMarginInches;
  return margin;
}

double usableBottom(const PrinterPage& page, double bottomMarginInches) {
  return page.printableHeight - bottomMarginInches * kTwipsPerInch;
}

int linesPerPage(double usableBottom, double lineHeight) {
  if (lineHeight <= 0) return 1;
  // Example: height 15120, no margin and a 240-twip line give floor(12600 / 240) - 1 = 51 lines.
  const double lines = std::floor((usableBottom - kReservedHeight) / lineHeight) - 1;
  // A page always holds a line, however small the paper, so that every line
  // of a report lands on some page.
  return lines < 1 ? 1 : static_cast<int>(std::min(lines, 1e6));
}

int PageBreaks::pageCount(int lineCount) const {
  const int lines = headingLines + lineCount;
  if (lines <= 0) return 1;
  // Example: 51 lines a page, 10 heading lines and 92 report lines make 102 lines, and (101 / 51)
  // + 1 = 2 pages.
  return (lines - 1) / std::max(linesPerPage, 1) + 1;
}

int PageBreaks::firstLine(int page, int lineCount) const {
  return std::clamp((page - 1) * std::max(linesPerPage, 1) - headingLines, 0, lineCount);
}

int PageBreaks::endLine(int page, int lineCount) const {
  // Never below the page's first line nor past the report's end, so pages beyond the last are
  // empty ranges.
  return std::clamp(page * std::max(linesPerPage, 1) - headingLines, firstLine(page, lineCount),
                    lineCount);
}

}  // namespace velmora
