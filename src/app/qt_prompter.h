#pragma once
// The core's questions and messages as message boxes, its status texts on the
// main window's status line and its progress in a small progress window.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/context.h"
#include "core/prompter.h"

class QLabel;
class QProgressBar;

namespace velmora {

// The small window of long operations: the label centred above a bar.
class CProgressWnd : public QWidget {
 public:
  CProgressWnd(QWidget* parent, const QString& title, const QString& label);
  void setPercent(int percent);

 private:
  QProgressBar* bar_;
};

class QtPrompter : public Prompter {
 public:
  // The texts of the buttons come from the context's catalog; the context is
  // set once it exists, since it is built on this prompter.
  void setContext(const ProgramContext* ctx) { ctx_ = ctx; }
  void setParent(QWidget* parent) { parent_ = parent; }
  // Where status texts go (the main window's message pane).
  void setStatusSink(std::function<void(const QString&)> sink) { statusSink_ = std::move(sink); }

  Answer ask(const Prompt& prompt) override;
  void setStatusText(std::string_view text) override;
  void openProgressWindow(std::string_view label) override;
  void setProgressPercent(int percent) override;
  void closeProgressWindow() override;

 private:
  const ProgramContext* ctx_ = nullptr;
  QPointer<QWidget> parent_;
  std::function<void(const QString&)> statusSink_;
  std::unique_ptr<CProgressWnd> progress_;
};

}  // namespace velmora
