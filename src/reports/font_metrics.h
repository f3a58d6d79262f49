#pragma once
// The one thing the page layout needs from a printer or a screen: how big a
// font's text is. The desktop program answers from the device; tests answer
// with fixed numbers. Every length is in twips (1/1440 inch).

#include <string_view>

namespace velmora {

// The fonts of a printed report. The body is fixed pitch; "pitch" is its
// height in points.
enum class FontRole { Body, Title, Heading };

struct FontSpec {
  std::string_view face;
  int weight = 400;     // 400 normal, 600 semibold, 700 bold
  double height = 190;  // twips
  bool fixedPitch = false;

  bool operator==(const FontSpec&) const = default;
};

// "Courier New" semibold, pitch points high.
FontSpec bodyFont(double pitch);
// "Times New Roman" bold: the meet title on the first page, (pitch / 11) x 20
// points, and the heading lines below it, (pitch / 11) x 12 points.
FontSpec titleFont(double pitch);
FontSpec headingFont(double pitch);
FontSpec fontFor(FontRole role, double pitch);

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Width of the Windows-1252 text drawn in the font.
  virtual double textWidth(const FontSpec& font, std::string_view text) const = 0;
  // Height of a character cell (ascent plus descent).
  virtual double characterHeight(const FontSpec& font) const = 0;
  // Space the font wants between lines on top of the character height.
  virtual double externalLeading(const FontSpec& font) const = 0;
};

// The measures of a font that the layout uses.
struct FontMeasure {
  double charWidth = 0;   // average: the width of 100 '=' / 100
  double charHeight = 0;  // character height
  double lineHeight = 0;  // character height plus external leading
};

FontMeasure measureFont(const FontMetrics& metrics, const FontSpec& font);
inline FontMeasure measureBody(const FontMetrics& metrics, double pitch) {
  return measureFont(metrics, bodyFont(pitch));
}

}  // namespace velmora
