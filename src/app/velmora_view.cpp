/*
 * Builds the meet view: a banner label redrawn on every resize, a bold line with the meet's title
 * and counts, and a grid of buttons made from two tables. Each button's click passes its command
 * to the handler set by the owner. buttons_ maps commands to buttons, so applyState can enable
 * them from a CommandState and button can return one.
 */
#include "app/velmora_view.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "app/app_messages.h"
#include "app/builtin_pictures.h"
#include "app/dialog_colour.h"
#include "app/qt_text.h"

namespace velmora {
namespace {

// One button of the view: the command its click sends, the message for its label, and the message
// for the caption beside it.
struct ViewButton {
  AppCommand command;
  AppMsg text;
  AppMsg caption;
};

// Left column, then right column, top to bottom.
constexpr ViewButton kLeftColumn[] = {
    {AppCommand::Register, AppMsg::ButtonRegister, AppMsg::CaptionRegister},
    {AppCommand::AutoReg, AppMsg::ButtonAutoReg, AppMsg::CaptionAutoReg},
    {AppCommand::RunOrder, AppMsg::ButtonRunOrder, AppMsg::CaptionRunOrder},
    {AppCommand::Scores, AppMsg::ButtonScores, AppMsg::CaptionScores},
    {AppCommand::Merge, AppMsg::ButtonMerge, AppMsg::CaptionMerge},
    {AppCommand::AdvancedExport, AppMsg::ButtonExport, AppMsg::CaptionExport},
};
// Row i of this column lines up with row i of the left column.
constexpr ViewButton kRightColumn[] = {
    {AppCommand::Options, AppMsg::ButtonOptions, AppMsg::CaptionOptions},
    {AppCommand::Status, AppMsg::ButtonStatus, AppMsg::CaptionStatus},
    {AppCommand::PrintPreview, AppMsg::ButtonPreview, AppMsg::CaptionPreview},
    {AppCommand::Print, AppMsg::ButtonPrint, AppMsg::CaptionPrint},
    {AppCommand::Contents, AppMsg::ButtonHelp, AppMsg::CaptionHelp},
    {AppCommand::Exit, AppMsg::ButtonExit, AppMsg::CaptionExit},
};

// A fixed banner height, used both for the label and for the picture drawn in resizeEvent.
constexpr int kBannerHeight = 120;

}  // namespace

CVelmoraView::CVelmoraView(QWidget* parent, const ProgramContext& ctx, const QColor& background)
    : QWidget(parent), ctx_(ctx), background_(background) {
  setObjectName("mainView");
  paintBackground(*this, background);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 16);
  layout->setSpacing(12);
  banner_ = new QLabel(this);
  banner_->setFixedHeight(kBannerHeight);
  banner_->setMinimumWidth(1);
  layout->addWidget(banner_);
  meetLine_ = new QLabel(this);
  meetLine_->setObjectName("meetLine");
  meetLine_->setAlignment(Qt::AlignCenter);
  QFont big = meetLine_->font();
  // The meet line's font is a quarter larger than the default and bold; for example, 8 points
  // becomes 10.
  big.setPointSizeF(big.pointSizeF() * 1.25);
  big.setBold(true);
  meetLine_->setFont(big);
  layout->addWidget(meetLine_);

  auto* panel = new QGridLayout;
  panel->setHorizontalSpacing(14);
  panel->setVerticalSpacing(10);
  // Puts one button at (row, column) and its caption at column + 1. The caption is the button's
  // buddy, so its mnemonic focuses the button. The click captures the command by value and does
  // nothing while no handler is set.
  const auto place = [&](const ViewButton& item, int row, int column) {
    auto* button = new QPushButton(uiText(ctx, item.text), this);
    button->setMinimumWidth(130);
    button->setAutoDefault(false);
    auto* caption = new QLabel(uiText(ctx, item.caption).trimmed(), this);
    caption->setBuddy(button);
    panel->addWidget(button, row, column);
    panel->addWidget(caption, row, column + 1);
    const AppCommand command = item.command;
    connect(button, &QPushButton::clicked, this, [this, command] {
      if (handler_) handler_(command);
    });
    // A command listed twice would keep only its last button in the map.
    buttons_[command] = button;
  };
  int row = 0;
  for (const ViewButton& item : kLeftColumn) place(item, row++, 0);
  // The thin upright bar between the columns.
  auto* bar = new QFrame(this);
  bar->setFrameShape(QFrame::VLine);
  bar->setFrameShadow(QFrame::Sunken);
  // After the left loop, row equals the number of left buttons, so the bar spans all their rows in
  // column 2, between the two button and caption pairs.
  panel->addWidget(bar, 0, 2, row, 1);
  row = 0;
  for (const ViewButton& item : kRightColumn) place(item, row++, 3);
  // Columns 1 and 4 hold the captions.
  panel->setColumnMinimumWidth(1, 200);
  panel->setColumnMinimumWidth(4, 200);

  // Stretches on both sides centre the grid horizontally, and the final stretch in the outer
  // layout keeps it near the top.
  auto* centred = new QHBoxLayout;
  centred->addStretch();
  centred->addLayout(panel);
  centred->addStretch();
  layout->addLayout(centred);
  layout->addStretch();
}

void CVelmoraView::showMeet(const QString& title, int entrants, int events) {
  // The title goes on the first line and the formatted entrant and event counts on the second.
  meetLine_->setText(title + "\n" + uiFormat(ctx_, AppMsg::ViewEntrantsEvents, entrants, events));
}

void CVelmoraView::applyState(const CommandState& state) {
  for (auto& [command, button] : buttons_) {
    // A button is enabled only when its command's availability is Enabled; any other availability
    // disables it.
    button->setEnabled(availability(command, state) == Availability::Enabled);
  }
}

// at throws std::out_of_range for a command that has no button.
QPushButton* CVelmoraView::button(AppCommand command) const { return buttons_.at(command); }

// Returns false without calling anything when no handler was set.
bool CVelmoraView::quickView(SexChoice sex) { return quickViewHandler_ && quickViewHandler_(sex); }

void CVelmoraView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The picture is as wide as the view, at least 1 pixel, and kBannerHeight tall, on the view
  // background darkened by QColor::darker with factor 115.
  const QSize size(std::max(1, event->size().width()), kBannerHeight);
  banner_->setPixmap(QPixmap::fromImage(bannerPicture(size, background_.darker(115))));
}

}  // namespace velmora
