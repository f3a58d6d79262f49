#pragma once
// What the report tests share: font metrics with round numbers, and reports
// read from tests/reports/data.

#include <filesystem>
#include <string>
#include <string_view>

#include "reports/font_metrics.h"
#include "reports/font_wizard.h"
#include "reports/report_text.h"
#include "support/temp_folder.h"

namespace velmora::testing {

// A fixed-pitch character is 0.6 of the font height wide, a proportional one
// 0.5; the character height is the font height and the leading a fifth of
// it. At pitch 9.5 the body is 114 twips wide and 228 high (190 + 38).
class FixedMetrics : public FontMetrics {
 public:
  double textWidth(const FontSpec& font, std::string_view text) const override {
    return static_cast<double>(text.size()) * font.height * (font.fixedPitch ? 3 : 2.5) / 5;
  }
  double characterHeight(const FontSpec& font) const override { return font.height; }
  double externalLeading(const FontSpec& font) const override { return font.height / 5; }
};

// The pages of a letter page (usable bottom 15120) whose first page gives
// the same number of lines to its heading block at every pitch.
PageBreaksAt letterPages(const FontMetrics& metrics, int headingLines = 0);

std::string reportDataPath(const std::string& name);

// The lines of a data file (Windows-1252, LF) as a report text.
ReportText loadReport(const std::string& name);

// A report of `count` lines, each `width` characters of 'x'.
ReportText filledReport(int count, int width = 60);

}  // namespace velmora::testing
