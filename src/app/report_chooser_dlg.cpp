#include "app/report_chooser_dlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include "app/app_messages.h"
#include "app/qt_text.h"

namespace velmora {
namespace {

struct Listed {
  int value;
  AppMsg text;
};

constexpr Listed kFormats[] = {
    {static_cast<int>(ReportFormat::Entrants), AppMsg::Format1A},
    {static_cast<int>(ReportFormat::ScoringSheets), AppMsg::Format1B},
    {static_cast<int>(ReportFormat::RunResults), AppMsg::Format2},
    {static_cast<int>(ReportFormat::EventDetailed), AppMsg::Format3A},
    {static_cast<int>(ReportFormat::EventSummary), AppMsg::Format3B},
    {static_cast<int>(ReportFormat::MultiFinals), AppMsg::Format4A},
    {static_cast<int>(ReportFormat::MultiCombined), AppMsg::Format4B},
};

constexpr Listed kOrders[] = {
    {static_cast<int>(ReportOrder::Alphabetical), AppMsg::OrderAlphabetical},
    {static_cast<int>(ReportOrder::Bib), AppMsg::OrderBib},
    {static_cast<int>(ReportOrder::Runorder), AppMsg::OrderRunorder},
    {static_cast<int>(ReportOrder::Scores), AppMsg::OrderScores},
    {static_cast<int>(ReportOrder::GroupScores), AppMsg::OrderGroupScores},
    {static_cast<int>(ReportOrder::Club), AppMsg::OrderClub},
    {static_cast<int>(ReportOrder::Seed), AppMsg::OrderSeed},
};

QComboBox* listOf(QWidget* parent, const ProgramContext& ctx, const auto& entries, int chosen) {
  auto* box = new QComboBox(parent);
  for (const Listed& entry : entries) {
    box->addItem(uiText(ctx, entry.text), entry.value);
    if (entry.value == chosen) box->setCurrentIndex(box->count() - 1);
  }
  return box;
}

}  // namespace

CReportChooser::CReportChooser(QWidget* parent, const ProgramContext& ctx, const Meet& meet,
                               const PrintSettings& settings)
    : QDialog(parent) {
  setWindowTitle(uiText(ctx, AppMsg::ChooserTitle));
  auto* form = new QFormLayout(this);
  event_ = new QComboBox(this);
  for (int e = 0; e < meet.eventCount; ++e) {
    const Event& event = meet.events[static_cast<std::size_t>(e)];
    event_->addItem(QString("%1  (%2)").arg(fromCp1252(event.title), fromCp1252(event.code)), e);
  }
  event_->setCurrentIndex(std::clamp(settings.event, 0, std::max(0, meet.eventCount - 1)));
  format_ = listOf(this, ctx, kFormats, static_cast<int>(settings.format));
  order_ = listOf(this, ctx, kOrders, static_cast<int>(settings.order));
  form->addRow(uiText(ctx, AppMsg::ChooserEvent), event_);
  form->addRow(uiText(ctx, AppMsg::ChooserFormat), format_);
  form->addRow(uiText(ctx, AppMsg::ChooserOrder), order_);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(uiText(ctx, AppMsg::ButtonOk), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(uiText(ctx, AppMsg::ButtonCancel), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

void CReportChooser::takeChoices(PrintSettings& settings) const {
  settings.eventChoice = EventChoice::OneEvent;
  settings.event = event_->currentData().toInt();
  settings.format = static_cast<ReportFormat>(format_->currentData().toInt());
  settings.order = static_cast<ReportOrder>(order_->currentData().toInt());
}

bool chooseReport(QWidget* parent, const ProgramContext& ctx, const Meet& meet,
                  PrintSettings& settings) {
  CReportChooser chooser(parent, ctx, meet, settings);
  if (chooser.exec() != QDialog::Accepted) return false;
  chooser.takeChoices(settings);
  return true;
}

}  // namespace velmora
