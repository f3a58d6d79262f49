/*
 * Builds a report line by line: pieces collect in a buffer until endLine hands it to emit, which
 * splits at newlines and appends each line, up to kMaxReportLines. Later passes read, replace,
 * truncate or search the stored lines by 0-based index. printedLine and printedLength work on
 * single lines, removing the strike marks that layout draws separately.
 */
#include "reports/report_text.h"

namespace velmora {

void ReportText::clear() {
  lines_.clear();
  buffer_.clear();
  // Resetting the hints also puts trailerStart back to -1 and empties the grid columns.
  hints = ReportLayoutHints{};
}

void ReportText::endLine() {
  buffer_ += '\n';
  // The newline just added ends the last piece, so a buffer "a\nb" becomes "a\nb\n" and yields
  // lines "a" and "b" with no extra empty line; an empty buffer still yields one empty line.
  emit(buffer_);
  buffer_.clear();
}

void ReportText::emit(std::string_view text) {
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    if (newline == std::string_view::npos) {
      appendLine(text);
      return;
    }
    appendLine(text.substr(0, newline));
    text.remove_prefix(newline + 1);
  }
}

void ReportText::appendLine(std::string_view line) {
  // Lines past the cap are dropped without notice, so callers may keep writing once the report is
  // full.
  if (lineCount() >= kMaxReportLines) return;
  lines_.emplace_back(line);
}

void ReportText::dropLastLine() {
  if (!lines_.empty()) lines_.pop_back();
}

void ReportText::truncate(int count) {
  // A negative count, or one at or above lineCount, leaves the text unchanged.
  if (count >= 0 && count < lineCount()) lines_.resize(static_cast<std::size_t>(count));
}

void ReportText::setLine(int index, std::string line) {
  if (index >= 0 && index < lineCount()) lines_[static_cast<std::size_t>(index)] = std::move(line);
}

int ReportText::findFirstStartingWith(char c) const {
  for (int i = 0; i < lineCount(); ++i) {
    if (!lines_[static_cast<std::size_t>(i)].empty() && lines_[static_cast<std::size_t>(i)][0] == c)
      return i;
  }
  return -1;
}

const std::string& ReportText::line(int index) const {
  static const std::string kEmpty;
  // A read outside the text returns a shared empty string instead of failing, so callers may probe
  // past the end.
  if (index < 0 || index >= lineCount()) return kEmpty;
  return lines_[static_cast<std::size_t>(index)];
}

PrintedLine printedLine(std::string_view line) {
  PrintedLine printed;
  printed.text.reserve(line.size());
  // open holds the printed position where the current strike began, or -1; a second start mark
  // while one is open is ignored.
  int open = -1;
  for (const char c : line) {
    if (c == kStrikeStart) {
      if (open < 0) open = static_cast<int>(printed.text.size());
    } else if (c == kStrikeEnd) {
      // An end mark with no open start is dropped; "ab\x18cd\x19e" prints "abcde" with the span
      // [2,4).
      if (open >= 0 && printed.struck.size() < kMaxStruckSpans) {
        printed.struck.push_back({open, static_cast<int>(printed.text.size())});
      }
      open = -1;
    } else {
      printed.text += c;
    }
  }
  // A mark left open strikes to the end of the line.
  if (open >= 0 && printed.struck.size() < kMaxStruckSpans) {
    printed.struck.push_back({open, static_cast<int>(printed.text.size())});
  }
  return printed;
}

int printedLength(std::string_view line) {
  int length = 0;
  for (const char c : line) length += (c == kStrikeStart || c == kStrikeEnd) ? 0 : 1;
  return length;
}

}  // namespace velmora
