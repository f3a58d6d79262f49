#include "app/dialog_colour.h"

#include <QPalette>

namespace velmora {

void paintBackground(QWidget& widget, const QColor& colour) {
  if (!colour.isValid()) return;
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, colour);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

}  // namespace velmora
