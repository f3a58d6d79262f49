// velmora: the desktop program. With --pdf it prints a report of a meet file
// into a PDF without showing a window, for scripts.
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <clocale>

#include "app/app_messages.h"
#include "app/headless_pdf.h"
#include "app/qt_prompter.h"
#include "app/velmora_app.h"

namespace {

bool wantsHeadlessPdf(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (QByteArray(argv[i]) == "--pdf") return true;
  }
  return false;
}

QString lockPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return QDir(folder).filePath("VelmoraMutexObject.lock");
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velmora;
  const bool headless = wantsHeadlessPdf(argc, argv);
  // A script has no display, and needs none.
  if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  // Some result texts are made with printf; a French locale must not turn
  // their decimal points into commas.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setOrganizationName("Ostrivale");
  QApplication::setApplicationName("Velmora");

  if (headless) return runHeadlessPdf(application.arguments());

  QSettings store;
  QtPrompter prompter;
  SystemClock clock;
  ProgramContext ctx(prompter, clock);
  prompter.setContext(&ctx);
  store.beginGroup("Startup");
  const int storedLanguage = store.value("Language", 0).toInt();
  store.endGroup();
  ctx.language = screenLanguageFor(storedLanguage, QLocale::system().language() == QLocale::French);

  // One running copy; a lock left by a crash is taken over.
  QLockFile lock(lockPath());
  if (!lock.tryLock(0)) {
    ctx.say(AppMsg::AlreadyRunning, Buttons::Ok, Icon::Warning);
    return 1;
  }

  StartOptions options;
  options.programDir = QCoreApplication::applicationDirPath();
  const QStringList arguments = application.arguments();
  for (int i = 1; i < arguments.size(); ++i) {
    if (!arguments[i].startsWith("-")) {
      options.commandLineFile = arguments[i];
      break;
    }
  }
  CVelmoraApp app(ctx, store, &prompter);
  app.start(options);
  return application.exec();
}
