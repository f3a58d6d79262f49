#pragma once
// Print jobs of a report: its pages laid out by the reports layer for the
// device's printable area and drawn with QPainter, on a printer, in the
// print preview or into a PDF file.

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/logo_images.h"
#include "core/context.h"
#include "reports/report_layout.h"
#include "reports/report_text.h"

class QPrinter;
class QPrintPreviewDialog;

namespace velmora {

// Everything a job needs besides the report text.
struct JobInput {
  int eventCount = 0;     // a meet without events prints nothing
  PrintJobSetup setup;    // its page is taken from the device
  LogoImages logos;       // the pictures placed by setup.logos
  QString documentTitle;  // the job's name in the print queue and the PDF
};

// Letter paper with quarter-inch margins: the page the layout was made for.
QPageLayout defaultPageLayout();

// The printable area of a device in twips.
PrinterPage printerPageOf(const QPaintDevice& device);

class ReportPrinter {
 public:
  explicit ReportPrinter(ProgramContext& ctx);
  ~ReportPrinter();

  // The printer chosen with "P&rint Setup..."; print, preview and PDF use
  // its paper.
  QPrinter& printer();
  // "P&rint Setup...": the page setup dialog on the shared printer.
  void pageSetup(QWidget* parent);

  // Lays the report out for the device and draws every page. False when the
  // job was refused (a meet without events) or nothing could be drawn.
  bool paint(ReportText& text, const JobInput& input, QPagedPaintDevice& device);

  // The platform's print dialog, then the job.
  bool print(QWidget* parent, ReportText& text, const JobInput& input);
  // The print preview; its pages are drawn by the same job.
  bool preview(QWidget* parent, const ReportText& text, const JobInput& input);
  // The preview window, not yet shown; null when the job was refused.
  std::unique_ptr<QPrintPreviewDialog> previewDialog(QWidget* parent, ReportText text,
                                                     JobInput input);
  // The pages into a PDF file, which appears only once it is complete.
  bool saveAsPdf(const QString& path, ReportText& text, const JobInput& input);

  // The pitch and page count of the last job, for tests and the status line.
  double lastPitch() const { return lastPitch_; }
  int lastPageCount() const { return lastPageCount_; }

 private:
  bool refused(const ReportText& text, const JobInput& input, const QPaintDevice& device);

  ProgramContext& ctx_;
  std::unique_ptr<QPrinter> printer_;
  double lastPitch_ = 0;
  int lastPageCount_ = 0;
};

}  // namespace velmora
