#pragma once
// The three logo pictures of a print job: read from the files named in the
// settings, or the built-in pictures when a file is missing or unreadable.

#include <QImage>
#include <QString>

#include "reports/report_layout.h"

namespace velmora {

struct LogoFiles {
  QString left;
  QString right;
  QString bottom;
  bool canada = false;  // the nation setting chooses the built-in pictures
};

struct LogoImages {
  QImage left;
  QImage right;
  QImage bottom;

  const QImage& of(LogoSlot slot) const;
};

// A picture file on a white background (transparent parts become white),
// or a null image when the file cannot be read.
QImage readLogoFile(const QString& path);

LogoImages loadLogoImages(const LogoFiles& files);

// The sizes the page layout places.
LogoPictures logoPicturesFor(const LogoImages& images, bool enabled, int scaleLeft, int scaleRight);

}  // namespace velmora
