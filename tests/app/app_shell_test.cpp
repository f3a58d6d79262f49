// The desktop program driven offscreen through its real windows.
#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/app_commands.h"
#include "app/app_settings.h"
#include "app/main_frame.h"
#include "app/qt_text.h"
#include "app/report_chooser_dlg.h"
#include "app/start_menu.h"
#include "app/tip_dlg.h"
#include "app/velmora_view.h"
#include "app_shell_test.h"
#include "document/meet_file.h"
#include "model/meet.h"
#include "reports/print_settings.h"
#include "reports/report_formatter.h"
#include "reports/report_request.h"
#include "shell_fixture.h"

using namespace velmora;
using velmora::testing::screenshot;
using velmora::testing::Shell;

// Lets AppCommand serve as a QTest data column in commandRules_data and be read back by QFETCH.
Q_DECLARE_METATYPE(velmora::AppCommand)

void AppShellTest::startsWithTheShortMenuAndTheStatusPanes() {
  Shell shell;
  shell.start();
  CMainFrame& frame = shell.app->frame();
  // With no meet open, only the File, View and Help menus are offered.
  QCOMPARE(frame.menuTitles(), QStringList({"&File", "&View", "&Help"}));
  QVERIFY(frame.action(AppCommand::New)->isEnabled());
  QVERIFY(frame.action(AppCommand::Open)->isEnabled());
  // Save counts as unavailable whether it is hidden or disabled.
  QVERIFY(!frame.action(AppCommand::Save)->isVisible() ||
          !frame.action(AppCommand::Save)->isEnabled());
  QCOMPARE(frame.message(), QString("For Help, press F1"));
  // 15 January 2021 was a Friday; 14:05 on a 12-hour clock.
  QCOMPARE(frame.dateText(), QString("Friday, 01 /15/21 "));
  QCOMPARE(frame.timeText(), QString("02:05  "));
  QCOMPARE(frame.windowTitle(), QString("Velmora"));
  // No view exists until a meet is opened.
  QVERIFY(shell.app->view() == nullptr);
}

void AppShellTest::opensTheSampleWithTheFullMenuAndTheView() {
  Shell shell;
  shell.start();
  // The copy's path is kept for checking the recent files list and the data folder below.
  const QString path = shell.openSampleCopy();
  QVERIFY(shell.app->documents().document() != nullptr);
  CMainFrame& frame = shell.app->frame();
  QCOMPARE(frame.menuTitles(), QStringList({"&File", "&Edit", "&View", "&Register", "Run-&Order",
                                            "&Scores", "Optio&ns", "&Window", "&Help"}));
  QCOMPARE(frame.windowTitle(), QString("Velmora - [laurentides-2021.vlm]"));
  // One meet at a time: New and Open are disabled, and so are their keys.
  QVERIFY(!frame.action(AppCommand::New)->isEnabled());
  QVERIFY(!frame.action(AppCommand::Open)->isEnabled());
  QVERIFY(frame.action(AppCommand::Save)->isEnabled());
  QVERIFY(shell.app->view() != nullptr);
  const QLabel* meetLine = shell.app->view()->findChild<QLabel*>("meetLine");
  // The label is found by its object name "meetLine"; its text puts the title and the counts on
  // two lines.
  QCOMPARE(meetLine->text(), QString("Coupe des Laurentides 2021\n22 entrants, 3 events"));
  QCOMPARE(shell.app->view()->button(AppCommand::Exit)->text(), QString("E&xit"));
  // The file became the newest recent file and DataDir its folder.
  QCOMPARE(shell.app->settings().recentFiles.value(0), QFileInfo(path).absoluteFilePath());
  QCOMPARE(shell.app->settings().dataDir, QFileInfo(path).absolutePath());
  // Opening the sample must not bring up any prompt.
  QCOMPARE(shell.prompter.texts().size(), 0u);
}

