#pragma once
// A print job's pages: the pitch is chosen once (FontWizard may ask), a
// single-page report is folded, and each page is laid out as a PagePlan.
//
// The desktop program calls preparePrinting before the job, starts the
// layout on the first page, draws the plan of every page and, when the job
// ends, restores the printer orientation if orientation() changed it.

#include <optional>
#include <string>

#include "reports/font_metrics.h"
#include "reports/heading_block.h"
#include "reports/page_metrics.h"
#include "reports/page_plan.h"
#include "reports/print_settings.h"
#include "reports/report_text.h"

namespace velmora {

class ProgramContext;

// A loaded picture's size in any unit; only its shape is used.
struct PictureSize {
  double width = 0;
  double height = 0;
};

struct LogoPictures {
  bool enabled = false;  // "Logos appear on output"
  // The pictures loaded for the job (from their files, or the built-in ones).
  std::optional<PictureSize> left;
  std::optional<PictureSize> right;
  std::optional<PictureSize> bottom;
  int scaleLeft = 100;  // percent
  int scaleRight = 100;
};

struct PrintJobSetup {
  PrinterPage page;
  HeadingBlock heading;  // of the printed event and format; ignored for drafts
  LogoPictures logos;
  std::string fileName;  // the meet file, for the footer (Windows-1252)
  int randSeed = 0;      // the meet's, for the footer of the dual run-order print
  bool mogulsEvent = false;
  bool quickView = false;              // the "Unofficial" view from the score screen
  std::optional<double> bracketPitch;  // the dual bracket drawing chooses its own pitch
  Orientation orientation = Orientation::Portrait;
};

// "No events exist -- use Options/AddAnotherEvent" when the meet has no
// events (nullopt); else the estimated page count.
std::optional<int> preparePrinting(ProgramContext& ctx, int eventCount, const ReportText& text,
                                   const FontMetrics& metrics, const PrintSettings& settings,
                                   const PrintJobSetup& setup);

class ReportLayout {
 public:
  // The first page of a job: chooses the pitch (remembered in
  // settings.lastPitch), measures the fonts, folds single-page output and
  // counts the pages. The text must outlive the layout.
  static ReportLayout start(ProgramContext& ctx, ReportText& text, const FontMetrics& metrics,
                            PrintSettings& settings, PrintJobSetup setup);

  double pitch() const { return pitch_; }
  FontSpec font(FontRole role) const { return fontFor(role, pitch_); }
  const FontMeasure& body() const { return body_; }
  int linesPerPage() const { return breaks_.linesPerPage; }
  int headingLines() const { return breaks_.headingLines; }
  int pageCount() const;
  bool folded() const { return foldColumns_ > 0; }
  double usableBottom() const { return usableBottom_; }
  Orientation orientation() const { return setup_.orientation; }

  // Page 1 to pageCount().
  PagePlan page(int number) const;

 private:
  ReportLayout(const ReportText& text, const FontMetrics& metrics, const PrintSettings& settings,
               PrintJobSetup setup);
  friend class PageBuilder;

  const ReportText* text_;
  const FontMetrics* metrics_;
  PrintJobSetup setup_;
  ReportFormat format_;
  bool draft_;
  bool dots_;
  std::string title_;
  Language language_ = Language::English;
  double pitch_ = kDefaultPitch;
  FontMeasure body_;
  double usableBottom_ = 0;
  PageBreaks breaks_;
  int foldColumns_ = 0;  // 0: not folded
};

}  // namespace velmora
