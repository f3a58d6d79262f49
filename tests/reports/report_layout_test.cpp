#include "reports/report_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "report_test_support.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using testing::FixedMetrics;
using testing::loadReport;
using testing::TestWorld;

// With the test metrics at pitch 9.5 a body character is 114 twips wide, 190
// high, a line 228 high, and a letter page (usable bottom 15120) holds
// floor((15120 - 2520) / 228) - 1 = 54 lines.
constexpr double kW = 114;
constexpr double kH = 228;
constexpr double kTop = 1080;

struct Job {
  TestWorld world;
  FixedMetrics metrics;
  PrintSettings settings;
  PrintJobSetup setup;

  Job() {
    settings.pitchMode = PitchMode::DefaultPitch;
    settings.format = ReportFormat::RunResults;
    settings.horizontalDots = false;
    setup.fileName = "test.vlm";
  }
  ReportLayout start(ReportText& text) {
    return ReportLayout::start(world.ctx, text, metrics, settings, setup);
  }
};

const TextItem* findText(const PagePlan& page, const std::string& text) {
  const auto it = std::find_if(page.texts.begin(), page.texts.end(),
                               [&text](const TextItem& item) { return item.text == text; });
  return it == page.texts.end() ? nullptr : &*it;
}

bool hasLine(const PagePlan& page, const LineItem& expected) {
  return std::any_of(page.lines.begin(), page.lines.end(), [&expected](const LineItem& line) {
    return std::abs(line.x1 - expected.x1) < 0.01 && std::abs(line.y1 - expected.y1) < 0.01 &&
           std::abs(line.x2 - expected.x2) < 0.01 && std::abs(line.y2 - expected.y2) < 0.01 &&
           line.pen == expected.pen && line.style == expected.style;
  });
}

// The first text item drawn over a picture, as "text / logo slot"; empty
// when none is.
std::string textOverAPicture(const PagePlan& page, const ReportLayout& layout,
                             const FontMetrics& metrics) {
  for (const TextItem& item : page.texts) {
    const FontSpec font = layout.font(item.font);
    const double width = metrics.textWidth(font, item.text);
    const double left = item.align == TextAlign::Left     ? item.x
                        : item.align == TextAlign::Centre ? item.x - width / 2
                                                          : item.x - width;
    const double bottom = item.y + metrics.characterHeight(font);
    for (const PictureItem& picture : page.pictures) {
      if (left < picture.left + picture.width && picture.left < left + width &&
          item.y < picture.top + picture.height && picture.top < bottom) {
        return item.text + " / " + std::to_string(static_cast<int>(picture.logo));
      }
    }
  }
  return {};
}

ReportText numberedLines(int count) {
  ReportText text;
  for (int i = 0; i < count; ++i) text.appendLine("line " + std::to_string(i));
  return text;
}

TEST(ReportLayout, ADraftFillsEveryPageWithLinesPerPageLines) {
  Job job;
  job.settings.draft = true;
  ReportText text = numberedLines(120);
  const ReportLayout layout = job.start(text);
  EXPECT_EQ(layout.linesPerPage(), 54);
  ASSERT_EQ(layout.pageCount(), 3);

  const PagePlan first = layout.page(1);
  EXPECT_EQ(first.texts.front().text, "line 0");
  EXPECT_DOUBLE_EQ(first.texts.front().y, kTop);
  ASSERT_NE(findText(first, "line 53"), nullptr);
  EXPECT_DOUBLE_EQ(findText(first, "line 53")->y, kTop + 53 * kH);
  EXPECT_EQ(findText(first, "line 54"), nullptr);

  const PagePlan last = layout.page(3);
  EXPECT_DOUBLE_EQ(findText(last, "line 108")->y, kTop);
  EXPECT_DOUBLE_EQ(findText(last, "line 119")->y, kTop + 11 * kH);
  // A draft has no title block and no running heading.
  EXPECT_EQ(findText(last, "line 1"), nullptr);
  const TextItem* page = findText(last, "Page 3");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->align, TextAlign::Right);
  EXPECT_DOUBLE_EQ(page->x, 11520);
  EXPECT_DOUBLE_EQ(page->y, 15120 - 360);
  const TextItem* file = findText(last, "Filename: test.vlm");
  ASSERT_NE(file, nullptr);
  EXPECT_DOUBLE_EQ(file->x, 200);
}

