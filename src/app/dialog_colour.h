#pragma once
// The colours of the windows chosen in the settings.

#include <QColor>
#include <QWidget>

namespace velmora {

// Fills the widget's background with the colour.
void paintBackground(QWidget& widget, const QColor& colour);

}  // namespace velmora
