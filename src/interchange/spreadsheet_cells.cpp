/*
 * Turns the raw bytes of a comma-separated entrant file into Windows-1252 lines, splits a line
 * into at most kMaxSpreadsheetCells cells and joins cells back, and maps header text to a
 * ColumnKind. spreadsheetLines runs first on the whole file, and splitCells then runs on each line
 * it returns. headerKey reduces both a header cell and every entry of the synonym table to the
 * same comparable form. columnKindOf then matches a header by equality of those keys, with the
 * table's keys built once on first use.
 */
#include "interchange/spreadsheet_cells.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/cp1252.h"
#include "core/text_clean.h"

namespace velmora {
namespace {

// Bytes from the first Ctrl-Z onward are dropped as the end of the file.
constexpr char kCtrlZ = '\x1A';

// The accented letters of the accent-folding table (Windows-1252).
constexpr std::string_view kAccentedLetters =
    "\xE0\xE2\xE7\xE9\xE8\xEA\xEB\xEF\xEE\xF4\xF9\xFB\xFC\xFF"
    "\xC0\xC2\xC7\xC9\xC8\xCA\xCB\xCF\xCE\xD4\xD9\xDB\xDC";

// One row of the header table: a header spelling and the column kind it stands for. The spelling
// is compared only through headerKey, so its blanks and case do not matter.
struct Synonym {
  std::string_view header;
  ColumnKind kind;
};

// In the order they are tried; French names included.
constexpr std::array kSynonyms = {
    Synonym{"USSA ID", ColumnKind::NationalId},
    Synonym{"ID", ColumnKind::NationalId},
    Synonym{"USSA", ColumnKind::NationalId},
    Synonym{"FIS ID", ColumnKind::FisCode},
    Synonym{"FIS", ColumnKind::FisCode},
    Synonym{"LAST NAME", ColumnKind::Surname},
    Synonym{"LAST", ColumnKind::Surname},
    Synonym{"NAME", ColumnKind::Surname},
    Synonym{"NOM DE FAMILLE", ColumnKind::Surname},
    Synonym{"DERNIER", ColumnKind::Surname},
    Synonym{"NOM", ColumnKind::Surname},
    Synonym{"FIRST NAME", ColumnKind::GivenNames},
    Synonym{"FIRST", ColumnKind::GivenNames},
    Synonym{"PR\xC9NOM", ColumnKind::GivenNames},
    Synonym{"PREMI\xC8RE", ColumnKind::GivenNames},
    Synonym{"CLUB", ColumnKind::Club},
    Synonym{"MOUNTAIN", ColumnKind::Club},
    Synonym{"REP", ColumnKind::Club},
    Synonym{"MONTAGNE", ColumnKind::Club},
    Synonym{"YEAR OF BIRTH", ColumnKind::BirthYear},
    Synonym{"BORN", ColumnKind::BirthYear},
    Synonym{"BIRTHDAY", ColumnKind::BirthYear},
    Synonym{"YOB", ColumnKind::BirthYear},
    Synonym{"ANN\xC9"
            "E DE NAISSANCE",
            ColumnKind::BirthYear},
    Synonym{"N\xC9", ColumnKind::BirthYear},
    Synonym{"ADN", ColumnKind::BirthYear},
    Synonym{"GENDER", ColumnKind::Sex},
    Synonym{"SEX", ColumnKind::Sex},
    Synonym{"GP", ColumnKind::Sex},
    Synonym{"Group", ColumnKind::Sex},
    Synonym{"SEXE", ColumnKind::Sex},
    Synonym{"GROUPE", ColumnKind::Sex},
    Synonym{"BIB", ColumnKind::Bib},
    Synonym{"DOSSARD", ColumnKind::Bib},
    Synonym{"EVENTS", ColumnKind::Events},
    Synonym{"\xC9PREUVES", ColumnKind::Events},
    Synonym{"NATION", ColumnKind::Nation},
    Synonym{"IGNORE", ColumnKind::Ignored},
    Synonym{"\xC2GE", ColumnKind::Ignored},
    Synonym{"DIVISION", ColumnKind::Ignored},
    Synonym{"CLUB CODE", ColumnKind::Ignored},
    Synonym{"AGE", ColumnKind::Ignored},
    Synonym{"EMAIL", ColumnKind::Ignored},
    Synonym{"POINTS", ColumnKind::Ignored},
    Synonym{"DATE REGISTERED", ColumnKind::Ignored},
};

// Decides which header characters count for matching: ASCII letters, digits and the bytes listed
// in kAccentedLetters. Blanks, punctuation and every other byte are dropped, so "Year of Birth"
// and "YEAR-OF-BIRTH" compare alike.
bool keptInHeader(char c) {
  const bool asciiLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  return asciiLetter || isAsciiDigit(c) || kAccentedLetters.find(c) != std::string_view::npos;
}

}  // namespace

std::vector<std::string> spreadsheetLines(std::string_view fileBytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string converted;
  std::string_view text = fileBytes;
  // The mark is removed before the high-byte test because its own bytes are high; a file whose
  // only high bytes were the mark then needs no conversion, ASCII being the same in both
  // encodings.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const bool highBytes = std::any_of(text.begin(), text.end(),
                                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  if (highBytes && isValidUtf8(text)) {
    // converted owns the Windows-1252 text so that the view text stays valid after this block.
    converted = utf8ToCp1252(text);
    text = converted;
  }
  // find gives npos when there is no Ctrl-Z, and substr then keeps the whole text.
  text = text.substr(0, text.find(kCtrlZ));

  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // end is the next CR or LF, or the text's size for a last line without a break.
    const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
    // Two breaks in a row, as in "a\r\n\r\nb", leave pos on a break here, so only "a" is returned;
    // an LF followed by a CR counts as two breaks, and a file that starts with a break yields no
    // lines.
    if (end == pos) break;  // an empty line ends the file
    lines.emplace_back(text.substr(pos, end - pos));
    pos = end;
    // A CR followed by an LF is consumed as one break; a lone CR or a lone LF is one break too.
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
  return lines;
}

std::vector<std::string> splitCells(std::string_view line) {
  std::vector<std::string> cells;
  std::size_t pos = 0;
  // Stops after kMaxSpreadsheetCells cells even when commas remain, so the rest of the line is
  // never split.
  while (cells.size() < kMaxSpreadsheetCells) {
    std::string cell;
    // Example: "a,b"x,c gives a,bx and c. The comma inside the quotes is kept, the closing quote
    // ends quoted reading, and the x up to the next comma is appended below. A quote with no
    // closing quote reads to the end of the line.
    if (pos < line.size() && line[pos] == '"') {
      ++pos;
      while (pos < line.size()) {
        if (line[pos] != '"') {
          cell += line[pos++];
        } else if (pos + 1 < line.size() && line[pos + 1] == '"') {
          cell += '"';
          pos += 2;
        } else {
          ++pos;  // the closing quote
          break;
        }
      }
    }
    // comma is clamped to the line's size when no comma follows, so the last cell takes the rest
    // of the line.
    const std::size_t comma = std::min(line.find(',', pos), line.size());
    cell.append(line.substr(pos, comma - pos));
    // "null" is how some spreadsheets write an empty cell.
    cells.push_back(std::string_view(cell) == "null" ? std::string() : cell);
    // An empty line still yields one empty cell, and a trailing comma yields a final empty cell:
    // "a," gives "a" and "".
    if (comma >= line.size()) break;
    pos = comma + 1;
  }
  return cells;
}

std::string joinCells(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += ',';
    const std::string& cell = cells[i];
    // Only a comma or a double quote forces quoting; each quote is then written twice, so say "hi"
    // becomes "say ""hi""" and splitCells reads it back unchanged.
    const bool quoted = cell.find_first_of(",\"") != std::string::npos;
    if (!quoted) {
      line += cell;
      continue;
    }
    line += '"';
    for (char c : cell) {
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  return line;
}

std::string headerKey(std::string_view header) {
  std::string kept;
  for (char c : header) {
    if (keptInHeader(c)) kept += c;
  }
  // Capitals are taken after filtering, so "Last Name" and "last-name" both become "LASTNAME".
  return upper1252(kept);
}

std::optional<ColumnKind> columnKindOf(std::string_view header) {
  // The synonyms as they are compared, worked out once.
  static const std::vector<std::pair<std::string, ColumnKind>> kKeys = [] {
    std::vector<std::pair<std::string, ColumnKind>> keys;
    for (const Synonym& synonym : kSynonyms)
      keys.emplace_back(headerKey(synonym.header), synonym.kind);
    return keys;
  }();
  const std::string key = headerKey(header);
  // A header made only of blanks or punctuation reduces to nothing and names no kind rather than
  // matching anything.
  if (key.empty()) return std::nullopt;
  // Synonyms are tried in table order, and the first equal key wins.
  for (const auto& [synonymKey, kind] : kKeys) {
    if (synonymKey == key) return kind;
  }
  return std::nullopt;
}

}  // namespace velmora