TEST(ReportLayout, LineConventionsSpacingOffsetsAndStrikeThrough) {
  Job job;
  job.settings.draft = true;
  ReportText text;
  for (const char* line : {"A", "{q}", "B", "{v}", "C", "   ", "D", "   X",
                           "ab\x18"
                           "cd\x19"
                           "e"}) {
    text.appendLine(line);
  }
  const PagePlan page = job.start(text).page(1);
  EXPECT_DOUBLE_EQ(findText(page, "A")->y, kTop);
  EXPECT_DOUBLE_EQ(findText(page, "B")->y, kTop + kH);      // "{q}" takes no height
  EXPECT_DOUBLE_EQ(findText(page, "C")->y, kTop + 3 * kH);  // "{v}" takes one line
  EXPECT_DOUBLE_EQ(findText(page, "D")->y, kTop + 5 * kH);  // blanks print nothing
  EXPECT_EQ(page.texts.size(), 6u + 2u);                    // 6 lines and the footer
  const TextItem* x = findText(page, "X");
  EXPECT_DOUBLE_EQ(x->x, 270 + 3 * kW);

  const TextItem* struck = findText(page, "abcde");
  ASSERT_NE(struck, nullptr);
  EXPECT_DOUBLE_EQ(struck->x, 270);
  const double y = kTop + 7 * kH;
  ASSERT_EQ(page.lines.size(), 2u);
  EXPECT_TRUE(
      hasLine(page, {270 + 2 * kW, y + 0.2 * kH, 270 + 4 * kW, y + kH, 6, LineStyle::Solid}));
  EXPECT_TRUE(
      hasLine(page, {270 + 2.2 * kW, y + kH, 270 + 4 * kW, y + 0.2 * kH, 6, LineStyle::Solid}));
}

TEST(ReportLayout, TheFirstPageHasTitleLinesAndTheHeadingBlockBeforeTheBody) {
  Job job;
  job.setup.heading.officials = {"Head Judge: ROY, Luc", "Judge 1(T&L): COTE, Anne"};
  job.setup.heading.courseData = {"Course length: 235"};
  job.setup.heading.signatures = "signatures";
  ReportText text = loadReport("entrants-report.txt");
  const ReportLayout layout = job.start(text);
  EXPECT_EQ(layout.headingLines(), 3);
  EXPECT_EQ(layout.pageCount(), 1);
  const PagePlan page = layout.page(1);

  const TextItem* title = findText(page, "Coupe des Laurentides & <Amis>");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->font, FontRole::Title);
  EXPECT_EQ(title->align, TextAlign::Centre);
  EXPECT_DOUBLE_EQ(title->x, 5760);
  EXPECT_DOUBLE_EQ(title->y, kTop);
  // Title font (9.5 / 11) x 20 points: a line of 1.2 x 345.45 twips; heading
  // font (9.5 / 11) x 12 points: 1.2 x 207.27.
  const double titleLine = 1.2 * 9.5 / 11 * 400;
  const double headingLine = 1.2 * 9.5 / 11 * 240;
  const TextItem* location = findText(page, testing::cp("Mont-Saint-Sauveur, Québec"));
  ASSERT_NE(location, nullptr);
  EXPECT_EQ(location->font, FontRole::Heading);
  EXPECT_NEAR(location->y, kTop + titleLine, 1e-6);

  const double block = kTop + titleLine + 3 * headingLine;
  EXPECT_NEAR(findText(page, "Head Judge: ROY, Luc")->y, block, 1e-6);
  const TextItem* course = findText(page, "Course length: 235");
  EXPECT_NEAR(course->y, block, 1e-6);
  EXPECT_DOUBLE_EQ(course->x, 270 + 40 * kW);
  EXPECT_NEAR(findText(page, "signatures")->y, block + 2 * kH, 1e-6);
  const TextItem* rule = findText(page, std::string(78, '-'));
  ASSERT_NE(rule, nullptr);
  EXPECT_NEAR(rule->y, block + 3 * kH, 1e-6);
  EXPECT_EQ(rule->font, FontRole::Body);
}

