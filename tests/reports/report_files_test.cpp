/*
 * Tests that turn a ReportText into HTML, CSV and plain-text files, and the escapeHtml and csvCell
 * helpers they rely on. Some reports come from fixture files through loadReport and are compared
 * byte for byte with expected files. Others are built line by line with appendLine, for the cases
 * that fixtures would hide: line cutting, font size, drafts, full reports and CSV heading splits.
 * Hints set on the text, such as trailerStart, change what the CSV conversion emits.
 */
#include "reports/report_files.h"

#include <gtest/gtest.h>

#include "report_test_support.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using testing::cp;
using testing::loadReport;
using testing::readFileBytes;
using testing::reportDataPath;

// entrants-report.txt is a three-event entrant list whose meet title holds
// '&' and '<', with a name "O'NEIL & <Sons>, Sarah", a name with double
// quotes, a location with a comma and a struck-through location. The two
// expected files were written from the conversion rules and checked by eye.
TEST(ReportFiles, HtmlOfTheEntrantListMatchesItsExpectedFile) {
  // A byte-for-byte comparison, so any change in escaping, code page or line endings fails here.
  const ReportText text = loadReport("entrants-report.txt");
  EXPECT_EQ(reportAsHtml(text, Language::English),
            readFileBytes(reportDataPath("entrants-report.htm")));
}

TEST(ReportFiles, CsvOfTheEntrantListMatchesItsExpectedFile) {
  ReportText text = loadReport("entrants-report.txt");
  // The three strings are the meet's event names, which the CSV writes as heading cells.
  text.hints.trailerStart = 17;
  EXPECT_EQ(reportAsCsv(text, {"Bosses", "Sauts, finale", "Slopestyle"}),
            readFileBytes(reportDataPath("entrants-report.csv")));
}

TEST(ReportFiles, TextFilesCutLongLinesAndDropStrikeMarks) {
  ReportText text;
  text.appendLine(std::string(300, 'x'));
  text.appendLine(
      "a\x18"
      "b\x19"
      "c");
  text.appendLine("");
  // The 300-character line is cut to 255, the 0x18 and 0x19 strike marks are dropped to leave
  // "abc", and every line, the empty one included, ends in CRLF.
  EXPECT_EQ(reportAsText(text), std::string(255, 'x') + "\r\nabc\r\n\r\n");
}

// The opening lines of a report, its heading block and one body line of the
// given width.
ReportText smallReport(bool customTitle, int bodyWidth) {
  // Three opening lines and a blank, an optional custom title and a blank, a heading block between
  // two 78-dash rules, a blank, then the body line.
  ReportText text;
  for (const char* line : {"Meet", "Place", "Date", ""}) text.appendLine(line);
  if (customTitle) {
    text.appendLine("Finals <A>");
    text.appendLine("");
  }
  text.appendLine(std::string(78, '-'));
  text.appendLine("Moguls Run 1             Run                       Date: x");
  text.appendLine("Female                   (By  Score)               Time: x");
  text.appendLine("Place                    Meet");
  text.appendLine(std::string(78, '-'));
  text.appendLine("");
  text.appendLine(std::string(static_cast<std::size_t>(bodyWidth), 'b'));
  return text;
}