void AppShellTest::aMeetThatFailsToOpenLeavesTheProgramRunning() {
  Shell shell;
  shell.start();
  // A missing file makes openFile return false and must tell the user something, while the short
  // menu and an enabled Open remain.
  QVERIFY(!shell.app->openFile(shell.tempPath("missing.vlm")));
  QVERIFY(shell.app->documents().document() == nullptr);
  QVERIFY(!shell.said().isEmpty());
  QCOMPARE(shell.app->frame().menuTitles(), QStringList({"&File", "&View", "&Help"}));
  QVERIFY(shell.app->frame().action(AppCommand::Open)->isEnabled());
}

void AppShellTest::refusesASecondDocument() {
  Shell shell;
  shell.start();
  shell.openSampleCopy();
  Document* first = shell.app->documents().document();
  // Both New and Open are tried; the prompter is cleared before each, so said() holds only that
  // command's message.
  for (AppCommand command : {AppCommand::New, AppCommand::Open}) {
    shell.prompter.clear();
    shell.app->run(command);
    QCOMPARE(shell.said(), QString("Only one document may be open at a time!"));
    QCOMPARE(shell.app->documents().document(), first);
  }
  // A recent file chosen while a meet is open is refused the same way.
  shell.prompter.clear();
  shell.app->openRecent(QString(VELMORA_SAMPLE_MEET));
  QCOMPARE(shell.said(), QString("Only one document may be open at a time!"));
  QCOMPARE(first->meet.title, std::string("Coupe des Laurentides 2021"));
  // No open dialog was requested, so the refusal came before any file was chosen.
  QVERIFY(shell.dialogs.openRequests.empty());
}

void AppShellTest::savesTheMeetAndArchivesTheVersionItReplaces() {
  Shell shell;
  shell.start();
  const QString path = shell.openSampleCopy();
  Document* document = shell.app->documents().document();
  document->meet.title = "Coupe des Laurentides 2021 (finale)";
  shell.app->documents().markModified(true);
  shell.app->run(AppCommand::Save);
  // A successful save clears the modified flag.
  QVERIFY(!document->modified);
  QFile saved(path);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  // The saved bytes must hold the new title.
  QVERIFY(saved.readAll().contains("Coupe des Laurentides 2021 (finale)"));
  // The version the save replaced went into the archive beside the file.
  QVERIFY(QFileInfo::exists(shell.tempPath("laurentides-2021.zip")));
  // The change went to the monitor files in HomeDir, as the settings name it.
  QVERIFY(QFileInfo::exists(shell.tempPath("VmNames.txt")));

  // Ctrl+Q saves at once too.
  document->meet.title = "Quick";
  shell.app->documents().markModified(true);
  // The QuickSave action is triggered directly instead of through run(), so the action's own
  // connection is exercised.
  shell.app->frame().action(AppCommand::QuickSave)->trigger();
  QVERIFY(!document->modified);
}

void AppShellTest::closingAChangedMeetAsksAndCancelKeepsItOpen() {
  Shell shell;
  shell.start();
  shell.openSampleCopy();
  shell.app->documents().document()->meet.title = "Changed";
  shell.app->documents().markModified(true);
  // Queued answers go to the next prompts in turn: Cancel keeps the meet open, then No closes it
  // without saving.
  shell.prompter.queue(Answer::Cancel);
  shell.app->run(AppCommand::Close);
  QVERIFY(shell.app->documents().document() != nullptr);
  // The last prompt shown must have offered Yes, No and Cancel.
  QCOMPARE(shell.prompter.prompts().back().buttons, Buttons::YesNoCancel);

  shell.prompter.queue(Answer::No);
  shell.app->run(AppCommand::Close);
  QVERIFY(shell.app->documents().document() == nullptr);
  QVERIFY(shell.app->view() == nullptr);
  QCOMPARE(shell.app->frame().menuTitles(), QStringList({"&File", "&View", "&Help"}));
}

