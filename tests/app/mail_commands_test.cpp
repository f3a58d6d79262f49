// The mail commands driven through the menu, with a stand-in for xdg-email
// first on the search path.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <array>
#include <functional>

#include "app/app_commands.h"
#include "app/export_screens.h"
#include "app/main_frame.h"
#include "app_shell_test.h"
#include "model/meet.h"
#include "shell_fixture.h"
#include "support/zip_entries.h"

using namespace velmora;
using velmora::testing::Shell;

namespace {

// An environment variable set for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name, value);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  ~ScopedEnv() {
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

// A folder holding an `xdg-email` that writes its arguments one per line to
// arguments.txt, copies the attachment to attached.bin while it runs, and
// ends with the exit code given. The shell made while `onPath` lives finds
// it first.
struct FakeMailProgram {
  explicit FakeMailProgram(int exitCode = 0) {
    const QString script = QString(
                               "#!/bin/sh\n"
                               "out='%1'\n"
                               ": > \"$out.part\"\n"
                               "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.part\"; done\n"
                               "while [ $# -gt 0 ]; do\n"
                               "  if [ \"$1\" = --attach ]; then cp \"$2\" '%2'; fi\n"
                               "  shift\n"
                               "done\n"
                               "mv \"$out.part\" \"$out\"\n"
                               "exit %3\n")
                               .arg(argumentsFile(), attachedFile())
                               .arg(exitCode);
    QFile file(dir.filePath("xdg-email"));
    file.open(QIODevice::WriteOnly);
    file.write(script.toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QString argumentsFile() const { return dir.filePath("arguments.txt"); }
  QString attachedFile() const { return dir.filePath("attached.bin"); }
  QStringList arguments() const {
    QFile file(argumentsFile());
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    lines.removeLast();
    return lines;
  }
  ScopedEnv onPath() const {
    return ScopedEnv("PATH", QFile::encodeName(dir.path()) + ":" + qgetenv("PATH"));
  }

  QTemporaryDir dir;
};

// Accepts the screen of that name as it opens, after `edit` has run on it.
void acceptSoon(const QString& name, const std::function<void(QDialog&)>& edit = {}) {
  QTimer::singleShot(0, [name, edit] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == name && window->isVisible()) {
        auto* dialog = static_cast<QDialog*>(window);
        velmora::testing::screenshot(*dialog, name);
        if (edit) edit(*dialog);
        dialog->accept();
      }
    }
  });
}

QList<QLineEdit*> visibleFields(QDialog& dialog) {
  QList<QLineEdit*> shown;
  for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
    const bool identifier = field->objectName() == "eventId" || field->objectName() == "codex";
    if (identifier && field->isVisibleTo(&dialog)) shown << field;
  }
  return shown;
}

}  // namespace

void AppShellTest::mailsTheResultsArchiveThroughXdgEmail() {
  FakeMailProgram mailer;
  QTemporaryDir temp;
  const ScopedEnv tmpdir("TMPDIR", QFile::encodeName(temp.path()));
  QString attachment;
  {
    std::unique_ptr<Shell> shell;
    {
      const ScopedEnv path = mailer.onPath();
      shell = std::make_unique<Shell>();
    }
    shell->store->setValue("Startup/ResultsMailTo", "results@velmora.example");
    shell->store->setValue("Startup/ResultsMailCc", "points@association.example");
    shell->start();
    shell->openSampleCopy();
    acceptSoon("selectEvents");
    shell->app->frame().action(AppCommand::EmailResults)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(mailer.argumentsFile()), 20000);
    QCOMPARE(shell->said(), QString());

    const QStringList arguments = mailer.arguments();
    QCOMPARE(arguments.size(), 8);
    attachment = arguments[6];
    // The sample is a Canadian meet: its archive name has no identifier.
    QCOMPARE(arguments, QStringList({"--utf8", "--subject", "SF.ZIP - Coupe des Laurentides 2021",
                                     "--cc", "points@association.example", "--attach", attachment,
                                     "results@velmora.example"}));
    // Named as the attachment, in a folder of its own in the temporary folder.
    const QFileInfo file(attachment);
    QCOMPARE(file.fileName(), QString("SF.ZIP"));
    QVERIFY(file.dir().dirName().startsWith("velmora-mail-"));
    QCOMPARE(QFileInfo(file.absolutePath()).absolutePath(), QDir(temp.path()).absolutePath());

    // The mail program found a whole archive: the documents and the meet file.
    std::string error;
    const auto entries =
        velmora::testing::readZipEntries(mailer.attachedFile().toStdString(), &error);
    QVERIFY2(entries.size() >= 2, error.c_str());
    QVERIFY(QString::fromStdString(entries.back().name).startsWith("laurentides-2021 "));
    // It may read the file again when the message is sent: it stays while
    // the program runs.
    QVERIFY(QFileInfo::exists(attachment));
  }
  QVERIFY(!QFileInfo::exists(attachment));
  QVERIFY(QDir(temp.path()).isEmpty());
}

