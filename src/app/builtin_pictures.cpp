/*
 * Paints every built-in picture with QPainter from three shared helpers: a mountain range, a skier
 * and a maple leaf, each placed and scaled by the rectangle, point or size it is given.
 * builtinLogo makes a wide strip for the bottom slot and a round badge for any other slot. The
 * badge is red with a leaf for Canada and blue with mountains and a skier otherwise. The splash
 * and banner pictures reuse the range and the skier over a vertical gradient and print a fixed
 * title beside them.
 */
#include "app/builtin_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace velmora {
namespace {

const QColor kCanadaRed(0xD5, 0x2B, 0x1E);
const QColor kMountainBlue(0x1F, 0x4E, 0x8C);
const QColor kSnow(0xF4, 0xF8, 0xFC);

// Three snowy peaks across the rectangle.
void drawMountains(QPainter& p, const QRectF& r, const QColor& rock) {
  const double w = r.width();
  const double h = r.height();
  const double base = r.bottom();
  QPolygonF range;
  range << QPointF(r.left(), base) << QPointF(r.left() + w * 0.22, r.top() + h * 0.35)
        << QPointF(r.left() + w * 0.38, r.top() + h * 0.55) << QPointF(r.left() + w * 0.58, r.top())
        << QPointF(r.left() + w * 0.78, r.top() + h * 0.45)
        << QPointF(r.left() + w * 0.88, r.top() + h * 0.3) << QPointF(r.right(), base);
  p.setPen(Qt::NoPen);
  p.setBrush(rock);
  p.drawPolygon(range);
  // Snow caps on the two tallest peaks.
  p.setBrush(kSnow);
  QPolygonF cap;
  // Each cap starts on its peak's own vertex, so it sits exactly on that summit, and the points
  // below it give a jagged snow line.
  cap << QPointF(r.left() + w * 0.58, r.top()) << QPointF(r.left() + w * 0.66, r.top() + h * 0.2)
      << QPointF(r.left() + w * 0.6, r.top() + h * 0.16)
      << QPointF(r.left() + w * 0.55, r.top() + h * 0.23)
      << QPointF(r.left() + w * 0.5, r.top() + h * 0.16);
  p.drawPolygon(cap);
  QPolygonF cap2;
  cap2 << QPointF(r.left() + w * 0.22, r.top() + h * 0.35)
       << QPointF(r.left() + w * 0.28, r.top() + h * 0.49)
       << QPointF(r.left() + w * 0.23, r.top() + h * 0.45)
       << QPointF(r.left() + w * 0.17, r.top() + h * 0.47);
  p.drawPolygon(cap2);
}

// A skier in the air, arms out, skis crossed: a small figure of strokes.
void drawSkier(QPainter& p, QPointF at, double size, const QColor& colour) {
  // Every offset and width is a multiple of size; with size 130 the pen is 11.7 pixels wide and
  // the head, radius 11.7, is centred 54.6 above the anchor.
  QPen pen(colour, size * 0.09, Qt::SolidLine, Qt::RoundCap);
  p.setPen(pen);
  p.setBrush(colour);
  p.drawEllipse(at + QPointF(0, -size * 0.42), size * 0.09, size * 0.09);
  p.drawLine(at + QPointF(0, -size * 0.3), at + QPointF(size * 0.05, size * 0.05));
  p.drawLine(at + QPointF(-size * 0.32, -size * 0.32), at + QPointF(size * 0.3, -size * 0.2));
  p.drawLine(at + QPointF(size * 0.05, size * 0.05), at + QPointF(-size * 0.12, size * 0.3));
  p.drawLine(at + QPointF(size * 0.05, size * 0.05), at + QPointF(size * 0.2, size * 0.28));
  pen.setWidthF(size * 0.06);
  p.setPen(pen);
  p.drawLine(at + QPointF(-size * 0.4, size * 0.22), at + QPointF(size * 0.15, size * 0.42));
  p.drawLine(at + QPointF(-size * 0.05, size * 0.45), at + QPointF(size * 0.45, size * 0.16));
}

// A stylised maple leaf, symmetric about a vertical axis.
void drawLeaf(QPainter& p, QPointF centre, double size) {
  const double s = size / 2;
  // The right half of the outline in unit coordinates, from the top tip (0, -1) down to the stem's
  // foot, scaled by half the size; size 250 reaches 125 pixels from the centre.
  const QPointF half[] = {{0, -1.0},    {0.12, -0.75}, {0.3, -0.82}, {0.24, -0.35}, {0.5, -0.55},
                          {0.55, -0.4}, {0.8, -0.45},  {0.7, -0.2},  {0.85, -0.12}, {0.45, 0.2},
                          {0.5, 0.35},  {0.05, 0.28},  {0.05, 0.7}};
  QPolygonF leaf;
  for (const QPointF& point : half) leaf << centre + QPointF(point.x() * s, point.y() * s);
  // The left half is the mirror taken in reverse order, so the polygon walks down the right edge
  // and back up the left one without crossing itself.
  for (int i = static_cast<int>(std::size(half)) - 1; i >= 0; --i) {
    leaf << centre + QPointF(-half[i].x() * s, half[i].y() * s);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kCanadaRed);
  p.drawPolygon(leaf);
}

QImage blank(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // A new QImage's pixels are not initialised, hence the white fill.
  image.fill(Qt::white);
  return image;
}

}  // namespace