TEST(ReportLayout, TopLogosKeepTheTitleBesideThemAndTheHeadingBlockBelowThem) {
  Job job;
  job.setup.heading.officials = {"Head Judge: ROY, Luc", "Judge 1(T&L): COTE, Anne"};
  job.setup.heading.courseData = {"Course length: 235"};
  job.setup.heading.signatures = "signatures";
  // Two square logos at full size: 3168 twips, at 0 and at 11520 - 3168.
  job.setup.logos = {true, PictureSize{100, 100}, PictureSize{100, 100}, std::nullopt, 100, 100};
  ReportText text = loadReport("entrants-report.txt");
  const ReportLayout layout = job.start(text);
  // The block starts under the logos, 3168 + 120, where it would start at
  // 1080 + 414.55 + 3 x 248.73 = 2240.73 without them: 1047.27 twips, five
  // more lines on top of the block's three.
  EXPECT_EQ(layout.headingLines(), 8);
  const PagePlan page = layout.page(1);
  EXPECT_EQ(textOverAPicture(page, layout, job.metrics), "");

  // The title, 30 x 172.73 = 5181.8 wide, does not fit the 2 x (5760 - 3168
  // - 120) = 4944 between the logos and is wrapped at a blank.
  const double titleLine = 1.2 * 9.5 / 11 * 400;
  const TextItem* first = findText(page, "Coupe des Laurentides &");
  const TextItem* second = findText(page, "<Amis>");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_DOUBLE_EQ(first->y, kTop);
  EXPECT_NEAR(second->y, kTop + titleLine, 1e-6);
  EXPECT_EQ(second->font, FontRole::Title);
  EXPECT_DOUBLE_EQ(second->x, 5760);
  EXPECT_NEAR(findText(page, testing::cp("Mont-Saint-Sauveur, Québec"))->y, kTop + 2 * titleLine,
              1e-6);

  EXPECT_DOUBLE_EQ(findText(page, "Head Judge: ROY, Luc")->y, 3288);
  EXPECT_DOUBLE_EQ(findText(page, "Course length: 235")->y, 3288);
  EXPECT_DOUBLE_EQ(findText(page, std::string(78, '-'))->y, 3288 + 3 * kH);
  // The last line of the report still ends above the footer.
  const TextItem* footer = findText(page, "Page 1");
  double lowest = 0;
  for (const TextItem& item : page.texts) {
    if (&item != footer && item.text.rfind("Filename", 0) != 0) lowest = std::max(lowest, item.y);
  }
  EXPECT_LE(lowest + kH, footer->y);
}

TEST(ReportLayout, ALandscapePageWithALongTitleCentresOnItsWidth) {
  Job job;
  job.setup.page = {15120, 11520};
  job.setup.logos = {true, PictureSize{100, 100}, PictureSize{100, 100}, std::nullopt, 100, 100};
  ReportText text = loadReport("entrants-report.txt");
  text.setLine(0, "Championnat provincial de ski acrobatique des Laurentides 2021");
  const ReportLayout layout = job.start(text);
  const PagePlan page = layout.page(1);
  EXPECT_EQ(textOverAPicture(page, layout, job.metrics), "");
  // Between the logos: 2 x (7560 - 3168 - 120) = 8544 twips, 49 title
  // characters of 172.73.
  const TextItem* first = findText(page, "Championnat provincial de ski acrobatique des");
  ASSERT_NE(first, nullptr);
  EXPECT_DOUBLE_EQ(first->x, 7560);
  ASSERT_NE(findText(page, "Laurentides 2021"), nullptr);
  const PictureItem& right = page.pictures.at(1);
  EXPECT_DOUBLE_EQ(right.left, 15120 - 3168);
  EXPECT_DOUBLE_EQ(findText(page, "Page 1")->x, 15120);
}

