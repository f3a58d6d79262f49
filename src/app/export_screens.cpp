/*
 * Builds the two dialogs the results export asks for and runs them modally through
 * QtExportScreens. CSelectEventsDlg shows a women/men pair of check boxes per event, seeded from
 * EventTicks and written back by takeTicks only after OK. CEventDateIdDlg loads an event's date,
 * identifiers and codex codes through OpenEventDateId and returns the edited values.
 * editEventDates stores those values with ApplyEventDateId before calling the changed callback.
 * Texts are converted between CP1252 strings and QString in both directions.
 */
#include "app/export_screens.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/app_messages.h"
#include "app/qt_text.h"
#include "interchange/interchange_messages.h"
#include "interchange/results_document.h"

namespace velmora {
namespace {

// Events fill a column of eight rows before starting the next: index 8 goes to row 0, column 1,
// and index 13 to row 5, column 1.
constexpr int kRowsPerColumn = 8;
// Index 0 of each pair is women and 1 is men; the labels, boxes_ and takeTicks all use this order.
constexpr std::array<char, 2> kSexes = {kFemale, kMale};

// The box is parented to the dialog; OK and Cancel end exec() with Accepted or Rejected.
QDialogButtonBox* okCancel(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

CSelectEventsDlg::CSelectEventsDlg(QWidget* parent, const ProgramContext& ctx, const Meet& meet,
                                   const EventTicks& ticks)
    : QDialog(parent) {
  setObjectName("selectEvents");
  setWindowTitle(fromCp1252(ctx.text(InterchangeMsg::SelectEventsTitle)));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  const std::array<QString, 2> sexes = {fromCp1252(ctx.text(InterchangeMsg::SexFemale)),
                                        fromCp1252(ctx.text(InterchangeMsg::SexMale))};
  for (int e = 0; e < meet.eventCount; ++e) {
    auto* group = new QGroupBox(fromCp1252(meet.events[static_cast<std::size_t>(e)].title), this);
    auto* row = new QHBoxLayout(group);
    std::array<QCheckBox*, 2> pair{};
    for (std::size_t s = 0; s < kSexes.size(); ++s) {
      pair[s] = new QCheckBox(sexes[s], group);
      pair[s]->setChecked(ticks.of(e, kSexes[s]));
      row->addWidget(pair[s]);
    }
    // The position in boxes_ equals the event index, which takeTicks relies on when writing back.
    boxes_.push_back(pair);
    grid->addWidget(group, e % kRowsPerColumn, e / kRowsPerColumn);
  }
  layout->addWidget(okCancel(this));
  setMinimumWidth(320);
}

void CSelectEventsDlg::takeTicks(EventTicks& ticks) const {
  for (std::size_t e = 0; e < boxes_.size(); ++e) {
    for (std::size_t s = 0; s < kSexes.size(); ++s) {
      // Both sexes of every event are overwritten, ticked or not, so unticking a box clears that
      // tick.
      ticks.of(static_cast<int>(e), kSexes[s]) = boxes_[e][s]->isChecked();
    }
  }
}

CEventDateIdDlg::CEventDateIdDlg(QWidget* parent, const ProgramContext& ctx, const Meet& meet,
                                 int e)
    : QDialog(parent) {
  setObjectName("eventDateId");
  setWindowTitle(
      uiFormat(ctx, AppMsg::DateIdTitle, meet.events[static_cast<std::size_t>(e)].title.c_str()));
  const EventDateIdValues values = OpenEventDateId(ctx, meet, e);
  const EventDateIdLayout shown = eventDateIdLayout(meet);
  auto* form = new QFormLayout(this);
  date_ = new QDateEdit(QDate(values.year, values.month, values.day), this);
  date_->setCalendarPopup(true);
  form->addRow(uiText(ctx, AppMsg::DateIdDate), date_);
  const std::array<const std::string*, 4> texts = {&values.eventIdFemale, &values.eventIdMale,
                                                   &values.codexFemale, &values.codexMale};
  const std::array<AppMsg, 4> labels = {AppMsg::DateIdFemaleId, AppMsg::DateIdMaleId,
                                        AppMsg::DateIdFemaleCodex, AppMsg::DateIdMaleCodex};
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    fields_[i] = new QLineEdit(fromCp1252(*texts[i]), this);
    fields_[i]->setObjectName(i < 2 ? "eventId" : "codex");
    const bool visible = i < 2 ? shown.showNationalIds : shown.showCodex;
    // Hidden fields keep their values: the page stores all four.
    if (visible) form->addRow(uiText(ctx, labels[i]), fields_[i]);
    fields_[i]->setVisible(visible);
  }
  form->addRow(okCancel(this));
}

EventDateIdValues CEventDateIdDlg::values() const {
  EventDateIdValues values;
  const QDate date = date_->date();
  values.month = date.month();
  values.day = date.day();
  values.year = date.year();
  // Fields are read in the order the constructor filled them: identifiers F, M, then codex F, M.
  values.eventIdFemale = toCp1252(fields_[0]->text());
  values.eventIdMale = toCp1252(fields_[1]->text());
  values.codexFemale = toCp1252(fields_[2]->text());
  values.codexMale = toCp1252(fields_[3]->text());
  return values;
}

bool QtExportScreens::chooseEvents(const Meet& meet, EventTicks& ticks) {
  CSelectEventsDlg dialog(parent_, ctx_, meet, ticks);
  // Cancel or closing the window leaves ticks untouched and returns false.
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.takeTicks(ticks);
  return true;
}

bool QtExportScreens::editEventDates(Meet& meet, int e) {
  CEventDateIdDlg dialog(parent_, ctx_, meet, e);
  if (dialog.exec() != QDialog::Accepted) return false;
  // On OK the values go into the meet and then changed_, when set, is called; a cancelled page
  // changes and calls nothing.
  ApplyEventDateId(ctx_, meet, e, dialog.values());
  if (changed_) changed_();
  return true;
}

}  // namespace velmora