QImage builtinLogo(LogoSlot slot, bool canada) {
  if (slot == LogoSlot::Bottom) {
    // A wide strip: the mountain line with a thin rule above it.
    QImage image = blank(1020, 100);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tone = canada ? kCanadaRed : kMountainBlue;
    p.setPen(QPen(tone, 4));
    p.drawLine(QPointF(10, 12), QPointF(1010, 12));
    // Five 200-wide ranges fill x 10..1010 under the rule, with every second one lighter.
    for (int i = 0; i < 5; ++i) {
      drawMountains(p, QRectF(10 + i * 200, 30, 200, 66), i % 2 ? tone.lighter(140) : tone);
    }
    return image;
  }
  QImage image = blank(400, 400);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF disc(20, 20, 360, 360);
  if (canada) {
    p.setPen(QPen(kCanadaRed, 14));
    p.setBrush(Qt::white);
    p.drawEllipse(disc);
    drawLeaf(p, QPointF(200, 200), 250);
  } else {
    p.setPen(QPen(kMountainBlue, 14));
    p.setBrush(QColor(0xE6, 0xF0, 0xFA));
    p.drawEllipse(disc);
    p.save();
    QPainterPath clip;
    // The clip is the disc shrunk by 7, half of the 14-pixel outline pen, so the mountains stop at
    // the ring's inner edge; restore() lifts the clip before the skier is drawn, so the skier may
    // cross the ring.
    clip.addEllipse(disc.adjusted(7, 7, -7, -7));
    p.setClipPath(clip);
    drawMountains(p, QRectF(20, 190, 360, 190), kMountainBlue);
    p.restore();
    drawSkier(p, QPointF(150, 130), 130, QColor(0xC0, 0x39, 0x2B));
  }
  return image;
}

QImage splashPicture(const QString& version, const QString& purpose) {
  QImage image(560, 320, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 320);
  sky.setColorAt(0, QColor(0x9C, 0xC8, 0xF0));
  sky.setColorAt(1, QColor(0xF2, 0xF7, 0xFD));
  // The gradient covers the whole image, so no white fill is needed first.
  p.fillRect(image.rect(), sky);
  drawMountains(p, QRectF(0, 150, 560, 170), kMountainBlue);
  drawSkier(p, QPointF(430, 95), 120, QColor(0xC0, 0x39, 0x2B));
  p.setPen(QColor(0x10, 0x2A, 0x4C));
  QFont title("Liberation Serif");
  title.setPixelSize(54);
  title.setBold(true);
  p.setFont(title);
  p.drawText(QRectF(30, 30, 380, 70), Qt::AlignLeft | Qt::AlignVCenter, "Velmora");
  QFont small("Liberation Sans");
  small.setPixelSize(16);
  p.setFont(small);
  p.drawText(QRectF(32, 100, 360, 24), Qt::AlignLeft | Qt::AlignVCenter, version);
  p.setPen(Qt::white);
  p.drawText(QRectF(20, 280, 520, 30), Qt::AlignCenter, purpose);
  return image;
}

QImage bannerPicture(QSize size, const QColor& sky) {
  QImage image(size, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(0, 0, 0, size.height());
  gradient.setColorAt(0, sky.darker(115));
  gradient.setColorAt(1, sky.lighter(110));
  p.fillRect(image.rect(), gradient);
  // Every banner position is a fraction of the size, so the picture keeps its layout at any size.
  const double h = size.height();
  drawMountains(p, QRectF(size.width() * 0.45, h * 0.25, size.width() * 0.55, h * 0.75),
                kMountainBlue);
  drawSkier(p, QPointF(size.width() * 0.38, h * 0.45), h * 0.6, QColor(0xC0, 0x39, 0x2B));
  p.setPen(QColor(0x10, 0x2A, 0x4C));
  QFont title("Liberation Serif");
  title.setPixelSize(static_cast<int>(h * 0.45));
  title.setBold(true);
  p.setFont(title);
  p.drawText(QRectF(h * 0.3, 0, size.width() * 0.4, h), Qt::AlignLeft | Qt::AlignVCenter,
             "Velmora");
  return image;
}

}  // namespace velmora