void AppShellTest::commandRules_data() {
  QTest::addColumn<bool>("sample");
  QTest::addColumn<AppCommand>("command");
  QTest::addColumn<QString>("message");
  const QString noEvents = "No events exist -- use Options/AddAnotherEvent";
  // For RunOrder and Scores, the expected message is the text inside double quotes; the other
  // commands show it without quotes.
  QTest::newRow("run order without events")
      << false << AppCommand::RunOrder << "\"" + noEvents + "\"";
  QTest::newRow("scores without events") << false << AppCommand::Scores << "\"" + noEvents + "\"";
  QTest::newRow("print without events") << false << AppCommand::Print << noEvents;
  QTest::newRow("preview without events") << false << AppCommand::PrintPreview << noEvents;
  QTest::newRow("export without events") << false << AppCommand::AdvancedExport << noEvents;
  QTest::newRow("results mail without events") << false << AppCommand::EmailResults << noEvents;
  // Register on a meet without events is expected to say nothing, so the expected message is
  // empty.
  QTest::newRow("register without events says nothing")
      << false << AppCommand::Register << QString();
  QTest::newRow("import into a meet with entrants")
      << true << AppCommand::Import << QString("Cannot import with existing people.");
}

void AppShellTest::commandRules() {
  QFETCH(bool, sample);
  QFETCH(AppCommand, command);
  QFETCH(QString, message);
  Shell shell;
  shell.start();
  if (sample) {
    shell.openSampleCopy();
  } else {
    // Rows that do not use the sample start from a new meet, which has no events.
    shell.app->run(AppCommand::New);
  }
  QVERIFY(shell.app->documents().document() != nullptr);
  shell.prompter.clear();
  shell.app->run(command);
  // An empty expected message means no message was shown at all.
  QCOMPARE(shell.said(), message);
}

void AppShellTest::availabilityRules() {
  struct Row {
    const char* name;
    AppCommand command;
    CommandState state;
    Availability expected;
  };
  // A default CommandState stands for no meet open.
  CommandState none;
  CommandState open;
  open.meetOpen = true;
  open.eventCount = 3;
  open.reportsReady = true;
  // Each variant is a copy of open with a single field changed, so each row differs from open in
  // one respect only.
  CommandState openMail = open;
  openMail.mailAvailable = true;
  CommandState noEvents = open;
  noEvents.eventCount = 0;
  const Row rows[] = {
      {"new without a meet", AppCommand::New, none, Availability::Enabled},
      {"new with a meet", AppCommand::New, open, Availability::Disabled},
      {"open with a meet", AppCommand::Open, open, Availability::Disabled},
      {"save without a meet", AppCommand::Save, none, Availability::Disabled},
      {"mail without a mail program", AppCommand::EmailMeetFile, open, Availability::Hidden},
      {"mail with a mail program", AppCommand::EmailMeetFile, openMail, Availability::Enabled},
      {"calculator not installed", AppCommand::Calculator, open, Availability::Hidden},
      {"status without events", AppCommand::Status, noEvents, Availability::Disabled},
      {"preview with events", AppCommand::PrintPreview, open, Availability::Enabled},
      {"screen still to come", AppCommand::Scores, open, Availability::Disabled},
  };
  for (const Row& row : rows) {
    // QVERIFY2 reports the failing row by name.
    QVERIFY2(availability(row.command, row.state) == row.expected, row.name);
  }
}

void AppShellTest::changingTheLanguageAsksForARestartAndIsStoredAtExit() {
  Shell shell;
  shell.start();
  shell.app->frame().action(AppCommand::LanguageFrench)->trigger();
  // Choosing French only asks for a restart and changes no screen text yet.
  QCOMPARE(shell.said(), QString("Please exit and restart"));
  // The screens keep their language until the next start.
  QCOMPARE(shell.app->frame().menuTitles().value(0), QString("&File"));
  QVERIFY(shell.app->exit());
  shell.store->sync();
  // The choice is stored only at exit, as 2 for French, and is read after sync.
  QCOMPARE(shell.store->value("Startup/Language").toInt(), 2);

  // Automatic on a French system is French, and is stored as "not chosen".
  QCOMPARE(screenLanguageFor(0, true), Language::French);
  QCOMPARE(screenLanguageFor(1, true), Language::English);
  Shell automatic;
  automatic.start();
  QVERIFY(automatic.app->exit());
  automatic.store->sync();
  // A program started without a chosen language stores 0 at exit.
  QCOMPARE(automatic.store->value("Startup/Language").toInt(), 0);
}