TEST(ReportLayout, LaterPagesRepeatTheRunningHeadingAndTheColumnHeadings) {
  for (const bool twoLines : {false, true}) {
    SCOPED_TRACE(twoLines ? "two heading lines" : "one heading line");
    Job job;
    job.settings.title = "Unofficial";
    ReportText text = loadReport("entrants-report.txt");
    text.truncate(12);
    while (text.lineCount() < 100) text.appendLine("row " + std::to_string(text.lineCount()));
    text.hints.twoLineHeading = twoLines;
    const ReportLayout layout = job.start(text);
    ASSERT_EQ(layout.pageCount(), 2);
    const PagePlan page = layout.page(2);

    const TextItem* label = findText(page, text.line(5));
    ASSERT_NE(label, nullptr);
    EXPECT_DOUBLE_EQ(label->x, 720);
    EXPECT_DOUBLE_EQ(label->y, 0);
    EXPECT_DOUBLE_EQ(findText(page, text.line(7))->y, 2 * kH);
    EXPECT_DOUBLE_EQ(findText(page, "Unofficial")->y, 3 * kH);

    // Line 9 above the headings is empty: it takes a line but shows nothing.
    const double headings = twoLines ? kTop + kH : kTop;
    EXPECT_DOUBLE_EQ(findText(page, text.line(10))->y, headings);
    EXPECT_DOUBLE_EQ(findText(page, text.line(11))->y, headings + kH);
    EXPECT_DOUBLE_EQ(findText(page, "row 54")->y, headings + 2 * kH);
    EXPECT_EQ(findText(page, "row 53"), nullptr);
  }
}

