/*
 * Tests for XML output text: resultText number formatting, xmlText folding and escaping,
 * safeFileName for names typed by users, and the indentation and line endings of XmlDocument.
 */
#include "interchange/xml_text.h"

#include <gtest/gtest.h>

#include "interchange/xml_document.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using testing::cp;

TEST(ResultText, ResultsLoseTrailingZerosAndNothingBelowZeroShows) {
  struct Row {
    const char* name;
    double value;
    const char* text;
  };
  // Values print to at most three decimals with trailing zeros dropped: 36.8998 becomes 36.900 and
  // then "36.9", and 99.9999 becomes "100". Values below zero print as "0".
  const Row rows[] = {
      {"half", 25.5, "25.5"},
      {"whole", 30.0, "30"},
      {"zero", 0.0, "0"},
      {"dns", -1.0, "0"},
      {"three decimals", 25.125, "25.125"},
      {"restored qualifier", 36.8998, "36.9"},
      {"rounds up to whole", 99.9999, "100"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(resultText(row.value), row.text);
  }
}

TEST(XmlText, AccentsFoldMarkupIsEscapedAndOtherLettersBecomeUtf8) {
  struct Row {
    const char* name;
    const char* cp1252Utf8;  // written in UTF-8, handed over in Windows-1252
    const char* xml;
  };
  // Angle brackets fold to parentheses instead of being escaped, while &, ' and " are escaped;
  // tabs and control bytes become spaces.
  const Row rows[] = {
      {"folded accents", "Émilie Côté", "Emilie Cote"},
      {"angle brackets fold to parentheses", "<CO>", "(CO)"},
      {"ampersand", "A & B", "A &amp; B"},
      {"quotes", "O'NEIL \"Jr\"", "O&apos;NEIL &quot;Jr&quot;"},
      {"letters outside the folding table", "Bjørg Åse ß", "Bjørg Åse ß"},
      {"control characters", "a\tb\x01", "a b "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(xmlText(cp(row.cp1252Utf8)), row.xml);
  }
}

TEST(SafeFileName, NamesFromUserTextStayInTheirFolder) {
  struct Row {
    const char* name;
    const char* typed;
    const char* safe;
  };
  // Slashes, backslashes and colons become '_', as does the second dot of "..": "USA../12.xml"
  // becomes "USA." then two underscores then "12.xml". An empty name becomes "_".
  const Row rows[] = {
      {"ordinary", "SFU1234_F_MO.xml", "SFU1234_F_MO.xml"},
      {"folder above", "USA../12.xml", "USA.__12.xml"},
      {"absolute", "/etc/passwd", "_etc_passwd"},
      {"backslash and colon", "C:\\x.xml", "C__x.xml"},
      {"only dots", "..", "._"},
      {"empty", "", "_"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(safeFileName(row.typed), row.safe);
  }
}

TEST(XmlDocument, ElementsIndentOneBlankPerLevelAndLinesEndInCrLf) {
  XmlDocument doc;
  doc.declaration();
  doc.open("Raceheader", {{"Sector", "FS"}, {"Sex", "L"}});
  doc.value("Place", cp("Québec & <Co>"));
  doc.close("Raceheader");
  // The declaration comes first, the child is indented one space, every line ends in CRLF, and the
  // value gets the same folding as xmlText.
  EXPECT_EQ(doc.text(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<Raceheader Sector=\"FS\" Sex=\"L\">\r\n"
            " <Place>Quebec &amp; (Co)</Place>\r\n"
            "</Raceheader>\r\n");
}

}  // namespace
}  // namespace velmora
