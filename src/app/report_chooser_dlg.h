#pragma once
// The choice of what to print - event, format and order - made before a
// print, a preview or a PDF; the other print choices keep their remembered
// values. For the score screen's quick view the orders are those of its
// unofficial run results.

#include <QDialog>

#include "core/context.h"
#include "model/meet_records.h"
#include "reports/print_settings.h"

class QComboBox;

namespace velmora {

class CReportChooser : public QDialog {
 public:
  CReportChooser(QWidget* parent, const ProgramContext& ctx, const Meet& meet,
                 const PrintSettings& settings, bool quickView = false);
  // Puts the choices shown into the settings.
  void takeChoices(PrintSettings& settings) const;

 private:
  QComboBox* event_;
  QComboBox* format_;
  QComboBox* order_;
  bool quickView_;
};

// Shows the chooser; false when it was cancelled.
bool chooseReport(QWidget* parent, const ProgramContext& ctx, const Meet& meet,
                  PrintSettings& settings, bool quickView = false);

}  // namespace velmora
