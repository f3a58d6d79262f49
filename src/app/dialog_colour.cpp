/*
 * Colours the background of the program's own dialogs. The event filter paints a dialog window as
 * its Show event passes, and setColour repaints the visible top-level dialogs when the colour
 * changes. Both paths ask takesDialogColour, which admits QDialog subclasses other than the
 * standard file, colour, font, page-setup, print and print-preview dialogs. Painting itself goes
 * through paintBackground, which sets the palette's Window role.
 */
#include "app/dialog_colour.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QPageSetupDialog>
#include <QPalette>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

namespace velmora {

void paintBackground(QWidget& widget, const QColor& colour) {
  // An invalid colour leaves the widget's palette and fill as they were.
  if (!colour.isValid()) return;
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, colour);
  widget.setPalette(palette);
  // Without auto-fill the Window colour would not be drawn behind the widget, so the palette
  // change alone would not show.
  widget.setAutoFillBackground(true);
}

bool takesDialogColour(const QWidget& widget) {
  const QWidget* w = &widget;
  if (!qobject_cast<const QDialog*>(w)) return false;
  return !qobject_cast<const QFileDialog*>(w) && !qobject_cast<const QColorDialog*>(w) &&
         !qobject_cast<const QFontDialog*>(w) && !qobject_cast<const QPageSetupDialog*>(w) &&
         !qobject_cast<const QPrintDialog*>(w) && !qobject_cast<const QPrintPreviewDialog*>(w);
}

DialogColourFilter::DialogColourFilter(QColor colour, QObject* parent)
    : QObject(parent), colour_(std::move(colour)) {}

void DialogColourFilter::setColour(const QColor& colour) {
  colour_ = colour;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && takesDialogColour(*widget)) paintBackground(*widget, colour_);
  }
}

bool DialogColourFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    QWidget& widget = static_cast<QWidget&>(*watched);
    if (widget.isWindow() && takesDialogColour(widget)) paintBackground(widget, colour_);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace velmora
