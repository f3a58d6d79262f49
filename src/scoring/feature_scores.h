#pragma once
// The marks of a multi-feature judge: up to five feature marks of 0..100,
// typed as "56/21/89" (100 may be typed "1H"), kept in one byte each.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

using FeatureMarks = std::array<std::uint8_t, kMaxFeatures>;

struct FeatureScores {
  FeatureMarks marks{};
  bool valid = true;  // false when a mark was outside 0..100 (it is kept as 0)
};

// Fields are separated by blanks, '/', ',' or line breaks; missing fields
// read as 0 and fields beyond the fifth are ignored.
FeatureScores ParseFeatureScores(std::string_view text);

// The judge's value: the sum of the marks.
int FeatureSum(const FeatureMarks& marks);

enum class FeatureStyle {
  Plain,    // 56/21/100
  Compact,  // 56/21/1H, each mark with two digits
};

// The marks joined by '/': `count` of them, or with a count of 0 up to the
// last mark that is not 0.
std::string FormatFeatureScores(const FeatureMarks& marks, int count, FeatureStyle style);

// What a feature field holds after the scorer leaves it.
struct FeatureField {
  FeatureScores scores;
  std::string shown;       // the marks as text; the typed text when the focus goes back
  bool focusBack = false;  // a mark was over 100 ("Feature exceeds 100")
};

FeatureField LeaveFeatureField(ProgramContext& ctx, std::string_view text, const Event& event);

}  // namespace velmora
