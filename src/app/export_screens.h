#pragma once
// The screens the results archive asks for: "Select Events to Include" and
// the event's Date + ID page.

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "core/context.h"
#include "interchange/results_export.h"
#include "structure/event_date_id.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;

namespace velmora {

class CSelectEventsDlg : public QDialog {
 public:
  // One box per sex of every event (at most 15, in two columns), ticked as
  // `ticks` says.
  CSelectEventsDlg(QWidget* parent, const ProgramContext& ctx, const Meet& meet,
                   const EventTicks& ticks);
  void takeTicks(EventTicks& ticks) const;

 private:
  std::vector<std::array<QCheckBox*, 2>> boxes_;  // per event: women, men
};

class CEventDateIdDlg : public QDialog {
 public:
  CEventDateIdDlg(QWidget* parent, const ProgramContext& ctx, const Meet& meet, int e);
  EventDateIdValues values() const;

 private:
  QDateEdit* date_;
  std::array<QLineEdit*, 4> fields_{};  // identifiers F, M, codex F, M
};

class QtExportScreens : public ResultsExportScreens {
 public:
  // `changed` is told when the Date + ID page changed the meet.
  QtExportScreens(QWidget* parent, ProgramContext& ctx, std::function<void()> changed)
      : parent_(parent), ctx_(ctx), changed_(std::move(changed)) {}
  bool chooseEvents(const Meet& meet, EventTicks& ticks) override;
  bool editEventDates(Meet& meet, int e) override;

 private:
  QWidget* parent_;
  ProgramContext& ctx_;
  std::function<void()> changed_;
};

}  // namespace velmora
