/*
 * Runs print jobs of a report on a shared QPrinter made on first use, in the print preview, or
 * into a PDF file. Each job first asks preparePrinting whether the report fits the device's
 * printable area. paint then lays the text out with ReportLayout for that area, draws each page
 * with paintPage and restores the device's page layout. The page layout chosen on the shared
 * printer also sets the paper of the PDF.
 */
#include "app/report_printer.h"

#include <QMarginsF>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>

#include "app/app_messages.h"
#include "app/page_painter.h"
#include "app/qt_font_metrics.h"
#include "app/qt_text.h"
#include "reports/page_metrics.h"
#include "reports/print_settings.h"

namespace velmora {
namespace {

// Device pixels per inch of the PDF writer, which sets the units that the font metrics and the
// page size are measured in.
constexpr int kPdfResolution = 1200;

QPageLayout::Orientation qtOrientation(Orientation orientation) {
  return orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace

QPageLayout defaultPageLayout() {
  return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                     QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
}

// Converts the paintable size from device pixels to twips through the logical DPI: 9600 pixels
// wide at 1200 dpi is 8 inches, that is 8 × kTwipsPerInch.
PrinterPage printerPageOf(const QPaintDevice& device) {
  PrinterPage page;
  page.printableWidth = device.width() * kTwipsPerInch / device.logicalDpiX();
  page.printableHeight = device.height() * kTwipsPerInch / device.logicalDpiY();
  return page;
}

ReportPrinter::ReportPrinter(ProgramContext& ctx) : ctx_(ctx) {}
ReportPrinter::~ReportPrinter() = default;

// Made on first use, so no printer is touched until a job or the page setup needs one; it starts
// on defaultPageLayout and keeps whatever the page setup dialog changes.
QPrinter& ReportPrinter::printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPageLayout(defaultPageLayout());
  }
  return *printer_;
}

void ReportPrinter::pageSetup(QWidget* parent) {
  QPageSetupDialog dialog(&printer(), parent);
  dialog.exec();
}

// Checks the job against a copy of the setup that carries the device's page, leaving the caller's
// input as it was; true means preparePrinting turned the job down.
bool ReportPrinter::refused(const ReportText& text, const JobInput& input,
                            const QPaintDevice& device) {
  const QtFontMetrics metrics(device);
  JobInput estimate = input;
  estimate.setup.page = printerPageOf(device);
  return !preparePrinting(ctx_, input.eventCount, text, metrics, ctx_.part<PrintSettings>(),
                          estimate.setup);
}

bool ReportPrinter::paint(ReportText& text, const JobInput& input, QPagedPaintDevice& device) {
  // The bracket drawing may ask for landscape; the device's own orientation
  // comes back when the job ends. Other jobs keep the orientation the user
  // chose in the page setup.
  const QPageLayout before = device.pageLayout();
  if (input.setup.orientation == Orientation::Landscape) {
    device.setPageOrientation(qtOrientation(input.setup.orientation));
  }
  PrintJobSetup setup = input.setup;
  setup.page = printerPageOf(device);
  const QtFontMetrics metrics(device);
  const ReportLayout layout =
      ReportLayout::start(ctx_, text, metrics, ctx_.part<PrintSettings>(), setup);
  // Kept for lastPitch and lastPageCount even when the drawing below fails.
  lastPitch_ = layout.pitch();
  lastPageCount_ = layout.pageCount();

  QPainter painter;
  bool drawn = painter.begin(&device);
  // Pages are numbered from 1; a failed begin or newPage stops the loop and makes the job return
  // false.
  for (int page = 1; drawn && page <= layout.pageCount(); ++page) {
    if (page > 1) drawn = device.newPage();
    if (drawn) paintPage(painter, layout.page(page), layout, input.logos);
  }
  if (painter.isActive()) painter.end();
  // Restored in every case, so a landscape bracket job leaves the printer or writer on the user's
  // orientation.
  device.setPageLayout(before);
  return drawn;
}

bool ReportPrinter::print(QWidget* parent, ReportText& text, const JobInput& input) {
  QPrinter& target = printer();
  // The check comes before the print dialog, so a refused job never shows it.
  if (refused(text, input, target)) return false;
  target.setDocName(input.documentTitle);
  QPrintDialog dialog(&target, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  return paint(text, input, target);
}

std::unique_ptr<QPrintPreviewDialog> ReportPrinter::previewDialog(QWidget* parent, ReportText text,
                                                                  JobInput input) {
  QPrinter& target = printer();
  if (refused(text, input, target)) return nullptr;
  target.setDocName(input.documentTitle);
  // The paintRequested slot keeps its own copies of text and input and calls paint on this
  // printer, so this ReportPrinter must outlive the returned dialog.
  auto dialog = std::make_unique<QPrintPreviewDialog>(&target, parent);
  dialog->setWindowTitle(uiText(ctx_, AppMsg::PrintPreviewTitle));
  // The preview draws its pages again whenever it asks, from its own copy.
  QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested,
                   [this, text = std::move(text), input = std::move(input)](
                       QPrinter* shown) mutable { paint(text, input, *shown); });
  // Sized to nine tenths of the parent's window; without a parent Qt's default size is used.
  if (parent) dialog->resize(parent->window()->size() * 0.9);
  return dialog;
}

bool ReportPrinter::preview(QWidget* parent, const ReportText& text, const JobInput& input) {
  std::unique_ptr<QPrintPreviewDialog> dialog = previewDialog(parent, text, input);
  if (!dialog) return false;
  dialog->exec();
  return true;
}

bool ReportPrinter::saveAsPdf(const QString& path, ReportText& text, const JobInput& input) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    ctx_.say(toCp1252(uiFormat(ctx_, AppMsg::PdfCannotWrite, toCp1252(path).c_str())), Buttons::Ok,
             Icon::Error);
    return false;
  }
  bool written = false;
  {
    QPdfWriter writer(&file);
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(printer().pageLayout());
    writer.setTitle(input.documentTitle);
    writer.setCreator("Velmora");
    // Returning here leaves the QSaveFile uncommitted, so nothing appears at path.
    if (refused(text, input, writer)) return false;
    written = paint(text, input, writer);
  }
  // The writer is destroyed at the end of the block above, which finishes the PDF before commit
  // moves it into place; a failed paint or commit reports the same message as a failed open.
  if (!written || !file.commit()) {
    ctx_.say(toCp1252(uiFormat(ctx_, AppMsg::PdfCannotWrite, toCp1252(path).c_str())), Buttons::Ok,
             Icon::Error);
    return false;
  }
  return true;
}

}  // namespace velmora
