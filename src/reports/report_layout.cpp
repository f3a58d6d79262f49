#include "reports/report_layout.h"

#include <algorithm>
#include <cmath>

#include "core/context.h"
#include "core/text_format.h"
#include "core/version.h"
#include "reports/font_wizard.h"
#include "reports/reports_messages.h"
#include "reports/single_page_fold.h"

namespace velmora {
namespace {

// Rows of one page whose dotted separators are remembered.
constexpr std::size_t kMaxDottedRows = 991;
// The longer side of a top logo at 100 percent, and the bottom logo's height.
constexpr double kTopLogoSide = 3168;
constexpr double kBottomLogoHeight = 720;
// The heading block's right column starts at least this many characters in.
constexpr int kMinRightColumn = 40;
// Blank space kept between a top logo and the text beside or below it.
constexpr double kLogoGap = 120;

bool startsWith(const std::string& line, char c) { return !line.empty() && line[0] == c; }

int trimmedLength(const std::string& text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? 0 : static_cast<int>(last) + 1;
}

// A picture scaled so that its longer side is `side`.
PictureSize fitLonger(const PictureSize& picture, double side) {
  if (picture.width <= 0 || picture.height <= 0) return {side, side};
  if (picture.width >= picture.height) return {side, side * picture.height / picture.width};
  return {side * picture.width / picture.height, side};
}

double jobUsableBottom(const PrintSettings& settings, const PrintJobSetup& setup) {
  const LogoPictures& logos = setup.logos;
  return usableBottom(setup.page, jobBottomMargin(settings.bottomMarginInches, settings.draft,
                                                  logos.enabled, logos.bottom.has_value()));
}

std::vector<PictureItem> topLogoItems(const PrintJobSetup& setup) {
  std::vector<PictureItem> items;
  const LogoPictures& logos = setup.logos;
  if (!logos.enabled) return items;
  if (logos.left) {
    const PictureSize size = fitLonger(*logos.left, logos.scaleLeft / 100.0 * kTopLogoSide);
    items.push_back({LogoSlot::Left, 0, 0, size.width, size.height});
  }
  if (logos.right) {
    const PictureSize size = fitLonger(*logos.right, logos.scaleRight / 100.0 * kTopLogoSide);
    items.push_back(
        {LogoSlot::Right, setup.page.printableWidth - size.width, 0, size.width, size.height});
  }
  return items;
}

// Greedy word wrap of a centred line into pieces no wider than `width`; a
// single word wider than that stays whole.
std::vector<std::string> wrapToWidth(const FontMetrics& metrics, const FontSpec& font,
                                     const std::string& line, double width) {
  if (metrics.textWidth(font, line) <= width) return {line};
  std::vector<std::string> pieces;
  std::string current;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(' ', at);
    if (start == std::string::npos) break;
    const std::size_t end = std::min(line.find(' ', start), line.size());
    const std::string word = line.substr(start, end - start);
    const std::string joined = current.empty() ? word : current + " " + word;
    if (!current.empty() && metrics.textWidth(font, joined) > width) {
      pieces.push_back(current);
      current = word;
    } else {
      current = joined;
    }
    at = end;
  }
  if (!current.empty()) pieces.push_back(current);
  return pieces;
}

// The centred title lines of a first page. Lines level with the top logos
// are wrapped to the space between them, and whatever follows the title
// lines starts below the logos, so that no text runs over a picture.
struct TitleBlock {
  std::vector<TextItem> lines;
  double bottom = kFirstLineTop;              // where the heading block starts
  double unobstructedBottom = kFirstLineTop;  // the same without logos
};

double pageCentre(const PrinterPage& page) { return page.printableWidth / 2; }

TitleBlock titleBlockOf(const ReportText& text, const FontMetrics& metrics,
                        const PrintJobSetup& setup, double pitch) {
  TitleBlock block;
  const int rule = text.findFirstStartingWith('-');
  const int titleEnd = rule > 0 ? std::min(rule, 5) : 0;
  const std::vector<PictureItem> logos = topLogoItems(setup);
  const double centre = pageCentre(setup.page);
  double logosBottom = 0;
  double halfSpace = centre;
  for (const PictureItem& logo : logos) {
    logosBottom = std::max(logosBottom, logo.top + logo.height);
    const double free =
        logo.logo == LogoSlot::Left ? centre - (logo.left + logo.width) : logo.left - centre;
    halfSpace = std::min(halfSpace, free - kLogoGap);
  }
  double y = kFirstLineTop;
  for (int i = 0; i < titleEnd; ++i) {
    const FontRole role = i == 0 ? FontRole::Title : FontRole::Heading;
    const FontSpec font = fontFor(role, pitch);
    const double lineHeight = measureFont(metrics, font).lineHeight;
    block.unobstructedBottom += lineHeight;
    const std::string shown = printedLine(text.line(i)).text;
    if (shown.find_first_not_of(' ') == std::string::npos) {
      y += lineHeight;
      continue;
    }
    const double width = y < logosBottom ? 2 * std::max(halfSpace, 0.0) : setup.page.printableWidth;
    for (std::string& piece : wrapToWidth(metrics, font, shown, width)) {
      block.lines.push_back({role, TextAlign::Centre, centre, y, std::move(piece)});
      y += lineHeight;
    }
  }
  block.bottom = logos.empty() ? y : std::max(y, logosBottom + kLogoGap);
  return block;
}

// The lines of the first page that the title block takes beyond the room a
// page keeps for it: the officials and course data, plus what the logos and
// a wrapped title push down.
int jobHeadingLines(const ReportText& text, const FontMetrics& metrics,
                    const PrintSettings& settings, const PrintJobSetup& setup, double pitch,
                    double lineHeight) {
  if (settings.draft) return 0;
  const TitleBlock title = titleBlockOf(text, metrics, setup, pitch);
  const double pushed = title.bottom - title.unobstructedBottom;
  const int extra =
      pushed > 0 && lineHeight > 0 ? static_cast<int>(std::ceil(pushed / lineHeight - 1e-9)) : 0;
  return setup.heading.rows() + extra;
}

// Where the job's pages break at a pitch: the one rule behind the page plans,
// the page count, the estimate before printing and FontWizard's choice.
PageBreaks jobPageBreaks(const ReportText& text, const FontMetrics& metrics,
                         const PrintSettings& settings, const PrintJobSetup& setup, double pitch) {
  const double lineHeight = measureBody(metrics, pitch).lineHeight;
  return {linesPerPage(jobUsableBottom(settings, setup), lineHeight),
          jobHeadingLines(text, metrics, settings, setup, pitch, lineHeight)};
}

}  // namespace

