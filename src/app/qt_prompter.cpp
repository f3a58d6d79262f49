/*
 * Shows the core's prompts as message boxes whose buttons are built from the prompt's button set,
 * labelled from the catalog once a context is set. Status texts go to a sink the main window
 * supplies. Progress appears in a small window owned through a unique pointer; pumping events
 * after each change lets it paint while user input stays excluded.
 */
#include "app/qt_prompter.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "app/app_messages.h"
#include "app/qt_text.h"

namespace velmora {

CProgressWnd::CProgressWnd(QWidget* parent, const QString& title, const QString& label)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint) {
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(label, this);
  text->setAlignment(Qt::AlignCenter);
  bar_ = new QProgressBar(this);
  // The bar shows percentages, 0 to 100.
  bar_->setRange(0, 100);
  layout->addWidget(text);
  layout->addWidget(bar_);
  setMinimumWidth(320);
}

void CProgressWnd::setPercent(int percent) { bar_->setValue(percent); }

namespace {

struct ButtonSpec {
  Answer answer;
  AppMsg text;
  QMessageBox::ButtonRole role;
};

// Each button set lists its buttons in display order with the role Qt uses to place them; an
// unknown set gives no buttons.
std::vector<ButtonSpec> buttonsOf(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok: return {{Answer::Ok, AppMsg::ButtonOk, QMessageBox::AcceptRole}};
    case Buttons::OkCancel:
      return {{Answer::Ok, AppMsg::ButtonOk, QMessageBox::AcceptRole},
              {Answer::Cancel, AppMsg::ButtonCancel, QMessageBox::RejectRole}};
    case Buttons::YesNo:
      return {{Answer::Yes, AppMsg::ButtonYes, QMessageBox::YesRole},
              {Answer::No, AppMsg::ButtonNo, QMessageBox::NoRole}};
    case Buttons::YesNoCancel:
      return {{Answer::Yes, AppMsg::ButtonYes, QMessageBox::YesRole},
              {Answer::No, AppMsg::ButtonNo, QMessageBox::NoRole},
              {Answer::Cancel, AppMsg::ButtonCancel, QMessageBox::RejectRole}};
    case Buttons::AbortRetryIgnore:
      return {{Answer::Abort, AppMsg::ButtonAbort, QMessageBox::RejectRole},
              {Answer::Retry, AppMsg::ButtonRetry, QMessageBox::AcceptRole},
              {Answer::Ignore, AppMsg::ButtonIgnore, QMessageBox::AcceptRole}};
  }
  return {};
}

QMessageBox::Icon iconOf(Icon icon) {
  switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Error: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

Answer QtPrompter::ask(const Prompt& prompt) {
  // With no parent set, or one already destroyed, the box hangs off the active window.
  QMessageBox box(parent_ ? parent_.data() : QApplication::activeWindow());
  box.setWindowTitle("Velmora");
  box.setIcon(iconOf(prompt.icon));
  box.setText(fromCp1252(prompt.text));
  const Answer preselected = defaultAnswer(prompt);
  std::vector<std::pair<QAbstractButton*, Answer>> made;
  for (const ButtonSpec& choice : buttonsOf(prompt.buttons)) {
    // Before the context exists, buttons are labelled with the answer names.
    const QString text =
        ctx_ ? uiText(*ctx_, choice.text) : QString::fromUtf8(answerName(choice.answer).data());
    QPushButton* button = box.addButton(text, choice.role);
    made.emplace_back(button, choice.answer);
    // The preselected answer becomes the Enter button, and Cancel, where offered, the Escape
    // button.
    if (choice.answer == preselected) box.setDefaultButton(button);
    if (choice.answer == Answer::Cancel) box.setEscapeButton(button);
  }
  box.exec();
  // The clicked button is mapped back to its answer through the pairs kept while building.
  for (const auto& [button, answer] : made) {
    if (box.clickedButton() == button) return answer;
  }
  // Closed without a button: Cancel where offered, else the default.
  for (const auto& entry : made) {
    if (entry.second == Answer::Cancel) return Answer::Cancel;
  }
  return preselected;
}

void QtPrompter::setStatusText(std::string_view text) {
  if (statusSink_) statusSink_(fromCp1252(text));
}

void QtPrompter::openProgressWindow(std::string_view label) {
  const QString title = ctx_ ? uiText(*ctx_, AppMsg::ProgressTitle) : QString("Velmora");
  // Assigning a new window destroys any earlier one still open.
  progress_ = std::make_unique<CProgressWnd>(parent_, title, fromCp1252(label));
  progress_->show();
  // Events are pumped so the window paints before the long operation goes on, without letting
  // clicks or keys through.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtPrompter::setProgressPercent(int percent) {
  // Without an open window the percentage is ignored.
  if (!progress_) return;
  progress_->setPercent(percent);
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Resetting the pointer destroys and so closes the window; calling it with none open does nothing.
void QtPrompter::closeProgressWindow() { progress_.reset(); }

}  // namespace velmora
