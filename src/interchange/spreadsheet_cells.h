#pragma once
// The comma-separated text of an entrant spreadsheet: its lines, the cells of
// a line, and the header names that say what a column holds.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A row holds at most this many cells; the rest of a line is ignored.
inline constexpr std::size_t kMaxSpreadsheetCells = 30;

// The lines of the file, up to an empty line, a Ctrl-Z or the end: CR LF, LF
// and a CR alone each end a line. A file saved as UTF-8 (a byte-order mark,
// or high bytes that are well-formed UTF-8) is converted to Windows-1252
// first.
std::vector<std::string> spreadsheetLines(std::string_view fileBytes);

// The cells of a line, at most 30. Cells are separated by commas; a cell that
// begins with a double quote runs to the closing quote, a doubled quote
// inside it standing for one quote, and text after the closing quote up to
// the next comma is kept; the text "null" counts as an empty cell.
std::vector<std::string> splitCells(std::string_view line);

// A line whose cells read back as the given ones: a cell holding a comma or
// a quote is quoted, its quotes doubled.
std::string joinCells(const std::vector<std::string>& cells);

// What a header names, compared with only its letters, digits and accented
// letters kept, without regard to case.
enum class ColumnKind {
  NationalId,
  FisCode,
  Surname,
  GivenNames,
  Club,
  BirthYear,
  Sex,
  Bib,
  Events,
  Nation,
  Ignored,
};
inline constexpr int kColumnKinds = 11;

// The header text as it is compared: letters, digits and the accented
// letters of the accent-folding table, in capitals.
std::string headerKey(std::string_view header);

// The kind the first matching synonym gives; nothing for an unknown header.
std::optional<ColumnKind> columnKindOf(std::string_view header);

}  // namespace velmora
