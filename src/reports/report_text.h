#pragma once
// ReportText: a whole report as fixed-pitch lines, written by a report
// formatter and then laid out on pages, or written as a text, HTML or
// comma-separated file. It never holds page breaks.
//
// Lines the page layout interprets (formatters must write exactly these):
//   '-' first      a rule line; the first one ends the first page's title
//                  block, the latest one drawn is the top edge of a grid
//   '=' first      the underline below the column headings, which the one or
//                  two lines above it are; repeated on every later page
//   "{v}"          closes the grid of the current table; prints nothing but
//                  takes one line of height
//   "{q}"          a section separator; prints nothing, takes no height
//   0x18 .. 0x19   the columns between are struck through with an X
//   leading blanks become a horizontal offset of that many characters
// Text is Windows-1252.

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr int kMaxReportLines = 2000;
inline constexpr char kStrikeStart = '\x18';
inline constexpr char kStrikeEnd = '\x19';
inline constexpr std::string_view kGridCloseLine = "{v}";
inline constexpr std::string_view kSectionLine = "{q}";

// What the formatter tells the page layout beyond the lines.
struct ReportLayoutHints {
  // The column headings are the two lines above the '=' line, not one.
  bool twoLineHeading = false;
  // Character positions of the table's columns, for the grid; none, no grid.
  std::vector<int> gridColumns;
  // The dual run-order print: boxes around competitor lines, and the
  // program version and random seed in the footer.
  bool dualRunOrder = false;
  // Index of the first trailer line (after the rows), -1 when not marked.
  int trailerStart = -1;
};

class ReportText {
 public:
  // Empties the text, the line buffer and the hints.
  void clear();

  // Adds a piece to the line under construction.
  void append(std::string_view piece) { buffer_ += piece; }
  // Ends the line under construction: it is emitted with a newline.
  void endLine();
  // Appends text split at every newline; a trailing piece without a newline
  // is appended too unless it is empty.
  void emit(std::string_view text);
  // Appends one line as it stands. A line past the 2000th is dropped.
  void appendLine(std::string_view line);

  // The trailer starts with the next line appended.
  void markTrailer() { hints.trailerStart = lineCount(); }
  // Removes the last line, if any (before the next pass of a multi-pass
  // report).
  void dropLastLine();
  // Keeps only the first `count` lines.
  void truncate(int count);
  void setLine(int index, std::string line);

  // Index of the first line starting with c, or -1.
  int findFirstStartingWith(char c) const;
  int lineCount() const { return static_cast<int>(lines_.size()); }
  // Line i, 0-based; empty outside the text.
  const std::string& line(int index) const;
  const std::vector<std::string>& lines() const { return lines_; }

  ReportLayoutHints hints;

 private:
  std::vector<std::string> lines_;
  std::string buffer_;
};

// A line as printed: without the strike-through marks, and the spans they
// marked as [begin, end) character positions of the printed line.
struct PrintedLine {
  struct Span {
    int begin = 0;
    int end = 0;
  };
  std::string text;
  std::vector<Span> struck;
};

inline constexpr int kMaxStruckSpans = 9999;

PrintedLine printedLine(std::string_view line);

// The number of characters a line takes on paper (strike marks removed).
int printedLength(std::string_view line);

}  // namespace velmora
