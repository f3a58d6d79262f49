#include "reports/single_page_fold.h"

#include <string>

#include "reports/page_metrics.h"

namespace velmora {
namespace {

// The line padded with blanks to the start of fold column `column`.
std::string padTo(std::string line, int column) {
  const int width = column * kFoldColumnChars;
  const int length = printedLength(line);
  if (length < width) line.append(static_cast<std::size_t>(width - length), ' ');
  return line;
}

}  // namespace

FoldResult foldSinglePage(ReportText& text, int linesPerPage, int headingLines) {
  const int underline = text.findFirstStartingWith('=');
  if (underline < 1) return {};
  const int headings = underline - 1;
  const int capacity = linesPerPage - headingLines;  // report lines on the page
  if (capacity < headings + 6) return {};

  const std::string headingText = text.line(headings);
  const std::string underlineText = text.line(underline);
  const int firstRow = underline + 1;
  int column = 0;
  int target = capacity;
  for (int i = capacity; i < text.lineCount(); ++i) {
    const std::string piece = text.line(i);
    if (piece.empty()) continue;
    if (target >= capacity) {
      ++column;
      target = firstRow;
      text.setLine(headings, padTo(text.line(headings), column) + headingText);
      text.setLine(underline, padTo(text.line(underline), column) + underlineText);
    }
    text.setLine(target, padTo(text.line(target), column) + piece);
    ++target;
  }
  text.truncate(capacity);
  // The trailer now sits in the folded columns, not after the rows.
  text.hints.trailerStart = -1;
  return {true, column + 1};
}

}  // namespace velmora
