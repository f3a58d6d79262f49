#pragma once
// The pictures the program draws itself: the logos printed when no logo file
// is found (one for Canada, one for elsewhere), the splash picture and the
// banner of the main view.

#include <QImage>
#include <QSize>
#include <QString>

#include "reports/page_plan.h"

namespace velmora {

QImage builtinLogo(LogoSlot slot, bool canada);
QImage splashPicture(const QString& version, const QString& purpose);
QImage bannerPicture(QSize size, const QColor& sky);

}  // namespace velmora
