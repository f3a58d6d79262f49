/*
 * Table-driven tests for the spreadsheet text helpers: splitting a line into cells under the
 * quoting rules, the cap on cells per line, cutting file text into lines, and matching header text
 * to a column kind. Each row runs under SCOPED_TRACE so a failure names its row.
 */
#include "interchange/spreadsheet_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::cp;
using Cells = std::vector<std::string>;

TEST(SpreadsheetCells, SplitsAsACommaSeparatedLine) {
  struct Row {
    const char* name;
    std::string line;
    Cells cells;
  };
  // Quotes only open at the start of a cell, a doubled quote inside them is one quote, and a bare
  // null, quoted or not, reads as an empty cell.
  const Row rows[] = {
      {"plain", "a,b,c", {"a", "b", "c"}},
      {"two commas make an empty cell", "a,,c", {"a", "", "c"}},
      {"trailing comma", "a,b,", {"a", "b", ""}},
      {"quoted comma", "\"Orford, QC\",x", {"Orford, QC", "x"}},
      {"doubled quote", "\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
      {"empty quoted cell", "\"\",x", {"", "x"}},
      {"text after the closing quote", "\"ab\"cd,x", {"abcd", "x"}},
      {"unclosed quote runs to the end", "\"ab,cd", {"ab,cd"}},
      {"quote inside a cell is text", "ab\"cd,x", {"ab\"cd", "x"}},
      {"null is empty", "null,\"null\",nullx", {"", "", "nullx"}},
      {"empty line", "", {""}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(splitCells(row.line), row.cells);
    // Round trip: joinCells must quote every cell holding commas or quotes, so splitting the
    // joined line gives back the same cells.
    EXPECT_EQ(splitCells(joinCells(row.cells)), row.cells);
  }
}

TEST(SpreadsheetCells, ALineHoldsAtMostThirtyCells) {
  std::string line;
  // Forty numbered cells, each followed by a comma; only cells 0 through 29 are kept, so the last
  // one is "29".
  for (int i = 0; i < 40; ++i) line += std::to_string(i) + ",";
  const Cells cells = splitCells(line);
  ASSERT_EQ(cells.size(), 30u);
  EXPECT_EQ(cells.back(), "29");
}

TEST(SpreadsheetCells, LinesEndAtAnEmptyLineOrCtrlZ) {
  // CRLF, a bare LF and a bare CR each end a line.
  EXPECT_EQ(spreadsheetLines("a,b\r\nc,d\ne,f\rg,h"), (Cells{"a,b", "c,d", "e,f", "g,h"}));
  // The empty line ends the text, so "c,d" is dropped.
  EXPECT_EQ(spreadsheetLines("a,b\r\n\r\nc,d\n"), (Cells{"a,b"}));
  // Ctrl-Z cuts the text mid-line, and the part before it is kept.
  EXPECT_EQ(spreadsheetLines("a,b\nc\x1A,d\ne,f"), (Cells{"a,b", "c"}));
  // A spreadsheet saved as UTF-8, with or without its byte-order mark.
  EXPECT_EQ(spreadsheetLines("\xEF\xBB\xBFPr\xC3\xA9nom,x"), (Cells{cp("Prénom,x")}));
  EXPECT_EQ(spreadsheetLines("Pr\xC3\xA9nom,x"), (Cells{cp("Prénom,x")}));
  EXPECT_EQ(spreadsheetLines(cp("Prénom,x")), (Cells{cp("Prénom,x")}));
}

TEST(SpreadsheetCells, HeadersAreComparedByTheirLettersAndDigits) {
  struct Row {
    std::string header;
    std::optional<ColumnKind> kind;
  };
  // Case, spaces and punctuation are ignored, but accented letters must match exactly; headers
  // with no letters or digits, like "--", match nothing.
  const Row rows[] = {
      {"Last_Name", ColumnKind::Surname},
      {"last name", ColumnKind::Surname},
      {"LASTNAME", ColumnKind::Surname},
      {" Nom ", ColumnKind::Surname},
      {cp("prénom"), ColumnKind::GivenNames},
      {"Prenom", std::nullopt},  // the accent is part of the name
      {"USSA #", ColumnKind::NationalId},
      {"fis-id", ColumnKind::FisCode},
      {cp("Année de naissance"), ColumnKind::BirthYear},
      {"group", ColumnKind::Sex},
      {cp("ÉPREUVES"), ColumnKind::Events},
      {"Club Code", ColumnKind::Ignored},
      {"Date Registered", ColumnKind::Ignored},
      {"Dossard", ColumnKind::Bib},
      {"Nation", ColumnKind::Nation},
      {"Shoe size", std::nullopt},
      {"--", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.header);
    // std::nullopt means the header is not recognised.
    EXPECT_EQ(columnKindOf(row.header), row.kind);
  }
}

}  // namespace
}  // namespace velmora
