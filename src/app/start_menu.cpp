/*
 * Builds the starting dialog: a list of meet files and buttons that each record a Choice and close
 * the dialog, Cancel by reject and the others by accept. The caller reads choice() and, for
 * OpenListed, chosenFile(), which returns the full path kept as the selected item's data.
 */
#include "app/start_menu.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/app_messages.h"
#include "app/qt_text.h"

namespace velmora {

CStartMenu::CStartMenu(QWidget* parent, const ProgramContext& ctx, const QStringList& files,
                       std::function<void()> help)
    : QDialog(parent) {
  setWindowTitle(uiText(ctx, AppMsg::StartMenuTitle));
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(16, 16, 16, 16);
  layout->setHorizontalSpacing(12);
  layout->setVerticalSpacing(10);

  auto* label = new QLabel(uiText(ctx, AppMsg::StartMenuList), this);
  list_ = new QComboBox(this);
  list_->setMinimumContentsLength(48);
  list_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  for (const QString& file : files) {
    // The name first, so that the meet is recognised at a glance.
    list_->addItem(
        QString("%1   (%2)").arg(QFileInfo(file).fileName(), QFileInfo(file).absolutePath()), file);
  }
  label->setBuddy(list_);
  layout->addWidget(label, 0, 0, 1, 5);
  layout->addWidget(list_, 1, 0, 1, 5);

  auto* last = new QPushButton(uiText(ctx, AppMsg::StartMenuLast), this);
  auto* open = new QPushButton(uiText(ctx, AppMsg::StartMenuOpen), this);
  auto* fresh = new QPushButton(uiText(ctx, AppMsg::StartMenuNew), this);
  auto* helpButton = new QPushButton(uiText(ctx, AppMsg::StartMenuHelp), this);
  auto* cancel = new QPushButton(uiText(ctx, AppMsg::ButtonCancel), this);
  last->setObjectName("last");
  open->setObjectName("open");
  fresh->setObjectName("new");
  helpButton->setObjectName("help");
  cancel->setObjectName("cancel");
  int column = 0;
  for (QPushButton* button : {last, open, fresh, helpButton, cancel}) {
    // No auto-default, so Enter presses only the default set below: Last when files are listed,
    // New otherwise.
    button->setAutoDefault(false);
    button->setMinimumWidth(96);
    layout->addWidget(button, 2, column++);
  }
  // With no files, the list and Last are disabled, so nothing can choose OpenListed without a
  // file.
  last->setEnabled(!files.isEmpty());
  list_->setEnabled(!files.isEmpty());
  (files.isEmpty() ? fresh : last)->setDefault(true);

  connect(last, &QPushButton::clicked, this, [this] { choose(Choice::OpenListed); });
  connect(open, &QPushButton::clicked, this, [this] { choose(Choice::OpenOther); });
  connect(fresh, &QPushButton::clicked, this, [this] { choose(Choice::New); });
  connect(cancel, &QPushButton::clicked, this, [this] { choose(Choice::Cancelled); });
  // Help runs the callback, if there is one, and leaves the dialog open.
  connect(helpButton, &QPushButton::clicked, this, [help] {
    if (help) help();
  });
  // Picking a file in the list opens it.
  connect(list_, &QComboBox::activated, this, [this] { choose(Choice::OpenListed); });
}

QString CStartMenu::chosenFile() const { return list_->currentData().toString(); }

void CStartMenu::choose(Choice choice) {
  // choice_ starts as Cancelled, so closing the window or pressing Escape, which rejects without
  // passing here, also reports Cancelled.
  choice_ = choice;
  if (choice == Choice::Cancelled) {
    reject();
  } else {
    accept();
  }
}

}  // namespace velmora
