/*
 * Builds the desktop program a test drives and the helpers it uses. The constructor points the
 * program's settings at an INI file in the temporary folder and creates the app with the scripted
 * prompter, fixed clock and fake dialogs. start() then brings the app up without its start-up
 * screens, and openSampleCopy() loads a writable copy of the sample meet. said() turns what the
 * prompter collected back into text, and screenshot() grabs a widget, saving it when asked.
 */
#include "shell_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include "app/main_frame.h"
#include "app/qt_text.h"
#include "core/cp1252.h"

namespace velmora::testing {

// ctx is built from prompter and clock, which the header declares before ctx, so both already
// exist when ctx takes them.
Shell::Shell(Language language) : clock(makeLocalTime(2021, 1, 15, 14, 5)), ctx(prompter, clock) {
  ctx.language = language;
  store = std::make_unique<QSettings>(dir.filePath("velmora.ini"), QSettings::IniFormat);
  store->beginGroup("Startup");
  // HomeDir takes the monitor files a change writes: never the source tree.
  store->setValue("HomeDir", dir.path());
  store->setValue("DataDir", dir.path());
  store->endGroup();
  app = std::make_unique<CVelmoraApp>(ctx, *store, nullptr, &dialogs);
}

Shell::~Shell() {
  // A meet left open is dropped without a question.
  if (app->documents().document()) app->documents().document()->modified = false;
}

void Shell::start() {
  StartOptions options;
  options.splash = false;
  options.startMenu = false;
  options.tipOfTheDay = false;
  app->start(options);
  app->frame().resize(1100, 760);
}

QString Shell::openSampleCopy() {
  const QString copy = dir.filePath("laurentides-2021.vlm");
  // QFile::copy does not overwrite an existing file, so a copy left by an earlier open is removed
  // first.
  QFile::remove(copy);
  QFile::copy(VELMORA_SAMPLE_MEET, copy);
  QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
  app->openFile(copy);
  return copy;
}

QString Shell::said() const {
  QStringList texts;
  for (const std::string& text : prompter.texts()) texts << fromCp1252(text);
  return texts.join("|");
}

QImage screenshot(QWidget& widget, const QString& name) {
  // Pending layout and paint events run first, so the grab shows the widget as it now stands.
  QApplication::processEvents();
  const QImage picture = widget.grab().toImage();
  const QByteArray folder = qgetenv("VELMORA_SCREENSHOT_DIR");
  if (!folder.isEmpty()) picture.save(QDir(QString::fromLocal8Bit(folder)).filePath(name + ".png"));
  return picture;
}

}  // namespace velmora::testing
