/*
 * Turns a report's lines into file bytes: plain text, HTML around a preformatted block, or
 * comma-separated rows. Every line first goes through printedLine to get its visible text, and for
 * HTML its struck spans. HTML finds the heading block from the first line that starts with '-'.
 * CSV takes its column positions from the first line that starts with '=', and its headings from
 * the line above it. Every output line ends in CR LF.
 */
#include "reports/report_files.h"

#include <algorithm>

#include "reports/reports_messages.h"

namespace velmora {
namespace {

constexpr std::size_t kMaxTextLine = 255;
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kRule = "<hr size=\"4\">";
constexpr std::string_view kDropped = "~~";  // a line the HTML file leaves out
constexpr std::string_view kHtmlEnd = "</pre><hr></body></html>";
// Reports are Windows-1252, and say so, so that any browser shows accents.
constexpr std::string_view kCharset =
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">";

// Strips the characters in blanks from both ends; text made only of blanks gives an empty string.
std::string trim(std::string_view text, std::string_view blanks = " ") {
  const std::size_t begin = text.find_first_not_of(blanks);
  if (begin == std::string_view::npos) return {};
  const std::size_t end = text.find_last_not_of(blanks);
  return std::string(text.substr(begin, end - begin + 1));
}

bool isBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string::npos; }

// A line inside the preformatted block: escaped, struck spans as <s>.
std::string htmlBodyLine(std::string_view line) {
  const PrintedLine printed = printedLine(line);
  std::string html;
  std::size_t at = 0;
  // Text between spans is escaped as it is, and each span is wrapped in <s>. For "abcde" with a
  // span from 2 to 4, the result is "ab<s>cd</s>e".
  for (const PrintedLine::Span& span : printed.struck) {
    const auto begin = static_cast<std::size_t>(span.begin);
    const auto end = static_cast<std::size_t>(span.end);
    html += escapeHtml(std::string_view(printed.text).substr(at, begin - at));
    html += "<s>" + escapeHtml(std::string_view(printed.text).substr(begin, end - begin)) + "</s>";
    at = end;
  }
  html += escapeHtml(std::string_view(printed.text).substr(at));
  return html;
}

// When stop does not occur, find gives npos and the whole text is returned.
std::string before(std::string_view text, std::string_view stop) {
  return std::string(text.substr(0, text.find(stop)));
}

// The part of the report heading the HTML title shows: "label (sex)".
std::string reportHeading(const ReportText& text, int rule) {
  // Needs two lines after the rule. The first gives the label up to its first double blank, the
  // second the sex up to its first blank. "Moguls  Final" and "Men 32" give "Moguls (Men)".
  if (rule < 0 || rule + 2 >= text.lineCount()) return {};
  return before(printedLine(text.line(rule + 1)).text, "  ") + " (" +
         before(printedLine(text.line(rule + 2)).text, " ") + ")";
}

std::string fontTag(const ReportText& text, int from) {
  int longest = 0;
  for (int i = std::max(from, 0); i < text.lineCount(); ++i) {
    longest = std::max(longest, printedLength(text.line(i)));
  }
  // The smaller font is used as soon as any line from `from` onward prints wider than 80
  // characters.
  return longest <= 80 ? "<font size=3>" : "<font size=2>";
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    // A line marked with kDropped is left out entirely, line break included.
    if (std::string_view(line).starts_with(kDropped)) continue;
    bytes += line;
    bytes += kCrLf;
  }
  return bytes;
}

// --- comma-separated ---------------------------------------------------------

// Positions in the '=' line where a run of '=' begins.
std::vector<std::size_t> columnStarts(std::string_view underline) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < underline.size(); ++i) {
    // Each run of '=' marks one column start: "===  ====" gives 0 and 5.
    if (underline[i] == '=' && (i == 0 || underline[i - 1] != '=')) starts.push_back(i);
  }
  return starts;
}

