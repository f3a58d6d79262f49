/*
 * Shows a frameless, always-on-top picture, centred on the primary screen when there is one. It
 * blocks in a local event loop until the timer, a click or a key press closes it.
 */
#include "app/splash_wnd.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace velmora {

namespace {
constexpr int kSplashMs = 2000;
}

CSplashWnd::CSplashWnd(const QImage& picture)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(picture) {
  // Closing only hides the window, so the caller still owns it and the poll below can see that it
  // is no longer visible.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFixedSize(picture.size());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void CSplashWnd::showAndWait() {
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  connect(&timer, &QTimer::timeout, this, &QWidget::close);
  // A closed splash ends the wait whichever way it went.
  QTimer poll;
  connect(&poll, &QTimer::timeout, &loop, [&] {
    if (!isVisible()) loop.quit();
  });
  show();
  // Grabbed so that key presses reach the splash and close it; released once the loop returns.
  grabKeyboard();
  timer.start(kSplashMs);
  poll.start(50);
  loop.exec();
  releaseKeyboard();
}

void CSplashWnd::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

void CSplashWnd::mousePressEvent(QMouseEvent*) { close(); }
void CSplashWnd::keyPressEvent(QKeyEvent*) { close(); }

}  // namespace velmora
