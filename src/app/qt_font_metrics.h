#pragma once
// The report fonts as Qt fonts, measured on the device that will draw them.

#include <QFont>
#include <QPaintDevice>

#include "reports/font_metrics.h"

namespace velmora {

// The Qt font of a report font; its size in points follows the height.
QFont qtFont(const FontSpec& font);

class QtFontMetrics : public FontMetrics {
 public:
  explicit QtFontMetrics(const QPaintDevice& device) : device_(device) {}

  double textWidth(const FontSpec& font, std::string_view text) const override;
  double characterHeight(const FontSpec& font) const override;
  double externalLeading(const FontSpec& font) const override;

 private:
  double toTwips(double pixels) const;
  const QPaintDevice& device_;
};

}  // namespace velmora