// The pieces of a printed line between the column starts, untrimmed.
std::vector<std::string> cutAt(std::string_view line, const std::vector<std::size_t>& starts) {
  std::vector<std::string> pieces;
  for (std::size_t c = 0; c < starts.size(); ++c) {
    // Starts are clamped to the line, so a short line gives empty trailing pieces. The last piece
    // runs to the end of the line, so a value wider than its heading is kept whole.
    const std::size_t begin = std::min(starts[c], line.size());
    const std::size_t end =
        c + 1 < starts.size() ? std::min(starts[c + 1], line.size()) : line.size();
    pieces.emplace_back(line.substr(begin, end - begin));
  }
  return pieces;
}

struct CsvColumns {
  int name = -1;  // the "Name" column, split into surname and first name
  bool frenchName = false;
  int events = -1;  // the "Events" column, one cell per event
};

CsvColumns findColumns(const std::vector<std::string>& headings) {
  CsvColumns columns;
  for (std::size_t c = 0; c < headings.size(); ++c) {
    const std::string word = trim(headings[c], " ~");
    // Both languages are tried for every heading, and only the first match for each column counts.
    // The name column records its language, so the split headings use the same language.
    for (const Language language : {Language::English, Language::French}) {
      if (columns.name < 0 && word == messageText(ReportsMsg::CsvNameWord, language)) {
        columns.name = static_cast<int>(c);
        columns.frenchName = language == Language::French;
      }
      if (columns.events < 0 && word == messageText(ReportsMsg::CsvEventsWord, language)) {
        columns.events = static_cast<int>(c);
      }
    }
  }
  return columns;
}

std::string csvRow(const std::vector<std::string>& cells) {
  std::string row;
  // Every cell, including the last, is followed by a comma, so each row ends in a trailing comma.
  for (const std::string& cell : cells) row += csvCell(cell) + ",";
  return row;
}

std::vector<std::string> headingCells(const std::vector<std::string>& pieces,
                                      const CsvColumns& columns,
                                      const std::vector<std::string>& eventNames) {
  std::vector<std::string> cells;
  for (std::size_t c = 0; c < pieces.size(); ++c) {
    if (static_cast<int>(c) == columns.name) {
      const Language language = columns.frenchName ? Language::French : Language::English;
      cells.push_back(messageText(ReportsMsg::CsvLastName, language));
      cells.push_back(messageText(ReportsMsg::CsvFirstName, language));
    } else if (static_cast<int>(c) == columns.events) {
      cells.insert(cells.end(), eventNames.begin(), eventNames.end());
    } else {
      cells.push_back(trim(pieces[c], " ~"));
    }
  }
  return cells;
}

std::vector<std::string> rowCells(const std::vector<std::string>& pieces, const CsvColumns& columns,
                                  std::size_t eventCount) {
  std::vector<std::string> cells;
  for (std::size_t c = 0; c < pieces.size(); ++c) {
    const std::string& piece = pieces[c];
    if (static_cast<int>(c) == columns.name) {
      // "LAST, First": surname and first name in cells of their own.
      const std::size_t comma = piece.find(',');
      // Without a comma the whole piece becomes the surname and the first name is empty.
      cells.push_back(trim(std::string_view(piece).substr(0, comma)));
      cells.push_back(comma == std::string::npos ? std::string()
                                                 : trim(std::string_view(piece).substr(comma + 1)));
    } else if (static_cast<int>(c) == columns.events) {
      // One mark of three characters per event.
      for (std::size_t e = 0; e < eventCount; ++e) {
        // Event e's mark is characters 3e to 3e+2. Past the end of the piece the cell is empty, so
        // every row still has one cell per event. Example: piece "X  Y" with three events gives
        // "X", "Y" and "".
        cells.push_back(e * 3 < piece.size() ? trim(std::string_view(piece).substr(e * 3, 3)) : "");
      }
    } else {
      cells.push_back(trim(piece));
    }
  }
  return cells;
}

}  // namespace