// Lays out one page; the state of grids and dotted rows lives for the page.
class PageBuilder {
 public:
  PageBuilder(const ReportLayout& layout, int number)
      : l_(layout),
        text_(*layout.text_),
        number_(number),
        w_(layout.body_.charWidth),
        h_(layout.body_.lineHeight),
        rightEdge_(layout.setup_.page.printableWidth),
        centre_(pageCentre(layout.setup_.page)) {
    plan_.number = number;
  }

  PagePlan build();

 private:
  double xAt(double column) const { return kLeftMargin + column * w_; }
  bool gridActive() const { return l_.folded() || !text_.hints.gridColumns.empty(); }
  bool inTrailer(int index) const {
    return text_.hints.trailerStart >= 0 && index >= text_.hints.trailerStart;
  }

  void text(FontRole font, TextAlign align, double x, double y, std::string text) {
    plan_.texts.push_back({font, align, x, y, std::move(text)});
  }
  void line(double x1, double y1, double x2, double y2, double pen, LineStyle style) {
    plan_.lines.push_back({x1, y1, x2, y2, pen, style});
  }

  void titleBlock();
  void headingBlock();
  void runningHeading();
  void repeatColumnHeadings(int first);
  void bodyLine(int index, bool repeatedHeading);
  bool crossesText(int column) const;
  void closeGrid(double bottom);
  void closeTable();
  void closeGridAtPageEnd();
  void dottedRows();
  void footer();
  void topLogos();
  void bottomLogo();