void AppShellTest::frenchScreensTakeTheFrenchTexts() {
  Shell shell(Language::French);
  shell.start();
  // The day name follows the French screens, while the numeric part of the date keeps the same
  // layout as in English.
  QCOMPARE(shell.app->frame().dateText(), QString("vendredi, 01 /15/21 "));
  shell.openSampleCopy();
  CMainFrame& frame = shell.app->frame();
  QCOMPARE(frame.menuTitles(),
           QStringList({"&Fichier", "&Modifier", "&Affichage", "Insc&rire", "&Ordre de départs",
                        "&Pointages", "Optio&ns", "Fe&nêtre", "A&ide"}));
  QCOMPARE(frame.message(), QString("Pour l'aide, appuyez sur F1"));
  QCOMPARE(shell.app->view()->button(AppCommand::Exit)->text(), QString("&Quitter"));
  const QImage picture = screenshot(frame, "main-window-fr");
  // Only a non-null image is checked; the picture itself is not compared.
  QVERIFY(!picture.isNull());

  Shell english;
  english.start();
  english.openSampleCopy();
  QVERIFY(!screenshot(english.app->frame(), "main-window-en").isNull());
}

void AppShellTest::startingMenuListsTheCommandLineFileFirst() {
  Shell shell;
  shell.start();
  const QStringList files{"/meets/given.vlm", "/meets/recent1.vlm", "/meets/recent2.vlm"};
  // The command-line file comes first in the list, followed by the recent files; the list shows
  // all three, and chosenFile starts on the first.
  CStartMenu menu(&shell.app->frame(), shell.ctx, files, {});
  menu.show();
  auto* list = menu.findChild<QComboBox*>();
  QCOMPARE(list->count(), 3);
  QCOMPARE(menu.chosenFile(), QString("/meets/given.vlm"));
  QVERIFY(!screenshot(menu, "starting-menu").isNull());
  // Buttons are found by their object names, such as "new" here and "last" below.
  menu.findChild<QPushButton*>("new")->click();
  QCOMPARE(menu.choice(), CStartMenu::Choice::New);

  CStartMenu empty(nullptr, shell.ctx, {}, {});
  // With no files to offer, the "last" button is disabled.
  QVERIFY(!empty.findChild<QPushButton*>("last")->isEnabled());
}

void AppShellTest::dialogsTakeTheDialogColour() {
  Shell shell;
  shell.start();
  const QColor colour = shell.app->settings().colorDlg;
  // The dialog colour from the settings must be valid for the comparisons below to mean anything.
  QVERIFY(colour.isValid());
  const auto background = [](const QWidget& widget) {
    return widget.palette().color(QPalette::Window);
  };
  CStartMenu menu(&shell.app->frame(), shell.ctx, {}, {});
  menu.show();
  QCOMPARE(background(menu), colour);
  QMessageBox box(QMessageBox::Information, "Velmora", "text");
  box.show();
  QCOMPARE(background(box), colour);
  // The platform's own dialogs keep their look.
  QFileDialog files;
  // Qt's own file dialog is forced, so it is a real widget whose palette can be read, and it must
  // keep its look.
  files.setOption(QFileDialog::DontUseNativeDialog);
  files.show();
  QVERIFY(background(files) != colour);

  // A colour chosen while a dialog is open is applied to it at once.
  const QColor chosen(120, 250, 250);
  // A colour set on the application's dialog colours is applied at once to the dialogs already
  // open, but not to the file dialog.
  shell.app->dialogColours()->setColour(chosen);
  QCOMPARE(background(menu), chosen);
  QCOMPARE(background(box), chosen);
  QVERIFY(background(files) != chosen);
}

