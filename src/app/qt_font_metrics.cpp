/*
 * Maps report fonts to Qt fonts and measures them in twips on the given device. Every measurement
 * builds fresh font metrics on that device from the same qtFont used for drawing, so measured
 * widths and heights match what gets drawn there.
 */
#include "app/qt_font_metrics.h"

#include <QFontMetricsF>
#include <algorithm>

#include "app/qt_text.h"
#include "reports/page_metrics.h"

namespace velmora {

QFont qtFont(const FontSpec& wanted) {
  QFont font(QString::fromLatin1(wanted.face.data(), static_cast<qsizetype>(wanted.face.size())));
  font.setStyleHint(wanted.fixedPitch ? QFont::TypeWriter : QFont::Serif);
  font.setFixedPitch(wanted.fixedPitch);
  // Weights of 700 and above are bold, 600 to 699 demi-bold, and anything lower normal; 400 gives
  // normal.
  font.setWeight(wanted.weight >= 700   ? QFont::Bold
                 : wanted.weight >= 600 ? QFont::DemiBold
                                        : QFont::Normal);
  // The height is in twips, 20 to a point, so 240 gives a 12-point font.
  font.setPointSizeF(wanted.height / 20.0);
  // Kerning is off for measuring and drawing alike, since both go through this function.
  font.setKerning(false);
  return font;
}

double QtFontMetrics::toTwips(double pixels) const {
  return pixels * kTwipsPerInch / device_.logicalDpiY();
}

double QtFontMetrics::textWidth(const FontSpec& font, std::string_view text) const {
  const QFontMetricsF metrics(qtFont(font), &device_);
  // Widths convert with the horizontal DPI; heights go through toTwips with the vertical DPI.
  return metrics.horizontalAdvance(fromCp1252(text)) * kTwipsPerInch / device_.logicalDpiX();
}

double QtFontMetrics::characterHeight(const FontSpec& font) const {
  const QFontMetricsF metrics(qtFont(font), &device_);
  return toTwips(metrics.ascent() + metrics.descent());
}

double QtFontMetrics::externalLeading(const FontSpec& font) const {
  const QFontMetricsF metrics(qtFont(font), &device_);
  // A negative leading counts as zero.
  return toTwips(std::max(0.0, metrics.leading()));
}

}  // namespace velmora