  const ReportLayout& l_;
  const ReportText& text_;
  int number_;
  double w_;
  double h_;
  double rightEdge_;
  double centre_;
  PagePlan plan_;
  double y_ = kFirstLineTop;
  std::optional<double> gridTop_;
  int tableWidth_ = 0;  // characters of the widest line of the open grid
  int gridRule_ = -1;   // the rule line that opened it
  std::optional<double> underlineY_;
  int underlineWidth_ = 0;
  int dottedWidth_ = 0;
  std::vector<double> dottedRows_;
};

PagePlan PageBuilder::build() {
  const int lines = text_.lineCount();
  int first = 0;
  int last = lines;
  if (!l_.folded()) {
    first = l_.breaks_.firstLine(number_, lines);
    last = l_.breaks_.endLine(number_, lines);
  }

  int bodyFrom = first;
  if (number_ == 1 && !l_.draft_) {
    topLogos();
    const int rule = text_.findFirstStartingWith('-');
    const int titleEnd = rule > 0 ? std::min({rule, 5, last}) : 0;
    TitleBlock title = titleBlockOf(text_, *l_.metrics_, l_.setup_, l_.pitch_);
    for (TextItem& item : title.lines) plan_.texts.push_back(std::move(item));
    y_ = title.bottom;
    headingBlock();
    bodyFrom = titleEnd;
  } else if (number_ > 1) {
    if (!l_.draft_) runningHeading();
    repeatColumnHeadings(first);
  }
  if (!l_.draft_ && l_.setup_.logos.enabled) bottomLogo();

  for (int i = bodyFrom; i < last; ++i) bodyLine(i, false);
  closeGridAtPageEnd();
  dottedRows();
  footer();
  return std::move(plan_);
}

void PageBuilder::headingBlock() {
  const HeadingBlock& block = l_.setup_.heading;
  const std::vector<std::string> left = block.leftColumn();
  const std::vector<std::string> right = block.rightColumn();
  int longestLeft = 0;
  for (const std::string& entry : left) longestLeft = std::max(longestLeft, printedLength(entry));
  const double rightX = xAt(std::max(kMinRightColumn, longestLeft + 3));
  for (std::size_t r = 0; r < std::max(left.size(), right.size()); ++r) {
    if (r < left.size()) text(FontRole::Body, TextAlign::Left, xAt(0), y_, left[r]);
    if (r < right.size()) text(FontRole::Body, TextAlign::Left, rightX, y_, right[r]);
    y_ += h_;
  }
  for (const std::string* full : {&block.pace, &block.signatures}) {
    if (full->empty()) continue;
    text(FontRole::Body, TextAlign::Left, xAt(0), y_, *full);
    y_ += h_;
  }
}

void PageBuilder::runningHeading() {
  std::vector<std::string> heading;
  const int rule = text_.findFirstStartingWith('-');
  if (rule >= 0) {
    for (int i = rule + 1; i <= rule + 3 && i < text_.lineCount(); ++i) {
      heading.push_back(printedLine(text_.line(i)).text);
    }
  }
  if (!l_.title_.empty()) heading.push_back(l_.title_);
  double y = 0;
  for (std::string& entry : heading) {
    if (!entry.empty())
      text(FontRole::Body, TextAlign::Left, kRunningHeadingX, y, std::move(entry));
    y += h_;
  }
}