void AppShellTest::aReplacedTipsFileStartsAgainFromItsFirstTip() {
  QTemporaryDir dir;
  const QString path = dir.filePath("tips.txt");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  // The line beginning with ';' is skipped, so "First tip" is the first tip shown.
  file.write("; notes\nFirst tip\nSecond tip\n");
  file.close();
  Shell shell;
  // One AppSettings is shared by every dialog below, which is how the next dialog continues from
  // where the last one stopped.
  AppSettings settings;
  {
    CTipDlg tip(nullptr, shell.ctx, settings, path);
    QCOMPARE(tip.tipText(), QString("First tip"));
    // done(0) closes the dialog, and the block ends it before the next one is built.
    tip.done(0);
  }
  {
    // The next start continues where the last left off.
    CTipDlg tip(nullptr, shell.ctx, settings, path);
    QCOMPARE(tip.tipText(), QString("Second tip"));
    tip.done(0);
  }
  // A newer file starts from its first tip.
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("New first\nNew second\n");
  file.close();
  // The modification time is pushed a minute ahead, so the file counts as newer even when it is
  // rewritten within the same second.
  file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
  CTipDlg tip(nullptr, shell.ctx, settings, path);
  QCOMPARE(tip.tipText(), QString("New first"));

  CTipDlg missing(nullptr, shell.ctx, settings, dir.filePath("none.txt"));
  // A missing tips file shows a message in place of a tip and disables the Next button.
  QCOMPARE(missing.tipText(), QString("Tips file does not exist in the prescribed directory"));
  QVERIFY(!missing.findChild<QPushButton*>("next")->isEnabled());
}

namespace {

// The text pdftotext reads from a PDF, every run of blanks made one.
QString pdfText(const QString& pdf) {
  QProcess reader;
  // "-layout" keeps the page layout, and "-" sends the text to standard output.
  reader.start("pdftotext", {"-layout", pdf, "-"});
  // A timeout or a nonzero exit gives an empty string, so the callers' contains and order checks
  // fail.
  if (!reader.waitForFinished(60000) || reader.exitCode() != 0) return {};
  // simplified() turns every run of whitespace, line breaks included, into one space, so the whole
  // PDF becomes a single line of text.
  return QString::fromUtf8(reader.readAllStandardOutput()).simplified();
}

// The lines of a report that print something, each with its blanks made one,
// and the strike-through marks left out as the page leaves them.
QStringList printedLines(const ReportText& text) {
  QStringList lines;
  for (int i = 0; i < text.lineCount(); ++i) {
    // The characters 0x18 and 0x19 are the strike-through marks; lines that are then empty, or
    // hold only "{v}" or "{q}", are skipped.
    QString line = fromCp1252(text.line(i)).remove(QChar(0x18)).remove(QChar(0x19)).simplified();
    if (line.isEmpty() || line == "{v}" || line == "{q}") continue;
    lines << line;
  }
  return lines;
}

// The first line of `expected` not found, in order, in `found`; empty when
// all are there.
QString firstMissingInOrder(const QString& found, const QStringList& expected) {
  qsizetype from = 0;
  for (const QString& line : expected) {
    const qsizetype at = found.indexOf(line, from);
    if (at < 0) return line;
    // The search resumes after the previous match, so the lines must appear in order: expecting
    // "A" then "B" in the text "B A" reports "B".
    from = at + line.size();
  }
  return {};
}

}  // namespace

