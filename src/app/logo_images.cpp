/*
 * Turns the three logo file names of the settings into images, and images into the sizes the page
 * layout needs. Each file is read by readLogoFile. A slot whose path is empty or unreadable falls
 * back to the built-in picture chosen by the canada flag.
 */
#include "app/logo_images.h"

#include <QImageReader>
#include <QPainter>

#include "app/builtin_pictures.h"

namespace velmora {

const QImage& LogoImages::of(LogoSlot slot) const {
  switch (slot) {
    case LogoSlot::Left: return left;
    case LogoSlot::Right: return right;
    case LogoSlot::Bottom: return bottom;
  }
  // Reached only for a value outside the three enumerators; the left image is returned then.
  return left;
}

QImage readLogoFile(const QString& path) {
  if (path.isEmpty()) return {};
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QImage read = reader.read();
  if (read.isNull()) return {};
  // Drawing onto an opaque white RGB32 image turns transparent parts white and gives every logo
  // the same pixel format.
  QImage image(read.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.drawImage(0, 0, read);
  return image;
}

LogoImages loadLogoImages(const LogoFiles& files) {
  const auto load = [&](const QString& path, LogoSlot slot) {
    QImage image = readLogoFile(path);
    return image.isNull() ? builtinLogo(slot, files.canada) : image;
  };
  return {load(files.left, LogoSlot::Left), load(files.right, LogoSlot::Right),
          load(files.bottom, LogoSlot::Bottom)};
}

LogoPictures logoPicturesFor(const LogoImages& images, bool enabled, int scaleLeft,
                             int scaleRight) {
  LogoPictures pictures;
  pictures.enabled = enabled;
  const auto size = [](const QImage& image) -> std::optional<PictureSize> {
    if (image.isNull()) return std::nullopt;
    // Pixel width and height as doubles: a 300 x 120 image gives {300.0, 120.0}.
    return PictureSize{static_cast<double>(image.width()), static_cast<double>(image.height())};
  };
  pictures.left = size(images.left);
  pictures.right = size(images.right);
  pictures.bottom = size(images.bottom);
  pictures.scaleLeft = scaleLeft;
  pictures.scaleRight = scaleRight;
  return pictures;
}

}  // namespace velmora
