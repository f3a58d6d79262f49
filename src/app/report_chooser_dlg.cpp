/*
 * Builds the modal chooser for one event, a report format and an order, each preselected from the
 * remembered print settings, and writes the user's picks back. Each list is filled from a table
 * that pairs an enum value with its message text. The value is kept as the item's data, so a
 * choice is read back by value, not by row. chooseReport shows the dialog and copies the picks
 * into the settings only when it is accepted. In quick-view mode the order list is the short
 * quick-view table, and the order is stored through chooseQuickViewOrder.
 */
#include "app/report_chooser_dlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include "app/app_messages.h"
#include "app/qt_text.h"
#include "reports/quick_view.h"

namespace velmora {
namespace {

// One row of a list: the int value kept as the item's data and the message shown for it.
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

// The quick view offers only the first three entries of kQuickViewOrders, each with its own label.
constexpr Listed kQuickViewOrderTexts[] = {
    {static_cast<int>(kQuickViewOrders[0]), AppMsg::OrderBib},
    {static_cast<int>(kQuickViewOrders[1]), AppMsg::QuickViewOrderRunorder},
    {static_cast<int>(kQuickViewOrders[2]), AppMsg::OrderScores},
};

// Adds the entries in table order and selects the one whose value equals chosen. When none
// matches, the first item stays current, because Qt selects it on the first add. For example, a
// chosen value equal to ReportFormat::RunResults selects the third row of kFormats.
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
                               const PrintSettings& settings, bool quickView)
    : QDialog(parent), quickView_(quickView) {
  setWindowTitle(uiText(ctx, AppMsg::ChooserTitle));
  auto* form = new QFormLayout(this);
  event_ = new QComboBox(this);
  for (int e = 0; e < meet.eventCount; ++e) {
    const Event& event = meet.events[static_cast<std::size_t>(e)];
    event_->addItem(QString("%1  (%2)").arg(fromCp1252(event.title), fromCp1252(event.code)), e);
  }
  // Keeps a remembered event index inside the meet: with 5 events an index of 7 selects row 4 and
  // -1 selects row 0; with no events both bounds are 0.
  event_->setCurrentIndex(std::clamp(settings.event, 0, std::max(0, meet.eventCount - 1)));
  format_ = listOf(this, ctx, kFormats, static_cast<int>(settings.format));
  const int order = static_cast<int>(settings.order);
  order_ = quickView ? listOf(this, ctx, kQuickViewOrderTexts, order)
                     : listOf(this, ctx, kOrders, order);
  event_->setObjectName("event");
  format_->setObjectName("format");
  order_->setObjectName("order");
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
  // The chooser always picks a single event, whatever event choice was remembered.
  settings.eventChoice = EventChoice::OneEvent;
  settings.event = event_->currentData().toInt();
  settings.format = static_cast<ReportFormat>(format_->currentData().toInt());
  const auto order = static_cast<ReportOrder>(order_->currentData().toInt());
  if (quickView_) {
    chooseQuickViewOrder(settings, order);
  } else {
    settings.order = order;
  }
}

bool chooseReport(QWidget* parent, const ProgramContext& ctx, const Meet& meet,
                  PrintSettings& settings, bool quickView) {
  CReportChooser chooser(parent, ctx, meet, settings, quickView);
  if (chooser.exec() != QDialog::Accepted) return false;
  chooser.takeChoices(settings);
  return true;
}

}  // namespace velmora