void AppShellTest::previewsAReportAndWritesItAsPdf() {
  Shell shell;
  shell.start();
  shell.openSampleCopy();
  // The shared print settings choose the report: the first event's entrants in alphabetical order.
  PrintSettings& print = shell.ctx.part<PrintSettings>();
  print.event = 0;
  print.format = ReportFormat::Entrants;
  print.order = ReportOrder::Alphabetical;
  const QString pdf = shell.tempPath("report.pdf");
  QVERIFY(shell.app->writeReportPdf(pdf));
  QFile file(pdf);
  QVERIFY(file.open(QIODevice::ReadOnly));
  // Only the five-byte PDF header is checked here; the content is checked through pdftotext.
  QVERIFY(file.read(5) == "%PDF-");
  const QString text = pdfText(pdf);
  // On failure, the first 400 characters of the text are shown.
  QVERIFY2(text.contains("GIRARD"), qPrintable(text.left(400)));
  // The footer carries the meet file and the page number.
  QVERIFY(text.contains("laurentides-2021.vlm"));
  QVERIFY(text.contains("Page 1"));

  std::unique_ptr<QPrintPreviewDialog> preview = shell.app->previewReport();
  QVERIFY(preview != nullptr);
  // The preview is given a fixed size before it is shown, so its screenshot always has the same
  // size.
  preview->resize(900, 1000);
  preview->show();
  QVERIFY(!screenshot(*preview, "preview-results").isNull());
  preview->close();

  // A meet without events prints nothing and says why.
  shell.app->documents().document()->modified = false;
  shell.app->run(AppCommand::Close);
  shell.app->run(AppCommand::New);
  shell.prompter.clear();
  QVERIFY(!shell.app->writeReportPdf(shell.tempPath("none.pdf")));
  QCOMPARE(shell.said(), QString("No events exist -- use Options/AddAnotherEvent"));
  // A refused report must leave no file behind.
  QVERIFY(!QFileInfo::exists(shell.tempPath("none.pdf")));
}

namespace {

// What a modal window of the quick view showed while it was open.
struct Seen {
  // Records which kind of modal window was seen, the orders a chooser offered, and the quick-view
  // flag and print settings at that moment.
  QString window;  // "chooser" or "preview"
  QStringList orders;
  std::optional<SexChoice> underWay;
  PrintSettings settings;
};

// Answers each modal window the program opens while `act` runs: the
// choosers in turn by `accept` (then cancelled), the preview by closing it.
std::vector<Seen> answerModals(Shell& shell, const std::vector<bool>& accept,
                               const std::function<void()>& act) {
  std::vector<Seen> seen;
  std::size_t choosers = 0;
  QTimer timer;
  timer.setInterval(20);
  // Every 20 ms, checks for a visible modal dialog; the timer fires inside the modal dialogs' own
  // event loops while act is blocked.
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!modal || !modal->isVisible()) return;
    Seen now{{}, {}, shell.app->quickViewUnderWay(), shell.ctx.part<PrintSettings>()};
    if (dynamic_cast<CReportChooser*>(modal)) {
      now.window = "chooser";
      const auto* order = modal->findChild<QComboBox*>("order");
      for (int i = 0; i < order->count(); ++i) now.orders << order->itemText(i);
      // Choosers beyond the end of accept are rejected.
      const bool yes = choosers < accept.size() && accept[choosers];
      ++choosers;
      seen.push_back(now);
      // The record is pushed before the dialog is answered, so it shows the state while the dialog
      // was still open.
      yes ? modal->accept() : modal->reject();
    } else if (qobject_cast<QPrintPreviewDialog*>(modal)) {
      now.window = "preview";
      seen.push_back(now);
      modal->reject();
    }
  });
  timer.start();
  // act returns only after the timer has answered every modal window it opened.
  act();
  return seen;
}

}  // namespace

