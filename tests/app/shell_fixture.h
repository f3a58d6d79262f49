#pragma once
// A fresh desktop program per test: scripted answers, a fixed clock, settings
// in a temporary INI file and the start-up screens switched off.

#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "app/velmora_app.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/scripted_prompter.h"
#include "document/fake_dialogs.h"

namespace velmora::testing {

struct Shell {
  explicit Shell(Language language = Language::English);
  ~Shell();

  // Starts the program; HomeDir and DataDir are the temporary folder.
  void start();
  // A copy of the sample meet in the temporary folder, opened.
  QString openSampleCopy();
  QString tempPath(const QString& name) const { return dir.filePath(name); }
  // Everything the prompter was asked, joined by "|".
  QString said() const;

  QTemporaryDir dir;
  ScriptedPrompter prompter;
  FixedClock clock;
  ProgramContext ctx;
  std::unique_ptr<QSettings> store;
  FakeDialogs dialogs;
  std::unique_ptr<CVelmoraApp> app;
};

// Writes the widget's picture as NAME.png into $VELMORA_SCREENSHOT_DIR when
// that is set; returns the picture.
QImage screenshot(QWidget& widget, const QString& name);

}  // namespace velmora::testing
