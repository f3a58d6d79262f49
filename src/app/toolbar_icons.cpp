/*
 * Draws the toolbar icons in code. Each supported command gets a 32 × 32 transparent pixmap,
 * painted with antialiasing from simple paths, shapes and one text glyph. commandIcon filters the
 * commands, sets up the painter and hands it to draw. draw sets the default pen and paints the
 * command's picture. page is the shared folded-sheet shape used by several icons.
 */
#include "app/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace velmora {
namespace {

// Side of every icon pixmap in pixels; all drawing coordinates below assume this 32 × 32 grid.
constexpr int kSize = 32;
const QColor kInk(0x26, 0x3B, 0x57);
const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kAccent(0x2E, 0x7D, 0xC9);
const QColor kWarm(0xE0, 0x8E, 0x1B);

// A sheet with its top-right corner cut off by 7 px, filled with kPaper and outlined with the
// current pen, with the fold drawn as two lines. For QRectF(7, 3, 18, 26), the cut runs from (18,
// 3) to (25, 10).
void page(QPainter& p, QRectF r) {
  QPainterPath path;
  path.moveTo(r.topLeft());
  path.lineTo(r.right() - 7, r.top());
  path.lineTo(r.right(), r.top() + 7);
  path.lineTo(r.bottomRight());
  path.lineTo(r.bottomLeft());
  path.closeSubpath();
  p.setBrush(kPaper);
  p.drawPath(path);
  p.drawLine(QPointF(r.right() - 7, r.top()), QPointF(r.right() - 7, r.top() + 7));
  p.drawLine(QPointF(r.right() - 7, r.top() + 7), QPointF(r.right(), r.top() + 7));
}

void draw(QPainter& p, AppCommand command) {
  // Each case starts from this pen; a case that changes the pen or brush affects only its own
  // icon, since each icon has its own painter.
  p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  switch (command) {
    case AppCommand::New:
      // The sheet, then a plus sign centred at (24, 25) in kWarm.
      page(p, QRectF(7, 3, 18, 26));
      p.setPen(QPen(kWarm, 2.5));
      p.drawLine(QPointF(24, 20), QPointF(24, 30));
      p.drawLine(QPointF(19, 25), QPointF(29, 25));
      break;
    case AppCommand::Open: {
      p.setBrush(QColor(0xF4, 0xC4, 0x5A));
      QPolygonF folder;
      folder << QPointF(3, 9) << QPointF(12, 9) << QPointF(15, 12) << QPointF(27, 12)
             << QPointF(27, 27) << QPointF(3, 27);
      p.drawPolygon(folder);
      p.setBrush(QColor(0xFB, 0xDB, 0x8A));
      QPolygonF flap;
      flap << QPointF(3, 27) << QPointF(8, 16) << QPointF(30, 16) << QPointF(27, 27);
      p.drawPolygon(flap);
      break;
    }
    case AppCommand::Save:
      p.setBrush(kAccent);
      p.drawRoundedRect(QRectF(5, 5, 22, 22), 2, 2);
      p.setBrush(kPaper);
      p.drawRect(QRectF(10, 5, 12, 8));
      p.drawRect(QRectF(9, 17, 14, 10));
      break;
    case AppCommand::Cut:
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(10, 24), 4, 4);
      p.drawEllipse(QPointF(22, 24), 4, 4);
      // Each line leaves the rim of one ring and ends above the other, so the blades cross.
      p.drawLine(QPointF(12.5, 21), QPointF(22, 4));
      p.drawLine(QPointF(19.5, 21), QPointF(10, 4));
      break;
    case AppCommand::Copy:
      page(p, QRectF(4, 3, 16, 20));
      // The second sheet is drawn after the first, offset by (8, 7), so it covers part of it.
      page(p, QRectF(12, 10, 16, 20));
      break;
    case AppCommand::Paste:
      p.setBrush(QColor(0xC8, 0x9B, 0x62));
      p.drawRoundedRect(QRectF(5, 5, 20, 24), 2, 2);
      p.setBrush(QColor(0xA0, 0xA8, 0xB0));
      p.drawRect(QRectF(11, 3, 8, 5));
      page(p, QRectF(14, 13, 14, 17));
      break;
    case AppCommand::Print:
      p.setBrush(kPaper);
      p.drawRect(QRectF(9, 3, 14, 10));
      p.setBrush(QColor(0xB8, 0xC2, 0xCC));
      p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
      p.setBrush(kPaper);
      p.drawRect(QRectF(9, 20, 14, 9));
      break;
    case AppCommand::PrintPreview:
      page(p, QRectF(4, 3, 18, 24));
      p.setBrush(QColor(0xDD, 0xEE, 0xFF));
      p.drawEllipse(QPointF(19, 18), 6, 6);
      p.setPen(QPen(kInk, 3.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(23.5, 22.5), QPointF(29, 28));
      break;
    case AppCommand::Register:
      p.setBrush(kAccent);
      p.drawEllipse(QPointF(16, 10), 6, 6);
      // Angles are in sixteenths of a degree: 0 to 180 * 16 is the upper half of the circle in
      // QRectF(5, 18, 22, 22), a half disc with its flat side at y = 29.
      p.drawChord(QRectF(5, 18, 22, 22), 0, 180 * 16);
      break;
    case AppCommand::RunOrder:
      for (int i = 0; i < 3; ++i) {
        // Rows at y = 7, 16 and 25; only the first dot is kWarm.
        const double y = 7 + i * 9;
        p.setBrush(i == 0 ? kWarm : kAccent);
        p.drawEllipse(QPointF(7, y), 3, 3);
        p.drawLine(QPointF(13, y), QPointF(28, y));
      }
      break;
    case AppCommand::Scores: {
      p.setBrush(kPaper);
      p.drawEllipse(QPointF(16, 18), 11, 11);
      p.drawLine(QPointF(16, 18), QPointF(16, 10));
      p.drawLine(QPointF(16, 18), QPointF(21, 21));
      p.drawLine(QPointF(13, 4), QPointF(19, 4));
      p.drawLine(QPointF(16, 4), QPointF(16, 7));
      break;
    }
    case AppCommand::Options: {
      p.setBrush(QColor(0xA0, 0xA8, 0xB0));
      QPolygonF gear;
      // Sixteen points at 22.5° steps, alternating between radius 13 and 9.5, give eight teeth: i
      // = 0 is (29, 16) and i = 1 is about (24.8, 19.6).
      for (int i = 0; i < 16; ++i) {
        const double angle = i * 3.14159265 / 8;
        const double radius = (i % 2 == 0) ? 13 : 9.5;
        gear << QPointF(16 + radius * std::cos(angle), 16 + radius * std::sin(angle));
      }
      p.drawPolygon(gear);
      p.setBrush(kPaper);
      p.drawEllipse(QPointF(16, 16), 4, 4);
      break;
    }
    case AppCommand::About: {
      p.setBrush(kAccent);
      p.drawEllipse(QPointF(16, 16), 13, 13);
      p.setPen(QPen(kPaper, 3.5, Qt::SolidLine, Qt::RoundCap));
      p.drawPoint(QPointF(16, 9));
      p.drawLine(QPointF(16, 14), QPointF(16, 23));
      break;
    }
    case AppCommand::ContextHelp: {
      QPolygonF arrow;
      arrow << QPointF(4, 3) << QPointF(4, 22) << QPointF(9, 17) << QPointF(12, 25)
            << QPointF(15, 24) << QPointF(12, 16) << QPointF(18, 16);
      p.setBrush(kPaper);
      p.drawPolygon(arrow);
      // The family is asked for by name, and Qt substitutes another font if it is missing; the
      // question mark is drawn in the right half, beside the arrow.
      QFont font("Liberation Sans");
      font.setPixelSize(18);
      font.setBold(true);
      p.setFont(font);
      p.setPen(kAccent);
      p.drawText(QRectF(16, 8, 16, 24), Qt::AlignCenter, "?");
      break;
    }
    default: break;
  }
}

}  // namespace

QIcon commandIcon(AppCommand command) {
  // This list must name the same commands as the cases in draw: a listed command without a case
  // gives a blank transparent icon, and any other command gets a null QIcon.
  switch (command) {
    case AppCommand::New:
    case AppCommand::Open:
    case AppCommand::Save:
    case AppCommand::Cut:
    case AppCommand::Copy:
    case AppCommand::Paste:
    case AppCommand::Print:
    case AppCommand::PrintPreview:
    case AppCommand::Register:
    case AppCommand::RunOrder:
    case AppCommand::Scores:
    case AppCommand::Options:
    case AppCommand::About:
    case AppCommand::ContextHelp: break;
    default: return {};
  }
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter, command);
  painter.end();
  return QIcon(pixmap);
}

}  // namespace velmora
