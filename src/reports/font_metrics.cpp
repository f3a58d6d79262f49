/*
 * Turns a report font role and a body pitch into a font, and measures a font through a FontMetrics
 * to get its average character width, cell height and line height.
 */
#include "reports/font_metrics.h"

#include <string>

namespace velmora {

FontSpec bodyFont(double pitch) { return {"Courier New", 600, pitch * 20, true}; }
// The title is 400 twips at pitch 11, about 345 at the default 9.5; the heading is 240 and about
// 207.
FontSpec titleFont(double pitch) { return {"Times New Roman", 700, pitch / 11 * 20 * 20, false}; }
FontSpec headingFont(double pitch) { return {"Times New Roman", 700, pitch / 11 * 12 * 20, false}; }

FontSpec fontFor(FontRole role, double pitch) {
  switch (role) {
    case FontRole::Body: return bodyFont(pitch);
    case FontRole::Title: return titleFont(pitch);
    case FontRole::Heading: return headingFont(pitch);
  }
  // Reached only for a role value outside the three enumerators.
  return bodyFont(pitch);
}

FontMeasure measureFont(const FontMetrics& metrics, const FontSpec& font) {
  static const std::string kRuler(100, '=');
  FontMeasure measure;
  measure.charWidth = metrics.textWidth(font, kRuler) / 100;
  measure.charHeight = metrics.characterHeight(font);
  measure.lineHeight = measure.charHeight + metrics.externalLeading(font);
  return measure;
}

}  // namespace velmora
