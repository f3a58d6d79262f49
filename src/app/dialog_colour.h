#pragma once
// The colours of the windows chosen in the settings.

#include <QColor>
#include <QObject>
#include <QWidget>

namespace velmora {

// Fills the widget's background with the colour.
void paintBackground(QWidget& widget, const QColor& colour);

// Paints the background of every dialog of the program, message boxes
// included, in the dialog colour as it is shown. The platform's standard
// dialogs (files, colours, fonts, printing) keep their own look.
class DialogColourFilter : public QObject {
 public:
  explicit DialogColourFilter(QColor colour, QObject* parent = nullptr);

  const QColor& colour() const { return colour_; }
  // A new colour, applied at once to the dialogs that are open.
  void setColour(const QColor& colour);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QColor colour_;
};

// Whether the dialog colour applies to the widget.
bool takesDialogColour(const QWidget& widget);

}  // namespace velmora