void AppShellTest::mailsACopyOfTheMeetFile() {
  FakeMailProgram mailer;
  std::unique_ptr<Shell> shell;
  {
    const ScopedEnv path = mailer.onPath();
    shell = std::make_unique<Shell>();
  }
  shell->start();
  const QString meetFile = shell->openSampleCopy();
  shell->app->frame().action(AppCommand::EmailMeetFile)->trigger();
  QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(mailer.argumentsFile()), 20000);
  const QStringList arguments = mailer.arguments();
  QCOMPARE(arguments.size(), 5);
  QCOMPARE(arguments.mid(0, 4),
           QStringList({"--utf8", "--subject", "laurentides-2021.vlm", "--attach"}));
  // A copy, not the meet file itself.
  QVERIFY(arguments[4] != meetFile);
  QCOMPARE(QFileInfo(arguments[4]).fileName(), QString("laurentides-2021.vlm"));
  QFile sent(mailer.attachedFile());
  QVERIFY(sent.open(QIODevice::ReadOnly));
  QVERIFY(sent.readAll().contains("Title=Coupe des Laurentides 2021"));
  QCOMPARE(shell->said(), QString());
}

void AppShellTest::aFailingMailProgramIsReported() {
  FakeMailProgram mailer(4);
  std::unique_ptr<Shell> shell;
  {
    const ScopedEnv path = mailer.onPath();
    shell = std::make_unique<Shell>();
  }
  shell->start();
  shell->openSampleCopy();
  shell->app->frame().action(AppCommand::EmailMeetFile)->trigger();
  QTRY_COMPARE_WITH_TIMEOUT(shell->said(), QString("Send Mail failed to send message."), 20000);
}

void AppShellTest::mailCommandsAreHiddenWithoutXdgEmail() {
  QTemporaryDir empty;
  std::unique_ptr<Shell> shell;
  {
    const ScopedEnv path("PATH", QFile::encodeName(empty.path()));
    shell = std::make_unique<Shell>();
  }
  shell->start();
  shell->openSampleCopy();
  CMainFrame& frame = shell->app->frame();
  QVERIFY(!frame.action(AppCommand::EmailResults)->isVisible());
  QVERIFY(!frame.action(AppCommand::EmailMeetFile)->isVisible());
  QVERIFY(!frame.menuBar()->findChild<QAction*>("mailSeparator")->isVisible());
  // The export itself stays.
  QVERIFY(frame.action(AppCommand::AdvancedExport)->isVisible());
}

void AppShellTest::theDateIdPageShowsTheFieldsOfTheMeetType() {
  Shell shell;
  shell.start();
  shell.openSampleCopy();
  Document& document = *shell.app->documents().document();
  QtExportScreens screens(&shell.app->frame(), shell.ctx,
                          [&shell] { shell.app->documents().markModified(true); });

  // A Canadian meet sends no identifiers: the page holds the date alone.
  int shown = -1;
  acceptSoon("eventDateId", [&shown](QDialog& page) { shown = visibleFields(page).size(); });
  QVERIFY(screens.editEventDates(document.meet, 0));
  QCOMPARE(shown, 0);

  // A FIS meet asks for both identifiers and both codex numbers; they are
  // stored in capitals and the meet counts as changed.
  document.meet.meetType = MeetType::Fis;
  document.modified = false;
  acceptSoon("eventDateId", [&shown](QDialog& page) {
    const QList<QLineEdit*> fields = visibleFields(page);
    shown = fields.size();
    if (shown > 0) fields[0]->setText(" u1234 ");
  });
  QVERIFY(screens.editEventDates(document.meet, 0));
  QCOMPARE(shown, 4);
  QCOMPARE(document.meet.events[0].eventIdFemale, std::string("U1234"));
  QCOMPARE(document.meet.events[0].dates, (std::array<int, 3>{1, 17, 2021}));
  QVERIFY(document.modified);
}