TEST(ReportFiles, HtmlFontSizeAndCustomTitle) {
  const std::string head =
      "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
      "charset=windows-1252\"><title>R\xE9sultats pour Meet -- Moguls Run 1 (Female)</title></head>"
      "<body bgcolor=\"#ffffff\"><center><h1>Meet</h1>\r\n"
      "<hr size=\"4\"><h5>Place</h5>\r\n"
      "<h5>Date</h5>\r\n";
  // An 80-wide body gives size=3 and an 81-wide body gives size=2, so one character more than 80
  // switches to the smaller font. The dash rules become <hr> tags, and the custom title is escaped
  // and repeated as its own heading.
  EXPECT_EQ(reportAsHtml(smallReport(false, 80), Language::French),
            head +
                "<h3>Moguls Run 1 (Female)</h3></center><hr size=\"4\"><body><pre><font size=3>\r\n"
                "<hr size=\"4\">\r\n"
                "\r\n" +
                std::string(80, 'b') + "\r\n</pre><hr></body></html>\r\n");
  EXPECT_EQ(reportAsHtml(smallReport(true, 81), Language::French),
            head +
                "<h3>Moguls Run 1 (Female)</h3></center><hr size=\"4\"><body><pre><font size=2>\r\n"
                "<h3><center>Finals &lt;A&gt;</h3></center><hr size=\"4\"><body><pre><font "
                "size=2>\r\n"
                "<hr size=\"4\">\r\n"
                "\r\n" +
                std::string(81, 'b') + "\r\n</pre><hr></body></html>\r\n");
}

TEST(ReportFiles, HtmlOfADraftOrAFullReportStillOpensAndCloses) {
  ReportText draft;
  for (const char* line : {"----", "Label  x", "Male y", "loc", "----", "a<b"})
    draft.appendLine(line);
  // A text without the opening block gets no centred heading, only the <pre> body. The title is
  // built from the label and sex lines, and the body text is still escaped.
  EXPECT_EQ(reportAsHtml(draft, Language::English),
            "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
            "charset=windows-1252\"><title>Result for Label (Male)</title></head>"
            "<body bgcolor=\"#ffffff\"><pre><font size=3>\r\n"
            "----\r\nLabel  x\r\nMale y\r\nloc\r\n----\r\na&lt;b\r\n</pre><hr></body></html>\r\n");

  // Fills the report up to kMaxReportLines to check that the closing tags are still written at
  // that size.
  ReportText full = smallReport(false, 10);
  while (full.lineCount() < kMaxReportLines) full.appendLine("row");
  EXPECT_TRUE(
      reportAsHtml(full, Language::English).ends_with("row\r\n</pre><hr></body></html>\r\n"));
}

TEST(ReportFiles, CsvWithoutNameOrEventsKeepsTheHeadingWords) {
  ReportText text;
  text.appendLine("No Bib Score");
  text.appendLine("== === =====");
  text.appendLine(" 1 101 \"x\"");
  text.appendLine("{v}");
  text.appendLine(" 2 102 1,5");
  // The heading words become cells and the "==" and "{v}" lines are dropped. Cells holding a quote
  // or a comma are quoted, and every row ends with a comma and CRLF.
  EXPECT_EQ(reportAsCsv(text, {"A"}),
            "No,Bib,Score,\r\n1,101,\"\"\"x\"\"\",\r\n2,102,\"1,5\",\r\n");
  // French headings split the same way.
  ReportText french;
  french.appendLine(cp("Nom        Épreuves"));
  french.appendLine("===        ========");
  french.appendLine("ROY, Luc   M1 A1");
  // The name column splits at its comma into Nom and Prénom, and the events column expands into
  // the event names passed in.
  EXPECT_EQ(reportAsCsv(french, {"Bosses", "Sauts"}),
            cp("Nom,Prénom,Bosses,Sauts,\r\nROY,Luc,M1,A1,\r\n"));
  // An empty text gives an empty CSV, not a heading row.
  EXPECT_EQ(reportAsCsv(ReportText{}, {}), "");
}

TEST(ReportFiles, EscapingAndQuoting) {
  EXPECT_EQ(escapeHtml("<b>&\"x\"</b>"), "&lt;b&gt;&amp;&quot;x&quot;&lt;/b&gt;");
  // Only a comma, a double quote or a newline makes csvCell quote a cell, and inner quotes are
  // doubled.
  EXPECT_EQ(csvCell("plain"), "plain");
  EXPECT_EQ(csvCell("a,b"), "\"a,b\"");
  EXPECT_EQ(csvCell("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(csvCell("two\nlines"), "\"two\nlines\"");
}

}  // namespace
}  // namespace velmora