void PageBuilder::repeatColumnHeadings(int first) {
  // The table that runs on into this page: its latest '-' line opened a grid
  // unless a "{v}" closed it, and its latest '=' line carries the headings.
  if (inTrailer(first)) return;
  int underline = -1;
  int rule = -1;
  bool gridOpen = false;
  for (int i = 0; i < first; ++i) {
    const std::string& line = text_.line(i);
    if (startsWith(line, '=')) underline = i;
    if (startsWith(line, '-')) {
      gridOpen = true;
      rule = i;
    }
    if (line == kGridCloseLine) gridOpen = false;
  }
  if (gridOpen && gridActive()) {
    // Half a line above the repeated headings, as the rule line stands above
    // them on the page where the table starts; the frame is as wide there.
    gridTop_ = y_ - h_ / 2;
    gridRule_ = rule;
    tableWidth_ = trimmedLength(printedLine(text_.line(rule)).text);
  }
  if (underline < 1) return;
  const int from = std::max(0, underline - (text_.hints.twoLineHeading ? 2 : 1));
  for (int i = from; i <= underline; ++i) bodyLine(i, true);
}

void PageBuilder::bodyLine(int index, bool repeatedHeading) {
  const std::string& raw = text_.line(index);
  // The table ends where the trailer starts: its grid closes under the last
  // row, as at a "{v}".
  if (!repeatedHeading && index == text_.hints.trailerStart && gridTop_) closeTable();
  if (raw == kSectionLine) return;
  if (raw == kGridCloseLine) {
    closeTable();
    return;
  }
  const PrintedLine printed = printedLine(raw);
  const std::string& shown = printed.text;
  if (startsWith(shown, '-') && gridActive()) {
    // The rule line is the top edge of the grid: the frame takes it in whole.
    gridTop_ = y_ + h_ / 2;
    gridRule_ = index;
    tableWidth_ = trimmedLength(shown);
  } else if (gridTop_) {
    tableWidth_ = std::max(tableWidth_, trimmedLength(shown));
  }
  if (startsWith(shown, '=')) {
    underlineY_ = y_ + h_ / 2;
    underlineWidth_ = trimmedLength(shown);
  }

  const std::size_t lead = shown.find_first_not_of(' ');
  if (lead != std::string::npos) {
    if (shown.find_first_not_of("~ ", lead) == std::string::npos) {
      // A line of '~' is printed as blanks under a full underline.
      const double under = y_ + l_.body_.charHeight;
      line(xAt(static_cast<double>(lead)), under, xAt(trimmedLength(shown)), under, kThinPen,
           LineStyle::Solid);
    } else {
      text(FontRole::Body, TextAlign::Left, xAt(static_cast<double>(lead)), y_, shown.substr(lead));
    }
  }
  for (const PrintedLine::Span& span : printed.struck) {
    const double left = xAt(span.begin);
    const double right = xAt(span.end);
    const double top = y_ + 0.2 * h_;
    const double bottom = y_ + h_;
    line(left, top, right, bottom, kThinPen, LineStyle::Solid);
    line(left + 0.2 * w_, bottom, right, top, kThinPen, LineStyle::Solid);
  }
  if (text_.hints.dualRunOrder) {
    const std::size_t r = shown.find('r');
    if (r != std::string::npos) {
      plan_.boxes.push_back(
          {xAt(static_cast<double>(r)), y_, xAt(static_cast<double>(shown.size())), y_ + h_});
    }
  }
  if (l_.dots_ && !repeatedHeading && !inTrailer(index) && dottedRows_.size() < kMaxDottedRows &&
      shown.substr(0, 5).find_first_not_of(' ') != std::string::npos) {
    dottedRows_.push_back(y_);
    if (underlineY_ && y_ > *underlineY_) {
      dottedWidth_ = std::max(dottedWidth_, trimmedLength(shown));
    }
  }
  y_ += h_;
}

// Whether a row of the open table, on any of its pages, has text where a
// column registered by its headings would run: a value wider than its
// heading word (a long name, a place, the last event mark) is never struck
// through by a column line. Writing lines of '_' or '~' run under all
// columns and do not count.
bool PageBuilder::crossesText(int column) const {
  for (int i = gridRule_ + 1; i < text_.lineCount(); ++i) {
    const std::string& raw = text_.line(i);
    if (raw == kGridCloseLine || i == text_.hints.trailerStart) break;
    const std::string shown = printedLine(raw).text;
    if (shown.find_first_not_of(" _~") == std::string::npos) continue;
    if (static_cast<std::size_t>(column) < shown.size() && shown[column] != ' ') return true;
  }
  return false;
}