void AppShellTest::quickViewPreviewsTheUnofficialRunResults() {
  Shell shell;
  shell.start();
  shell.openSampleCopy();
  Meet& meet = shell.app->documents().document()->meet;
  meet.currentEvent = 1;
  meet.currentRun = 0;
  PrintSettings& print = shell.ctx.part<PrintSettings>();
  // Puts the print settings back to a known start before each case.
  const auto remember = [&print] {
    print.event = 0;
    print.format = ReportFormat::Entrants;
    print.order = ReportOrder::Alphabetical;
    print.sex = SexChoice::Both;
    print.draft = false;
    print.title.clear();
  };
  remember();
  shell.prompter.clear();
  bool shown = false;
  // Both choosers are accepted and the preview is then closed, which gives three windows in all.
  std::vector<Seen> seen = answerModals(
      shell, {true, true}, [&] { shown = shell.app->view()->quickView(SexChoice::Male); });
  QVERIFY(shown);
  QCOMPARE(seen.size(), 3u);
  // First the print command as usual, with every order and no quick view,
  QCOMPARE(seen[0].window, QString("chooser"));
  QCOMPARE(seen[0].orders.size(), 7);
  QVERIFY(!seen[0].underWay);
  QCOMPARE(seen[0].settings.format, ReportFormat::Entrants);
  // then the preview command's, preset for the unofficial run results.
  QCOMPARE(seen[1].window, QString("chooser"));
  QCOMPARE(seen[1].orders, QStringList({"Bib", "Runorder", "Scores"}));
  QCOMPARE(seen[2].window, QString("preview"));
  QVERIFY(seen[2].underWay == SexChoice::Male);
  const PrintSettings& shownWith = seen[2].settings;
  QCOMPARE(shownWith.format, ReportFormat::RunResults);
  QCOMPARE(shownWith.event, 1);
  QVERIFY(shownWith.sex == SexChoice::Male);
  QCOMPARE(shownWith.title, std::string("Unofficial"));
  // Alphabetical is no quick-view order: Bib, a check sheet of the changes.
  QVERIFY(shownWith.order == ReportOrder::Bib);
  QVERIFY(shownWith.draft);
  // The first option flag of the run results report is switched on.
  QVERIFY(shownWith.options[static_cast<int>(ReportFormat::RunResults)].first);
  // The report was last printed at a pitch of 9.5.
  QCOMPARE(shell.app->printer().lastPitch(), 9.5);
  // The quick view must not bring up the FontWizard question; on failure, everything said is
  // shown.
  QVERIFY2(!shell.said().contains("FontWizard"), qPrintable(shell.said()));
  QVERIFY(!shell.app->quickViewUnderWay());

  // Cancelled in the preset chooser: nothing shown, and the flag is down.
  remember();
  // The second, preset chooser is rejected: nothing is shown, the flag was up while that chooser
  // was open, and it is down afterwards.
  seen = answerModals(shell, {true, false},
                      [&] { shown = shell.app->view()->quickView(SexChoice::Female); });
  QVERIFY(!shown);
  QCOMPARE(seen.size(), 2u);
  QVERIFY(seen[1].underWay == SexChoice::Female);
  QVERIFY(!shell.app->quickViewUnderWay());

  // Cancelled as usual: no quick view at all.
  remember();
  seen = answerModals(shell, {false},
                      [&] { shown = shell.app->view()->quickView(SexChoice::Female); });
  QVERIFY(!shown);
  QCOMPARE(seen.size(), 1u);
  // Cancelling in the first chooser leaves the print format as remember set it.
  QCOMPARE(print.format, ReportFormat::Entrants);
  QVERIFY(!shell.app->quickViewUnderWay());
}

