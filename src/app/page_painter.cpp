/*
 * Paints a page plan onto whatever device the painter targets, turning every twip position into
 * device pixels with that device's logical DPI. Pictures go down first, then texts, lines and
 * boxes, so later kinds draw over earlier ones. The painter's state is saved before and restored
 * after, so callers keep their own pen, brush and font.
 */
#include "app/page_painter.h"

#include <QFontMetricsF>

#include "app/qt_font_metrics.h"
#include "app/qt_text.h"
#include "reports/page_metrics.h"

namespace velmora {
namespace {

Qt::PenStyle penStyleOf(LineStyle style) {
  switch (style) {
    case LineStyle::Solid: return Qt::SolidLine;
    case LineStyle::Dashed: return Qt::DashLine;
    case LineStyle::Dotted: return Qt::DotLine;
  }
  return Qt::SolidLine;
}

}  // namespace

void paintPage(QPainter& painter, const PagePlan& plan, const ReportLayout& layout,
               const LogoImages& logos) {
  const QPaintDevice& device = *painter.device();
  // Twips per pixel differ by axis when the device's DPI does; at 96 dpi with 1440 twips per inch,
  // kx is 0.0667 and a position of 720 twips lands at 48 pixels.
  const double kx = device.logicalDpiX() / kTwipsPerInch;
  const double ky = device.logicalDpiY() / kTwipsPerInch;
  const auto at = [&](double x, double y) { return QPointF(x * kx, y * ky); };

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const PictureItem& picture : plan.pictures) {
    const QImage& image = logos.of(picture.logo);
    // A logo with no loaded image is skipped without leaving a gap marker.
    if (image.isNull()) continue;
    painter.drawImage(QRectF(at(picture.left, picture.top),
                             at(picture.left + picture.width, picture.top + picture.height)),
                      image);
  }

  painter.setPen(Qt::black);
  for (const TextItem& item : plan.texts) {
    const QFont font = qtFont(layout.font(item.font));
    painter.setFont(font);
    const QFontMetricsF metrics(font, &device);
    const QString text = fromCp1252(item.text);
    double x = item.x * kx;
    // The item's x is an anchor: right alignment subtracts the whole width and centring half of
    // it, so a 200-pixel text centred at 500 starts at 400.
    if (item.align != TextAlign::Left) {
      const double width = metrics.horizontalAdvance(text);
      x -= item.align == TextAlign::Right ? width : width / 2;
    }
    // The plan's y is the top of the text, while drawText takes the baseline, hence the added
    // ascent.
    painter.drawText(QPointF(x, item.y * ky + metrics.ascent()), text);
  }

  for (const LineItem& line : plan.lines) {
    // Pen widths scale with the horizontal factor; flat caps keep lines from running past their
    // end points.
    QPen pen(Qt::black, line.pen * kx, penStyleOf(line.style), Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(at(line.x1, line.y1), at(line.x2, line.y2));
  }
  // No brush, so boxes are outlines only.
  painter.setBrush(Qt::NoBrush);
  for (const BoxItem& box : plan.boxes) {
    painter.setPen(QPen(Qt::black, box.pen * kx));
    painter.drawRect(QRectF(at(box.left, box.top), at(box.right, box.bottom)));
  }
  painter.restore();
}

}  // namespace velmora