TEST(ReportLayout, AGridFramesTheTableBetweenItsRuleLineAndItsEnd) {
  struct Row {
    const char* name;
    bool closed;  // the table ends with "{v}"
    ReportFormat format;
    bool moguls;
    double bottom;
  } const rows[] = {
      // Closed by "{v}": through the middle of that blank line,
      {"closed by {v}", true, ReportFormat::RunResults, false, kTop + 5 * kH + kH / 2},
      // Open at the end of the last page: raised by one character height,
      {"open, run results", false, ReportFormat::RunResults, false, kTop + 5 * kH - 190},
      // four more for the entrant list,
      {"open, entrant list", false, ReportFormat::Entrants, false, kTop + 5 * kH - 5 * 190},
      // but never above its top.
      {"open, moguls entrant list", false, ReportFormat::Entrants, true, kTop + kH / 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Job job;
    job.settings.draft = true;
    job.settings.format = row.format;
    job.setup.mogulsEvent = row.moguls;
    ReportText text;
    for (const char* line :
         {"----------", "Start Bib# Name", "===== ==== ====", "    1  101 A", "    2  102 B"}) {
      text.appendLine(line);
    }
    if (row.closed) text.appendLine("{v}");
    text.hints.gridColumns = {0, 5, 10, 39};
    const PagePlan page = job.start(text).page(1);

    const double top = kTop + kH / 2;
    // Half a character left of the margin; the last registered column is the
    // right edge.
    const double left = 270 - kW / 2;
    const double right = 270 + 39 * kW + kW / 4;
    EXPECT_TRUE(hasLine(page, {270 + 5 * kW + kW / 4, top, 270 + 5 * kW + kW / 4, row.bottom, 6,
                               LineStyle::Dashed}));
    EXPECT_TRUE(hasLine(page, {270 + 10 * kW + kW / 4, top, 270 + 10 * kW + kW / 4, row.bottom, 6,
                               LineStyle::Dashed}));
    EXPECT_TRUE(hasLine(page, {left, top, right, top, 30, LineStyle::Solid}));
    EXPECT_TRUE(hasLine(page, {left, row.bottom, right, row.bottom, 30, LineStyle::Solid}));
    EXPECT_TRUE(hasLine(page, {left, top, left, row.bottom, 30, LineStyle::Solid}));
    EXPECT_TRUE(hasLine(page, {right, top, right, row.bottom, 30, LineStyle::Solid}));
    const double underline = kTop + 2 * kH + kH / 2;
    EXPECT_EQ(hasLine(page, {left, underline, right, underline, 30, LineStyle::Solid}),
              underline < row.bottom);
    EXPECT_EQ(page.lines.size(), underline < row.bottom ? 7u : 6u);
  }
}

TEST(ReportLayout, TheTableEndsWhereItsTrailerStarts) {
  Job job;
  job.settings.format = ReportFormat::Entrants;
  job.settings.draft = true;
  job.settings.horizontalDots = true;
  job.setup.mogulsEvent = true;
  ReportText text;
  // The event marks run past the blank registered after "Events".
  for (const char* line : {"----------", "Start Bib# Name Events", "===== ==== ==== ======",
                           "    1  101 A    M  A  H", "    2  102 B    M"}) {
    text.appendLine(line);
  }
  text.markTrailer();
  for (const char* line : {"Male   = 21.94, Female = 25.68", "", "   M  A  H", "Female   1  1  1",
                           "Male     1  0  0", "", "Velmora 2021.02, Rand=1"}) {
    text.appendLine(line);
  }
  text.hints.gridColumns = {0, 5, 10, 15, 22};
  const PagePlan page = job.start(text).page(1);

  const double top = kTop + kH / 2;
  // Half a line under the second row, and the trailer one line lower.
  const double bottom = kTop + 5 * kH + kH / 2;
  EXPECT_DOUBLE_EQ(findText(page, "Male   = 21.94, Female = 25.68")->y, kTop + 6 * kH);
  // Half a character right of the widest row, which ends past the last column.
  const double right = 270 + 23 * kW + kW / 2;
  EXPECT_TRUE(hasLine(page, {270 - kW / 2, bottom, right, bottom, 30, LineStyle::Solid}));
  EXPECT_TRUE(hasLine(page, {right, top, right, bottom, 30, LineStyle::Solid}));
  // The column registered after "Events" would run through the first row's
  // "H": it is left out; the others are clear of every row.
  for (const int column : {5, 10, 15}) {
    const double x = 270 + column * kW + kW / 4;
    EXPECT_TRUE(hasLine(page, {x, top, x, bottom, 6, LineStyle::Dashed})) << column;
  }
  const double throughH = 270 + 22 * kW + kW / 4;
  EXPECT_FALSE(hasLine(page, {throughH, top, throughH, bottom, 6, LineStyle::Dashed}));
  // Dots between the rows, as wide as the widest, and none in the trailer.
  const auto dotted = [&page] {
    std::vector<LineItem> dots;
    for (const LineItem& line : page.lines) {
      if (line.style == LineStyle::Dotted) dots.push_back(line);
    }
    return dots;
  }();
  ASSERT_EQ(dotted.size(), 1u);
  EXPECT_TRUE(
      hasLine(page, {270, kTop + 4 * kH, 270 + 23 * kW, kTop + 4 * kH, 6, LineStyle::Dotted}));
}

// The device's fonts have no leading: a row's glyphs fill its whole cell.
class NoLeadingMetrics : public FixedMetrics {
 public:
  double externalLeading(const FontSpec&) const override { return 0; }
};

struct Box {
  double left, top, right, bottom;
};

Box strokeOf(const LineItem& line) {
  const double half = line.pen / 2;
  return {std::min(line.x1, line.x2) - half, std::min(line.y1, line.y2) - half,
          std::max(line.x1, line.x2) + half, std::max(line.y1, line.y2) + half};
}

bool closerThan(const Box& a, const Box& b, double gap) {
  return a.left - gap < b.right && b.left - gap < a.right && a.top - gap < b.bottom &&
         b.top - gap < a.bottom;
}

TEST(ReportLayout, NoTextOfATableTouchesItsFrameOnAnyPage) {
  const NoLeadingMetrics metrics;
  constexpr double w = 114;
  constexpr double clearance = w / 4;
  // Rows narrower than the 78-dash rule above the table, and wider.
  for (const int width : {60, 90}) {
    SCOPED_TRACE(width);
    Job job;
    job.settings.draft = true;
    job.settings.format = ReportFormat::Entrants;
    ReportText text;
    text.appendLine(std::string(78, '-'));
    text.appendLine("Start Bib# Name            Events");
    text.appendLine("===== ==== ====            ======");
    for (int i = 1; i <= 80; ++i) {
      std::string row = "   " + std::to_string(i) + "  1" + std::to_string(i) + " NAME, Firstname";
      row.resize(static_cast<std::size_t>(width - 1), ' ');
      text.appendLine(row + "H");
    }
    text.markTrailer();
    for (const char* line : {"Male   = 21.94, Female = 25.68", "", "Velmora 2021.02"}) {
      text.appendLine(line);
    }
    text.hints.gridColumns = {0, 5, 10, 15, 27};
    const ReportLayout layout =
        ReportLayout::start(job.world.ctx, text, metrics, job.settings, job.setup);
    // 65 lines a page: the table runs on into page 2, where its trailer is.
    ASSERT_EQ(layout.pageCount(), 2);
    for (int number = 1; number <= 2; ++number) {
      SCOPED_TRACE(number);
      const PagePlan page = layout.page(number);
      std::vector<Box> frame;
      for (const LineItem& line : page.lines) {
        if (line.pen == kFramePen) frame.push_back(strokeOf(line));
      }
      ASSERT_FALSE(frame.empty());
      const double left = frame.front().left + kFramePen / 2;
      const double right = frame.front().right - kFramePen / 2;
      std::string touching;
      for (const TextItem& item : page.texts) {
        const Box box{item.x, item.y, item.x + metrics.textWidth(layout.font(item.font), item.text),
                      item.y + metrics.characterHeight(layout.font(item.font))};
        // The rule is the top edge, the underline goes through the '=' line.
        if (item.text[0] == '-') {
          EXPECT_GE(box.left, left);
          EXPECT_LE(box.right, right);
          continue;
        }
        if (item.text[0] == '=') continue;
        const bool close = std::any_of(frame.begin(), frame.end(), [&](const Box& edge) {
          return closerThan(box, edge, clearance);
        });
        if (close && touching.empty()) touching = item.text;
      }
      EXPECT_EQ(touching, "");
    }
  }
}

TEST(ReportLayout, HorizontalDotsSeparateTheRowsBelowTheColumnHeadings) {
  struct Row {
    const char* name;
    ReportFormat format;
    bool firstOption;
    bool dots;
    bool drawn;
  } const rows[] = {
      {"run results", ReportFormat::RunResults, false, true, true},
      {"switched off", ReportFormat::RunResults, false, false, false},
      {"scoring sheets never", ReportFormat::ScoringSheets, false, true, false},
      {"entrant list", ReportFormat::Entrants, false, true, true},
      {"single-page entrant list never", ReportFormat::Entrants, true, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Job job;
    job.settings.draft = true;
    job.settings.format = row.format;
    job.settings.formatOptions().first = row.firstOption;
    job.settings.horizontalDots = row.dots;
    ReportText text;
    for (const char* line : {"Place Bib# Name", "===== ==== ====", "    1  101 A",
                             "      continued", "    2  102 B"}) {
      text.appendLine(line);
    }
    const PagePlan page = job.start(text).page(1);
    // One dotted line, over the second row: none between the first row and
    // the line that continues it, none between the headings and the first.
    const double right = 270 + 15 * kW;
    EXPECT_EQ(page.lines.size(), row.drawn ? 1u : 0u);
    EXPECT_EQ(hasLine(page, {270, kTop + 4 * kH, right, kTop + 4 * kH, 6, LineStyle::Dotted}),
              row.drawn);
  }
}

TEST(ReportLayout, LogosTheBottomMarginTheDualBoxesAndTheVersionFooter) {
  Job job;
  job.setup.fileName = "laurentides.vlm";
  job.setup.randSeed = 4711;
  job.setup.logos = {true, PictureSize{200, 100}, PictureSize{100, 200}, PictureSize{300, 100}, 50,
                     100};
  ReportText text = numberedLines(60);
  text.setLine(20, "  r1.1r:101 AB");
  text.hints.dualRunOrder = true;
  const ReportLayout layout = job.start(text);
  // No bottom margin is set, so the bottom logo gets 0.375 inch: 51 lines.
  EXPECT_DOUBLE_EQ(layout.usableBottom(), 15120 - 540);
  EXPECT_EQ(layout.linesPerPage(), 51);
  ASSERT_EQ(layout.pageCount(), 2);

  const PagePlan first = layout.page(1);
  ASSERT_EQ(first.pictures.size(), 3u);
  const auto picture = [&first](LogoSlot slot) {
    return *std::find_if(first.pictures.begin(), first.pictures.end(),
                         [slot](const PictureItem& item) { return item.logo == slot; });
  };
  const PictureItem left = picture(LogoSlot::Left);
  EXPECT_DOUBLE_EQ(left.left, 0);
  EXPECT_DOUBLE_EQ(left.width, 1584);  // half of 3168
  EXPECT_DOUBLE_EQ(left.height, 792);
  const PictureItem right = picture(LogoSlot::Right);
  EXPECT_DOUBLE_EQ(right.left, 11520 - 1584);
  EXPECT_DOUBLE_EQ(right.height, 3168);
  const PictureItem bottom = picture(LogoSlot::Bottom);
  EXPECT_DOUBLE_EQ(bottom.width, 2160);
  EXPECT_DOUBLE_EQ(bottom.height, 720);
  EXPECT_DOUBLE_EQ(bottom.left, 5760 - 1080);
  EXPECT_DOUBLE_EQ(bottom.top, 15120 - 720);
  ASSERT_EQ(layout.page(2).pictures.size(), 1u);
  EXPECT_EQ(layout.page(2).pictures[0].logo, LogoSlot::Bottom);

  // A competitor line of the dual run order is boxed from its first 'r'.
  ASSERT_EQ(first.boxes.size(), 1u);
  EXPECT_DOUBLE_EQ(first.boxes[0].left, 270 + 2 * kW);
  EXPECT_DOUBLE_EQ(first.boxes[0].right, 270 + 14 * kW);
  EXPECT_DOUBLE_EQ(first.boxes[0].bottom - first.boxes[0].top, kH);

  const double footer = 15120 - 540 - 360;
  const TextItem* version = findText(first, "Vm 21.02, Rand=4711");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->align, TextAlign::Centre);
  EXPECT_DOUBLE_EQ(version->y, footer);
  // Centred between the end of "Filename: laurentides.vlm" and "Page 1".
  EXPECT_DOUBLE_EQ(version->x, (200 + 25 * kW + 11520 - 6 * kW) / 2);
}

TEST(ReportLayout, SinglePageOutputFoldsOntoOnePageWithAColumnGrid) {
  Job job;
  job.settings.format = ReportFormat::Entrants;
  job.settings.formatOptions().first = true;
  job.settings.draft = true;
  ReportText text;
  for (int i = 0; i < 10; ++i) text.appendLine(i == 4 ? "----------" : "head");
  text.appendLine("Ord Bib Name          Gp  Rep");
  text.appendLine("=== === ====          ==  ===");
  while (text.lineCount() < 150) text.appendLine("  1 101 NAME, First   F   MSS");
  const ReportLayout layout = job.start(text);
  // 96 rows below the first 54 lines fill columns of 42 rows: 4 columns.
  EXPECT_TRUE(layout.folded());
  EXPECT_EQ(layout.pageCount(), 1);
  EXPECT_EQ(text.lineCount(), 54);

  const PagePlan page = layout.page(1);
  const double top = kTop + 4 * kH + kH / 2;
  const double bottom = kTop + 54 * kH - 5 * 190;  // entrant list: raised by 5 characters
  for (int k = 1; k <= 3; ++k) {
    const double x = 270 + 29 * k * kW;
    EXPECT_TRUE(hasLine(page, {x, top, x, bottom, 6, LineStyle::Solid})) << k;
  }
  // The right edge stands half a character clear of the last column's rows.
  const double right = 270 + 116 * kW + kW / 2;
  EXPECT_TRUE(hasLine(page, {right, top, right, bottom, 30, LineStyle::Solid}));
}

TEST(ReportLayout, PreparingRefusesAMeetWithoutEventsAndEstimatesPages) {
  TestWorld world;
  const FixedMetrics metrics;
  PrintSettings settings;
  const ReportText text = numberedLines(120);
  EXPECT_FALSE(preparePrinting(world.ctx, 0, text, metrics, settings, {}));
  ASSERT_EQ(world.prompter.texts().size(), 1u);
  EXPECT_EQ(world.prompter.texts()[0], "No events exist -- use Options/AddAnotherEvent");
  EXPECT_EQ(preparePrinting(world.ctx, 1, text, metrics, settings, {}), 3);
}

TEST(ReportLayout, ThePitchChosenIsRememberedForTheNextJob) {
  Job job;
  job.settings.pitchMode = PitchMode::FontWizard;
  job.settings.draft = true;
  job.world.prompter.queue(Answer::Yes);
  ReportText text = testing::filledReport(207);
  const ReportLayout layout = job.start(text);
  EXPECT_DOUBLE_EQ(layout.pitch(), 7.5);
  EXPECT_DOUBLE_EQ(job.settings.lastPitch, 7.5);
  EXPECT_EQ(layout.font(FontRole::Body), (FontSpec{"Courier New", 600, 150, true}));
  EXPECT_EQ(layout.pageCount(), 3);
}

TEST(ReportLayout, FontWizardPromisesThePagesTheLayoutPrints) {
  // The heading block of the logo test: three rows, pushed down by the two
  // full-size top logos, the title wrapped between them at 9.5. A smaller
  // pitch makes the logos more lines high: the first page gives the block
  // ceil((3288 - 1080 - 122.18 p) / 24 p) lines more, 5 down to 9.2 and 6
  // from 9.1 to 8.3. A page holds floor(525 / p) - 1 lines.
  Job job;
  job.settings.pitchMode = PitchMode::FontWizard;
  job.setup.heading.officials = {"Head Judge: ROY, Luc", "Judge 1(T&L): COTE, Anne"};
  job.setup.heading.courseData = {"Course length: 235"};
  job.setup.heading.signatures = "signatures";
  job.setup.logos = {true, PictureSize{100, 100}, PictureSize{100, 100}, std::nullopt, 100, 100};
  ReportText text = loadReport("entrants-report.txt");
  text.truncate(12);
  while (text.lineCount() < 47) text.appendLine("row " + std::to_string(text.lineCount()));
  text.appendLine("");
  text.appendLine("Velmora 2021.02, Rand=1");
  job.world.prompter.queue(Answer::Yes);
  const ReportLayout layout = job.start(text);

  // 49 lines and 8 heading lines fill 57 / 54 lines at 9.5: two pages. At
  // 9.0 a page holds 57, but the block then takes 9: still two pages; at 8.8
  // a page holds 58.
  ASSERT_EQ(job.world.prompter.prompts().size(), 1u);
  EXPECT_EQ(job.world.prompter.prompts()[0].text,
            "FontWizard can go from 2 to 1 pages by changing from 9.50 to 8.80 pitch. OK?");
  EXPECT_DOUBLE_EQ(layout.pitch(), 8.8);
  EXPECT_EQ(layout.headingLines(), 9);
  ASSERT_EQ(layout.pageCount(), 1);

  // The one page holds the closing line, above the footer.
  const PagePlan page = layout.page(1);
  const TextItem* closing = findText(page, "Velmora 2021.02, Rand=1");
  ASSERT_NE(closing, nullptr);
  EXPECT_LE(closing->y + 24 * 8.8, findText(page, "Page 1")->y);
  EXPECT_EQ(textOverAPicture(page, layout, job.metrics), "");
}

}  // namespace
}  // namespace velmora