void AppShellTest::headlessPdfHoldsTheReportLinesInOrder() {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("results.pdf");
  // The same options go to the program and to parseReportOptions, so both sides build the same
  // report.
  const QStringList options{"--format", "1A", "--order", "alpha", "--event", "M"};
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  // XDG_CONFIG_HOME points at the temporary folder, so the program's settings are written there.
  environment.insert("XDG_CONFIG_HOME", dir.path());
  program.setProcessEnvironment(environment);
  // The program is given the PDF to write and the meet file, followed by the report options.
  program.start(VELMORA_PROGRAM_PATH, QStringList{"--pdf", pdf, VELMORA_SAMPLE_MEET} + options);
  QVERIFY(program.waitForFinished(120000));
  // On failure, the program's standard error is shown.
  QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());

  // The same report made here, line by line, must read back from the PDF in
  // its order: nothing lost, nothing moved.
  Shell shell;
  Meet meet;
  // The meet is reset before loading, so it starts from the settings' defaults.
  resetMeet(meet, shell.ctx.settings);
  QVERIFY(loadMeetFile(shell.ctx, VELMORA_SAMPLE_MEET, meet));
  std::vector<std::string> args;
  for (const QString& option : options) args.push_back(option.toStdString());
  const ReportOptionsParse parsed = parseReportOptions(args, Language::English);
  QVERIFY(parsed.ok());
  const std::optional<ReportText> report = formatReport(shell.ctx, meet, parsed.request);
  QVERIFY(report.has_value());
  // The heading's print date and time are the program's own clock, not this
  // test's: those two lines are left out of the comparison.
  QStringList expected = printedLines(*report);
  expected.removeIf(
      [](const QString& line) { return line.contains("Date: ") || line.contains("Time: "); });
  // More than 22 lines are required, so the comparison covers a real report and not just a
  // heading.
  QVERIFY(expected.size() > 22);
  const QString text = pdfText(pdf);
  // An empty result means every expected line was found, in order.
  QCOMPARE(firstMissingInOrder(text, expected), QString());

  // A bad option is refused with a one-line reason and no file.
  QProcess refused;
  refused.setProcessEnvironment(environment);
  refused.start(VELMORA_PROGRAM_PATH, {"--pdf", dir.filePath("bad.pdf"), VELMORA_SAMPLE_MEET,
                                       "--format", "9Z", "--order", "alpha", "--event", "M"});
  QVERIFY(refused.waitForFinished(120000));
  // A bad format value gives exit code 1, with a last error line beginning "velmora: Bad value".
  QCOMPARE(refused.exitCode(), 1);
  const QList<QByteArray> errors = refused.readAllStandardError().trimmed().split('\n');
  QVERIFY(errors.last().startsWith("velmora: Bad value"));
  QVERIFY(!QFileInfo::exists(dir.filePath("bad.pdf")));

  // A meet read only in part would publish results that look complete.
  const QString cutMeet = dir.filePath("cut.vlm");
  QFile cut(cutMeet);
  QVERIFY(cut.open(QIODevice::WriteOnly));
  cut.write("[param]\r\nVersion=202102\r\nTitle=Coupe\r\n\r\n[EventM]\r\n[entrant]\r\n"
            "Name=DOE,Jo Stowe M_ ? 4 M1\r\n");
  cut.close();
  QProcess partial;
  partial.setProcessEnvironment(environment);
  partial.start(VELMORA_PROGRAM_PATH,
                QStringList{"--pdf", dir.filePath("cut.pdf"), cutMeet} + options);
  QVERIFY(partial.waitForFinished(120000));
  QCOMPARE(partial.exitCode(), 1);
  QVERIFY(partial.readAllStandardError().contains("was read only in part (reading stopped at line 5)"));
  // A meet read only in part must produce no PDF.
  QVERIFY(!QFileInfo::exists(dir.filePath("cut.pdf")));
}

void AppShellTest::headlessPdfHasThePagesFontWizardPromised() {
  // The sample's registration list fills its second page only a little:
  // FontWizard offers to save that page, and the program answers Yes.
  QTemporaryDir dir;
  const QString pdf = dir.filePath("results.pdf");
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("XDG_CONFIG_HOME", dir.path());
  program.setProcessEnvironment(environment);
  program.start(VELMORA_PROGRAM_PATH, {"--pdf", pdf, VELMORA_SAMPLE_MEET, "--format", "1A",
                                       "--order", "alpha", "--event", "M"});
  QVERIFY(program.waitForFinished(120000));
  const QString said = QString::fromUtf8(program.readAllStandardError());
  QVERIFY2(program.exitCode() == 0, qPrintable(said));
  const QRegularExpressionMatch promise =
      QRegularExpression("FontWizard can go from (\\d+) to (\\d+) pages").match(said);
  QVERIFY2(promise.hasMatch(), qPrintable("no page-saving question: " + said));

  QProcess info;
  // pdfinfo reports the PDF's page count, which must equal the count the question promised.
  info.start("pdfinfo", {pdf});
  QVERIFY(info.waitForFinished(60000));
  const QRegularExpressionMatch pages =
      QRegularExpression("^Pages:\\s+(\\d+)", QRegularExpression::MultilineOption)
          .match(QString::fromUtf8(info.readAllStandardOutput()));
  QVERIFY(pages.hasMatch());
  QCOMPARE(pages.captured(1).toInt(), promise.captured(2).toInt());
}

// QTEST_MAIN creates the application and runs every test slot of AppShellTest.
QTEST_MAIN(AppShellTest)
