#pragma once
// The "Autosave" screen: save now or not, and how the automatic save goes on.

#include <QDialog>

#include "core/context.h"
#include "document/autosave.h"

class QCheckBox;
class QSpinBox;

namespace velmora {

class CAutosaveDlg : public QDialog {
 public:
  CAutosaveDlg(QWidget* parent, const ProgramContext& ctx, const AutosaveSettings& values);
  // What the screen shows now, whichever button closes it.
  AutosaveSettings values() const;

 private:
  QSpinBox* changes_;
  QCheckBox* withoutAsking_;
  QCheckBox* archive_;
};

}  // namespace velmora
