/*
 * Tests ReportText, which gathers appended pieces and emitted text into lines. It also tests the
 * strike marks read by printedLine, and the single-page fold that moves rows past the page into
 * side-by-side columns. foldSinglePage rewrites the text in place and reports whether it folded
 * and into how many columns.
 */
#include "reports/report_text.h"

#include <gtest/gtest.h>

#include "reports/single_page_fold.h"

namespace velmora {
namespace {

TEST(ReportText, PiecesBecomeLinesAtEveryNewline) {
  ReportText text;
  text.append("Place ");
  text.append("Bib");
  text.endLine();
  text.endLine();  // an empty line
  // emit splits at each newline. Two newlines in a row give an empty line, a trailing newline ends
  // the line without starting another, and an empty emit adds nothing.
  text.emit("a\n\nb\nc");
  text.emit("tail\n");
  text.emit("");
  EXPECT_EQ(text.lines(), (std::vector<std::string>{"Place Bib", "", "a", "", "b", "c", "tail"}));
  // The search returns the line index, or -1 when no line starts with the character.
  EXPECT_EQ(text.findFirstStartingWith('a'), 2);
  EXPECT_EQ(text.findFirstStartingWith('='), -1);
  EXPECT_EQ(text.line(99), "");

  text.dropLastLine();
  EXPECT_EQ(text.lineCount(), 6);
  text.hints.twoLineHeading = true;
  text.append("pending");
  // clear drops the lines, the unfinished "pending" piece and the hints, so the next endLine
  // yields a single empty line.
  text.clear();
  EXPECT_EQ(text.lineCount(), 0);
  EXPECT_FALSE(text.hints.twoLineHeading);
  text.endLine();
  EXPECT_EQ(text.lines(), (std::vector<std::string>{""}));
}

TEST(ReportText, LinesPastTheTwoThousandthAreDropped) {
  ReportText text;
  for (int i = 0; i < 2005; ++i) text.appendLine(std::to_string(i));
  EXPECT_EQ(text.lineCount(), 2000);
  EXPECT_EQ(text.line(1999), "1999");
}

// Byte 0x18 opens a struck span and 0x19 closes it. Spans are begin-inclusive, end-exclusive
// offsets into the text with the marks removed, so two spaces then a struck 8.5 gives 2 to 5.
TEST(ReportText, StrikeMarksAreRemovedAndTheirSpansKept) {
  struct Row {
    const char* name;
    const char* line;
    const char* printed;
    std::vector<std::pair<int, int>> spans;
  } const rows[] = {
      {"no marks", "  8.5  7.0", "  8.5  7.0", {}},
      {"one span",
       "  \x18"
       "8.5\x19  7.0",
       "  8.5  7.0",
       {{2, 5}}},
      {"two spans",
       "\x18"
       "a\x19"
       "b\x18"
       "c\x19",
       "abc",
       {{0, 1}, {2, 3}}},
      {"an open mark runs to the end",
       "ab\x18"
       "cd",
       "abcd",
       {{2, 4}}},
      {"a stray end mark is dropped",
       "ab\x19"
       "c",
       "abc",
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const PrintedLine printed = printedLine(row.line);
    EXPECT_EQ(printed.text, row.printed);
    ASSERT_EQ(printed.struck.size(), row.spans.size());
    for (std::size_t i = 0; i < row.spans.size(); ++i) {
      EXPECT_EQ(printed.struck[i].begin, row.spans[i].first);
      EXPECT_EQ(printed.struck[i].end, row.spans[i].second);
    }
    // printedLength agrees with the printed text, so the marks add no width.
    EXPECT_EQ(printedLength(row.line), static_cast<int>(printed.text.size()));
  }
}

TEST(SinglePageFold, RowsBeyondThePageMoveIntoColumnsWithTheirOwnHeadings) {
  ReportText text;
  for (const char* line : {"title", "", "Ord Bib", "=== ==="}) text.appendLine(line);
  for (int row = 4; row < 20; ++row) text.appendLine("r" + std::to_string(row));
  text.appendLine("");  // a group break in the moved rows is dropped
  for (int row = 20; row < 23; ++row) text.appendLine("r" + std::to_string(row));

  // 12 lines per page, 2 heading lines: the page holds 10 report lines, rows
  // 4..9 stay and rows 10..22 move into columns of six rows.
  const FoldResult fold = foldSinglePage(text, 12, 2);
  EXPECT_TRUE(fold.folded);
  // The text has 24 lines; 12 per page less 2 heading lines leaves 10, which keeps rows r4 to r9.
  // The 13 moved rows, with the empty line dropped, fill columns of 6, 6 and 1, making 4 columns
  // with the kept one.
  EXPECT_EQ(fold.columns, 4);
  const std::string pad(29, ' ');
  // Every column but the last is padded to 29 characters, and the heading and underline repeat
  // over each column.
  const std::string heading = "Ord Bib" + std::string(22, ' ');
  const std::string underline = "=== ===" + std::string(22, ' ');
  EXPECT_EQ(text.lines(), (std::vector<std::string>{
                              "title",
                              "",
                              heading + heading + heading + "Ord Bib",
                              underline + underline + underline + "=== ===",
                              "r4" + std::string(27, ' ') + "r10" + std::string(26, ' ') + "r16" +
                                  std::string(26, ' ') + "r22",
                              "r5" + std::string(27, ' ') + "r11" + std::string(26, ' ') + "r17",
                              "r6" + std::string(27, ' ') + "r12" + std::string(26, ' ') + "r18",
                              "r7" + std::string(27, ' ') + "r13" + std::string(26, ' ') + "r19",
                              "r8" + std::string(27, ' ') + "r14" + std::string(26, ' ') + "r20",
                              "r9" + std::string(27, ' ') + "r15" + std::string(26, ' ') + "r21",
                          }));
}

TEST(SinglePageFold, NothingFoldsWithoutRoomUnderTheHeadings) {
  ReportText text;
  for (const char* line : {"title", "", "Ord Bib", "=== ==="}) text.appendLine(line);
  for (int row = 0; row < 30; ++row) text.appendLine("row");
  // The headings sit on line 2: a page needs 2 + 6 lines before it folds.
  EXPECT_FALSE(foldSinglePage(text, 7, 0).folded);
  EXPECT_EQ(text.lineCount(), 34);
  // The heading lines count against the page: 9 minus 2 leaves 7, like the failed case above,
  // while 8 with none is enough.
  EXPECT_FALSE(foldSinglePage(text, 9, 2).folded);
  EXPECT_TRUE(foldSinglePage(text, 8, 0).folded);

  ReportText noUnderline;
  for (int row = 0; row < 30; ++row) noUnderline.appendLine("row");
  // Without heading and underline rows, 30 lines do not fold here even though they overflow a page
  // of 12.
  EXPECT_FALSE(foldSinglePage(noUnderline, 12, 0).folded);
}

}  // namespace
}  // namespace velmora