void PageBuilder::closeGrid(double bottom) {
  if (!gridTop_ || !gridActive()) return;
  const double top = *gridTop_;
  gridTop_.reset();
  std::vector<double> columns;
  if (l_.folded()) {
    for (int k = 0; k <= l_.foldColumns_; ++k) columns.push_back(xAt(k * kFoldColumnChars));
  } else {
    const std::vector<int>& positions = text_.hints.gridColumns;
    for (std::size_t i = 0; i < positions.size(); ++i) {
      if (i > 0 && crossesText(positions[i])) continue;
      columns.push_back(xAt(positions[i]) + (i > 0 ? w_ / 4 : 0));
    }
  }
  // The frame stands half a character clear of the text on either side: the
  // text starts at the left margin, and the widest row (or the rule line on
  // top) may end where the headings registered no column (the event marks
  // of an entrant list run past theirs). A column that close to the right
  // edge is the edge itself.
  const double left = kLeftMargin - w_ / 2;
  const double right =
      std::max(*std::max_element(columns.begin(), columns.end()), xAt(tableWidth_) + w_ / 2);
  const LineStyle style = l_.folded() ? LineStyle::Solid : LineStyle::Dashed;
  for (const double x : columns) {
    if (x > kLeftMargin && x < right - w_ / 2) line(x, top, x, bottom, kThinPen, style);
  }
  line(left, top, right, top, kFramePen, LineStyle::Solid);
  line(left, bottom, right, bottom, kFramePen, LineStyle::Solid);
  line(left, top, left, bottom, kFramePen, LineStyle::Solid);
  line(right, top, right, bottom, kFramePen, LineStyle::Solid);
  if (underlineY_ && *underlineY_ > top && *underlineY_ < bottom) {
    line(left, *underlineY_, right, *underlineY_, kFramePen, LineStyle::Solid);
  }
}

// The frame's bottom edge goes through the middle of a line left blank under
// the last row, as its top edge goes through the rule line above the
// headings: neither edge touches a row.
void PageBuilder::closeTable() {
  closeGrid(y_ + h_ / 2);
  y_ += h_;
}

void PageBuilder::closeGridAtPageEnd() {
  if (!gridTop_) return;
  // Without a marked trailer the last page guesses how much of its end the
  // trailer takes, and keeps that out of the grid.
  if (number_ == l_.pageCount() && text_.hints.trailerStart < 0) {
    const bool moguls = l_.setup_.mogulsEvent;
    int raise = moguls ? 3 : 1;
    if (l_.format_ == ReportFormat::Entrants) raise += moguls ? 5 : 4;
    closeGrid(std::max(*gridTop_, y_ - raise * l_.body_.charHeight));
    return;
  }
  // Nothing follows on this page: the room of closeTable's blank line is there.
  closeGrid(y_ + h_ / 2);
}

void PageBuilder::dottedRows() {
  if (!underlineY_) return;
  const double right = xAt(std::max(underlineWidth_, dottedWidth_));
  // A dotted line over each row sets it apart, with the lines that continue
  // it (they start blank), from the row above; the first row under the
  // column headings has their underline.
  for (const double y : dottedRows_) {
    if (y > *underlineY_ + h_) line(kLeftMargin, y, right, y, kThinPen, LineStyle::Dotted);
  }
}

