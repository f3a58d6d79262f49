#pragma once
// The splash picture: a borderless window centred on the screen, gone after
// 2000 ms or at the first key press or mouse click.

#include <QWidget>

namespace velmora {

class CSplashWnd : public QWidget {
 public:
  CSplashWnd(const QImage& picture);
  // Shows the picture and returns once it is gone.
  void showAndWait();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace velmora
