#pragma once
// What one printed page shows, as data: texts at twip positions in one of the
// report's fonts, lines, boxes and logo pictures. The desktop program draws
// it as it stands; nothing here needs a printer.

#include <string>
#include <vector>

#include "reports/font_metrics.h"

namespace velmora {

enum class TextAlign { Left, Centre, Right };  // about x
enum class LineStyle { Solid, Dashed, Dotted };
enum class LogoSlot { Left, Right, Bottom };
enum class Orientation { Portrait, Landscape };

inline constexpr double kThinPen = 6;    // grid columns, strike-through, dots, boxes
inline constexpr double kFramePen = 30;  // the frame of a grid

// y is the top of the text's line cell.
struct TextItem {
  FontRole font = FontRole::Body;
  TextAlign align = TextAlign::Left;
  double x = 0;
  double y = 0;
  std::string text;  // Windows-1252
};

struct LineItem {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double pen = kThinPen;
  LineStyle style = LineStyle::Solid;
};

struct BoxItem {
  double left = 0, top = 0, right = 0, bottom = 0;
  double pen = kThinPen;
};

struct PictureItem {
  LogoSlot logo = LogoSlot::Left;
  double left = 0, top = 0, width = 0, height = 0;
};

struct PagePlan {
  int number = 1;
  std::vector<TextItem> texts;
  std::vector<LineItem> lines;
  std::vector<BoxItem> boxes;
  std::vector<PictureItem> pictures;
};

}  // namespace velmora
