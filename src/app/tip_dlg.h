#pragma once
// "Tip of the Day": one tip of the tips file at each start, continuing where
// the last one left off.

#include <QDialog>
#include <QString>

#include "app/app_settings.h"
#include "core/context.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace velmora {

class CTipDlg : public QDialog {
 public:
  // Reads the next tip of the file; the "Tip" settings are updated in
  // `settings` as the dialog goes and stored when it closes.
  CTipDlg(QWidget* parent, const ProgramContext& ctx, AppSettings& settings,
          const QString& tipsFile);

  QString tipText() const;
  void nextTip();

  void done(int result) override;

 private:
  const ProgramContext& ctx_;
  AppSettings& settings_;
  QByteArray bytes_;
  bool fileRead_ = false;
  QLabel* tip_;
  QCheckBox* showOnStartUp_;
  QPushButton* next_;
};

}  // namespace velmora