void PageBuilder::footer() {
  const Language language = l_.language_;
  const double y = l_.usableBottom_ - kFooterRise;
  const std::string file =
      formatRuntime(messageText(ReportsMsg::FooterFileName, language), l_.setup_.fileName.c_str());
  const std::string page = formatRuntime(messageText(ReportsMsg::FooterPage, language), number_);
  if (text_.hints.dualRunOrder) {
    const FontSpec font = l_.font(FontRole::Body);
    const double fileEnd = kFooterFileX + l_.metrics_->textWidth(font, file);
    const double pageStart = rightEdge_ - l_.metrics_->textWidth(font, page);
    text(FontRole::Body, TextAlign::Centre, (fileEnd + pageStart) / 2, y,
         formatRuntime(messageText(ReportsMsg::FooterVersion, language),
                       static_cast<unsigned>(kReleaseYear % 100),
                       static_cast<unsigned>(kReleaseNumber), l_.setup_.randSeed));
  }
  text(FontRole::Body, TextAlign::Left, kFooterFileX, y, file);
  text(FontRole::Body, TextAlign::Right, rightEdge_, y, page);
}

void PageBuilder::topLogos() {
  for (const PictureItem& logo : topLogoItems(l_.setup_)) plan_.pictures.push_back(logo);
}

void PageBuilder::bottomLogo() {
  const std::optional<PictureSize>& picture = l_.setup_.logos.bottom;
  if (!picture || picture->width <= 0 || picture->height <= 0) return;
  double height = kBottomLogoHeight;
  double width = height * picture->width / picture->height;
  if (width > kBottomLogoMaxWidth) {
    width = kBottomLogoMaxWidth;
    height = width * picture->height / picture->width;
  }
  plan_.pictures.push_back({LogoSlot::Bottom, centre_ - width / 2,
                            l_.setup_.page.printableHeight - height, width, height});
}

ReportLayout::ReportLayout(const ReportText& text, const FontMetrics& metrics,
                           const PrintSettings& settings, PrintJobSetup setup)
    : text_(&text),
      metrics_(&metrics),
      setup_(std::move(setup)),
      format_(settings.format),
      draft_(settings.draft),
      dots_(settings.horizontalDots && settings.format != ReportFormat::ScoringSheets &&
            !settings.singlePageOutput()),
      title_(settings.title),
      usableBottom_(jobUsableBottom(settings, setup_)) {}

ReportLayout ReportLayout::start(ProgramContext& ctx, ReportText& text, const FontMetrics& metrics,
                                 PrintSettings& settings, PrintJobSetup setup) {
  ReportLayout layout(text, metrics, settings, std::move(setup));
  layout.language_ = reportLanguage(ctx);
  const PrintJobSetup& job = layout.setup_;
  const PageBreaksAt breaksAt = [&text, &metrics, &settings, &job](double pitch) {
    return jobPageBreaks(text, metrics, settings, job, pitch);
  };
  const FontWizardInput input{
      text, metrics, job.page.printableWidth, breaksAt, settings.lastPitch, job.quickView};
  layout.pitch_ = choosePitch(ctx, settings, input, job.bracketPitch);
  settings.lastPitch = layout.pitch_;
  layout.body_ = measureBody(metrics, layout.pitch_);
  layout.breaks_ = breaksAt(layout.pitch_);
  if (settings.singlePageOutput()) {
    const FoldResult fold =
        foldSinglePage(text, layout.breaks_.linesPerPage, layout.breaks_.headingLines);
    if (fold.folded) layout.foldColumns_ = fold.columns;
  }
  return layout;
}

int ReportLayout::pageCount() const { return folded() ? 1 : breaks_.pageCount(text_->lineCount()); }

PagePlan ReportLayout::page(int number) const {
  return PageBuilder(*this, std::clamp(number, 1, pageCount())).build();
}

std::optional<int> preparePrinting(ProgramContext& ctx, int eventCount, const ReportText& text,
                                   const FontMetrics& metrics, const PrintSettings& settings,
                                   const PrintJobSetup& setup) {
  if (eventCount <= 0) {
    ctx.say(ReportsMsg::NoEvents, Buttons::Ok, Icon::Warning);
    return std::nullopt;
  }
  return jobPageBreaks(text, metrics, settings, setup, plainPitch(settings))
      .pageCount(text.lineCount());
}

}  // namespace velmora