std::string escapeHtml(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string csvCell(std::string_view text) {
  // A cell is quoted only when it holds a comma, a quote, CR or LF. Inner quotes are doubled, so
  // a"b becomes "a""b".
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

std::string reportAsText(const ReportText& text) {
  std::string bytes;
  for (const std::string& line : text.lines()) {
    // Each line keeps at most 255 bytes of its printed text.
    bytes += printedLine(line).text.substr(0, kMaxTextLine);
    bytes += kCrLf;
  }
  return bytes;
}

std::string reportAsHtml(const ReportText& text, Language language) {
  const int rule = text.findFirstStartingWith('-');
  const std::string heading = escapeHtml(reportHeading(text, rule));
  const std::string font = fontTag(text, rule + 5);
  const std::string resultFor = escapeHtml(messageText(ReportsMsg::HtmlResultFor, language));
  const auto esc = [&text](int i) { return escapeHtml(printedLine(text.line(i)).text); };

  std::vector<std::string> html;
  for (const std::string& line : text.lines()) html.push_back(htmlBodyLine(line));

  // A report with its opening lines (meet title, location, date) before the
  // heading block; a draft has none.
  if (rule >= 4) {
    const std::string title = esc(0);
    html[0] = "<html><head>" + std::string(kCharset) + "<title>" + resultFor + title + " -- " +
              heading + "</title></head><body bgcolor=\"#ffffff\"><center><h1>" + title + "</h1>";
    html[1] = std::string(kRule) + "<h5>" + esc(1) + "</h5>";
    html[2] = "<h5>" + esc(2) + "</h5>";
    html[3] = "<h3>" + heading + "</h3></center>" + std::string(kRule) + "<body><pre>" + font;
    // A custom title sits in line 4, with an empty line after it.
    if (rule > 5 && text.line(5).empty()) {
      html[4] =
          "<h3><center>" + esc(4) + "</h3></center>" + std::string(kRule) + "<body><pre>" + font;
      html[5] = kDropped;
    }
    // The rule line becomes a horizontal rule, and the four lines after it are dropped because the
    // title already shows the heading.
    html[static_cast<std::size_t>(rule)] = kRule;
    for (int i = rule + 1; i <= rule + 4 && i < text.lineCount(); ++i) {
      html[static_cast<std::size_t>(i)] = kDropped;
    }
  } else {
    // A draft gets its head inserted before its first line; no line is replaced.
    html.insert(html.begin(), "<html><head>" + std::string(kCharset) + "<title>" + resultFor +
                                  heading + "</title></head><body bgcolor=\"#ffffff\"><pre>" +
                                  font);
  }
  html.emplace_back(kHtmlEnd);
  return joinLines(html);
}

std::string reportAsCsv(const ReportText& text, const std::vector<std::string>& eventNames) {
  const int underline = text.findFirstStartingWith('=');
  // Without a '=' line that has a heading above it, the file is empty.
  if (underline < 1) return {};
  const std::vector<std::size_t> starts = columnStarts(text.line(underline));
  const std::vector<std::string> headings =
      cutAt(printedLine(text.line(underline - 1)).text, starts);
  const CsvColumns columns = findColumns(headings);

  std::string bytes = csvRow(headingCells(headings, columns, eventNames));
  bytes += kCrLf;
  // Rows stop where the trailer starts when it lies after the underline; otherwise they run to the
  // last line.
  const int end = text.hints.trailerStart > underline ? text.hints.trailerStart : text.lineCount();
  for (int i = underline + 1; i < end; ++i) {
    const std::string& line = text.line(i);
    // Blank lines and the grid-closing and section lines produce no rows.
    if (isBlank(line) || line == kGridCloseLine || line == kSectionLine) continue;
    bytes += csvRow(rowCells(cutAt(printedLine(line).text, starts), columns, eventNames.size()));
    bytes += kCrLf;
  }
  return bytes;
}

}  // namespace velmora
