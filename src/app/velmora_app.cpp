/*
 * Ties the program together: start reads the stored settings, copies what other code needs into
 * the program context, and builds the main frame, whose commands, recent-file picks and close
 * request come back into run, openRecent and exit. run checks each command against a fresh
 * CommandState, refuses it with a message or hands it to the document manager, the printer, the
 * help window or a dialog, and, except for Exit, ends with refresh so the frame, title and view
 * follow the document. Reports pass through printCommand, which runs the chooser and prepareReport
 * before the printer gets the text. start must come first, because before it frame_ is null and
 * the command path dereferences it.
 */
#include "app/velmora_app.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintPreviewDialog>
#include <QWhatsThis>
#include <chrono>
#include <random>

#include "app/about_dlg.h"
#include "app/app_messages.h"
#include "app/builtin_pictures.h"
#include "app/help_window.h"
#include "app/main_frame.h"
#include "app/print_job.h"
#include "app/qt_document_dialogs.h"
#include "app/qt_prompter.h"
#include "app/qt_text.h"
#include "app/report_chooser_dlg.h"
#include "app/report_source.h"
#include "app/splash_wnd.h"
#include "app/start_menu.h"
#include "app/tip_dlg.h"
#include "app/velmora_view.h"
#include "core/version.h"
#include "reports/print_settings.h"
#include "reports/quick_view.h"

namespace velmora {
namespace {

// An empty folder from the start options falls back to the folder holding the executable; any
// other value is used as given.
QString orProgramDir(const QString& dir) {
  return dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir;
}

// The quick-view flag for the length of one preview command, however that
// ends (shown, cancelled, refused).
class QuickViewScope {
 public:
  // Sets the flag on entry; printCommand reads it through quickView_ for as long as the scope
  // lives.
  QuickViewScope(std::optional<SexChoice>& flag, SexChoice sex) : flag_(flag) { flag_ = sex; }
  // Clearing here means every way out of the scope, whether a return or an exception, leaves
  // quickView_ empty, which is what quickViewUnderWay reports outside a preview.
  ~QuickViewScope() { flag_.reset(); }
  // Copying is forbidden so exactly one object resets the flag.
  QuickViewScope(const QuickViewScope&) = delete;
  QuickViewScope& operator=(const QuickViewScope&) = delete;

 private:
  // Refers to the application's own optional, so a scope must not outlive the CVelmoraApp that
  // made it.
  std::optional<SexChoice>& flag_;
};

}  // namespace

// With no dialogs given, the application makes and owns Qt ones; dialogs_ then points either to
// those or to the caller's, which must outlive this object.
CVelmoraApp::CVelmoraApp(ProgramContext& ctx, QSettings& store, QtPrompter* prompter,
                         DocumentDialogs* dialogs)
    : ctx_(ctx), store_(store), prompter_(prompter), printer_(ctx) {
  if (!dialogs) {
    ownDialogs_ = std::make_unique<QtDocumentDialogs>(ctx);
    dialogs = ownDialogs_.get();
  }
  dialogs_ = dialogs;
  // The document manager is built only after dialogs_ is settled, because it is handed *dialogs_.
  documents_ = std::make_unique<DocumentManager>(ctx, *dialogs_);
  // A failed mail send is reported through the context as an error box with an OK button.
  mail_.setFailureHandler([this] { ctx_.say(AppMsg::MailFailed, Buttons::Ok, Icon::Error); });
}

// The help window is created in showHelp without a parent argument, so it is deleted here; help_
// is a QPointer and reads null if the window was already destroyed, which prevents a second
// delete.
CVelmoraApp::~CVelmoraApp() {
  if (help_) delete help_.data();
}

void CVelmoraApp::start(const StartOptions& options) {
  // The seed XORs the steady clock's tick count with the context clock, so it changes from run to
  // run; the generator only feeds randomWindowColours.
  std::minstd_rand random(static_cast<unsigned>(
      std::chrono::steady_clock::now().time_since_epoch().count() ^ ctx_.clock().now()));
  // The random colours are passed to loadAppSettings together with the program folder chosen by
  // orProgramDir.
  settings_ =
      loadAppSettings(store_, orProgramDir(options.programDir), randomWindowColours(random));
  // The context keeps its own copy of the folders and mail addresses; later changes to settings_
  // reach it only when copied again, as openFile does for the data folder.
  ctx_.settings.homeDir = toPath(settings_.homeDir);
  ctx_.settings.dataDir = toPath(settings_.dataDir);
  // Only nation value 1 marks a Canadian meet; every other value leaves the flag false.
  ctx_.settings.canadianMeet = settings_.nation == 1;
  ctx_.settings.resultsMailTo = settings_.resultsMailTo.toStdString();
  ctx_.settings.resultsMailCc = settings_.resultsMailCc.toStdString();
  ctx_.part<DocumentRunState>().autosave.autoArchive = settings_.archive;
  // The process's working folder becomes the data folder, so relative file names resolve there.
  QDir::setCurrent(settings_.dataDir);
  assistant_ = std::make_unique<ReadingAssistant>(ctx_, settings_.agent);

  // The colour filter is installed on the whole application before the frame exists, so it sees
  // the events of every dialog, including those opened during start.
  dialogColour_ = std::make_unique<DialogColourFilter>(settings_.colorDlg);
  qApp->installEventFilter(dialogColour_.get());
  frame_ = std::make_unique<CMainFrame>(ctx_, settings_.colorInit);
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(builtinLogo(LogoSlot::Right, false))));
  // The frame reaches the application only through these callbacks: commands go to run,
  // recent-file picks to openRecent, and the close request to exit, whose false result is handed
  // back to the frame.
  frame_->setCommandHandler([this](AppCommand command) { run(command); });
  frame_->setRecentFileHandler([this](const QString& path) { openRecent(path); });
  frame_->setCloseHandler([this] { return exit(); });
  frame_->showChoices(settings_.language, settings_.agent);
  // Parenting the prompter and the Qt dialogs to the frame ties their windows to it; the
  // dynamic_cast skips dialogs that are not QtDocumentDialogs.
  if (prompter_) {
    prompter_->setParent(frame_.get());
    prompter_->setStatusSink([this](const QString& text) { frame_->setMessage(text); });
  }
  if (auto* qtDialogs = dynamic_cast<QtDocumentDialogs*>(dialogs_)) {
    qtDialogs->setParent(frame_.get());
  }
  // refresh runs before the window is shown, so the actions and title already match a program with
  // no meet open.
  refresh();
  frame_->showMaximized();
  if (options.splash) {
    // The splash lives only inside this block and is destroyed when the block ends.
    CSplashWnd splash(splashPicture(QString(kVersionText), uiText(ctx_, AppMsg::AboutPurpose)));
    splash.showAndWait();
  }
  if (options.startMenu) showStartMenu(options);
  // The tip shows only when the options allow it and the stored tipStartUp is 0.
  if (options.tipOfTheDay && settings_.tipStartUp == 0) showTip();
}

// The offered list starts with the command-line file made absolute, then the recent files in
// stored order, skipping any path already listed. Example: 'a.vlm' given while in /m yields
// '/m/a.vlm' first, and a recent '/m/a.vlm' is not repeated. The comparison is exact text, so the
// same file spelt differently appears twice.
void CVelmoraApp::showStartMenu(const StartOptions& options) {
  QStringList files;
  if (!options.commandLineFile.isEmpty()) {
    files << QFileInfo(options.commandLineFile).absoluteFilePath();
  }
  for (const QString& recent : settings_.recentFiles) {
    if (!files.contains(recent)) files << recent;
  }
  CStartMenu menu(frame_.get(), ctx_, files, [this] { showHelp("index.html"); });
  menu.exec();
  switch (menu.choice()) {
    case CStartMenu::Choice::OpenListed:
      if (openFile(menu.chosenFile())) return;
      break;
    case CStartMenu::Choice::OpenOther:
      // A file picked in the dialog is opened by the manager; the application then takes the
      // current working folder as its data folder.
      if (documents_->openDocumentFromDialog()) {
        settings_.dataDir = QDir::currentPath();
        meetOpened();
        return;
      }
      break;
    // Choosing New returns whatever newDocument answers, and no other path is tried.
    case CStartMenu::Choice::New:
      if (documents_->newDocument()) meetOpened();
      return;
    // Closing the menu without a choice is answered with a message, then a new meet exactly as
    // with New.
    case CStartMenu::Choice::Cancelled:
      ctx_.say(AppMsg::DefaultingToNewMeet, Buttons::Ok, Icon::Information);
      if (documents_->newDocument()) meetOpened();
      return;
  }
  // A file that failed to open leaves the program running on the empty frame.
}

// The folders change only after a successful open: the file's folder becomes DataDir in settings_,
// in the context and as the working folder, all three kept in step. Example: '/meets/winter.vlm'
// sets all three to '/meets'. A failed open leaves them as they were and returns false.
bool CVelmoraApp::openFile(const QString& path) {
  if (!documents_->openDocument(toPath(path))) return false;
  settings_.dataDir = QFileInfo(path).absolutePath();
  ctx_.settings.dataDir = toPath(settings_.dataDir);
  QDir::setCurrent(settings_.dataDir);
  meetOpened();
  return true;
}

// With no meet open this is the same as openFile; in the other branch the folders and the recent
// list are left alone.
void CVelmoraApp::openRecent(const QString& path) {
  if (documents_->document()) {
    // The one-document rule, with its message.
    documents_->openDocument(toPath(path));
    return;
  }
  openFile(path);
}

// A meet never saved has an empty path and stays off the recent list. A view is made only when
// none is alive; view_ is a QPointer, so it reads null once the user has closed the last
// sub-window, which deletes on close.
void CVelmoraApp::meetOpened() {
  const Document* document = documents_->document();
  if (!document) return;
  if (!document->path.empty()) {
    addRecentFile(settings_.recentFiles, fromPath(document->path));
    storeRecentFiles(store_, settings_.recentFiles);
  }
  if (!view_) newView()->parentWidget()->showMaximized();
  refresh();
}

// The view is made without a parent, and addSubWindow wraps it in a sub-window that owns it;
// WA_DeleteOnClose frees that sub-window when it closes. view_ always follows the latest view, so
// refresh updates only that one.
CVelmoraView* CVelmoraApp::newView() {
  auto* view = new CVelmoraView(nullptr, ctx_, settings_.colorMain);
  view->setCommandHandler([this](AppCommand command) { run(command); });
  view->setQuickViewHandler([this](SexChoice sex) { return quickView(sex); });
  QMdiSubWindow* window = frame_->clientArea()->addSubWindow(view);
  window->setAttribute(Qt::WA_DeleteOnClose);
  view_ = view;
  return view;
}

// Sub-windows that delete on close are removed later by the event loop, so view_ is cleared by
// hand to keep refresh away from a closing view.
void CVelmoraApp::meetClosed() {
  frame_->clientArea()->closeAllSubWindows();
  view_ = nullptr;
  refresh();
}

// A snapshot used by refusal, the frame and the views; with no meet the counts keep the values a
// new CommandState starts with.
CommandState CVelmoraApp::commandState() const {
  CommandState state;
  const Document* document = documents_->document();
  state.meetOpen = document != nullptr;
  if (document) {
    state.eventCount = document->meet.eventCount;
    state.entrantCount = document->meet.entrantCount();
  }
  state.reportsReady = reportsReady();
  state.mailAvailable = mail_.available();
  state.calculatorInstalled = calculator_.installed();
  return state;
}

// Without a meet the title is the plain program name. The view line shows the meet's own title, or
// the document title when that is empty, both converted from Windows-1252 for display.
void CVelmoraApp::refresh() {
  const CommandState state = commandState();
  frame_->applyState(state, settings_.recentFiles);
  const Document* document = documents_->document();
  QString title = "Velmora";
  if (document) {
    title = uiFormat(ctx_, AppMsg::WindowTitleMeet, documents_->title().c_str());
  }
  frame_->setWindowTitle(title);
  if (view_ && document) {
    const QString meetTitle = document->meet.title.empty() ? fromCp1252(documents_->title())
                                                           : fromCp1252(document->meet.title);
    view_->showMeet(meetTitle, state.entrantCount, state.eventCount);
    view_->applyState(state);
  }
}

// Each command is checked against a state taken now; a refused command does nothing beyond its
// warning and skips the refresh.
void CVelmoraApp::run(AppCommand command) {
  const CommandState state = commandState();
  if (const std::optional<Message> refused = refusal(command, state)) {
    ctx_.say(*refused, Buttons::Ok, Icon::Warning);
    return;
  }
  using C = AppCommand;
  switch (command) {
    case C::New:
      if (documents_->newDocument()) meetOpened();
      break;
    case C::Open:
      if (documents_->openDocumentFromDialog()) meetOpened();
      break;
    // meetClosed follows only when closeDocument reports the meet closed; a meet the user keeps
    // leaves the view as it is.
    case C::Close:
      if (documents_->closeDocument()) meetClosed();
      break;
    case C::Save: documents_->saveDocument(); break;
    case C::SaveAs: documents_->saveDocumentAs(); break;
    case C::BackupCopy:
      // These three act only when a meet is open.
      if (documents_->document()) documents_->backupCopy();
      break;
    case C::QuickSave:
      if (documents_->document()) documents_->quickSave();
      break;
    case C::AutoSave:
      if (documents_->document()) documents_->autosaveOptions();
      // The archive flag is read back after the options dialog, so settings_ matches the context
      // even when no meet was open and the dialog was not shown.
      settings_.archive = ctx_.part<DocumentRunState>().autosave.autoArchive;
      break;
    case C::Print:
    case C::PrintPreview:
    case C::SaveAsPdf: reportCommand(command); break;
    case C::PrintSetup: printer_.pageSetup(frame_.get()); break;
    // Closing the frame runs the close handler, exit(), which may close the meet; run then returns
    // at once without a refresh of its own.
    case C::Exit: frame_->close(); return;
    // The focused widget's slot is called by its name; see editFocused.
    case C::Undo: editFocused("undo"); break;
    case C::Cut: editFocused("cut"); break;
    case C::Copy: editFocused("copy"); break;
    case C::Paste: editFocused("paste"); break;
    case C::Toolbar:
    case C::StatusBar:
      // The actions show and hide their bars themselves.
      break;
    // The numbers are the stored language choice as these cases pass them: 0 automatic, 1 English,
    // 2 French.
    case C::LanguageAutomatic: chooseLanguage(0); break;
    case C::LanguageEnglish: chooseLanguage(1); break;
    case C::LanguageFrench: chooseLanguage(2); break;
    case C::Assistant: toggleAssistant(); break;
    case C::NewWindow:
    case C::Cascade:
    case C::Tile:
    case C::ArrangeIcons: windowCommand(command); break;
    case C::Calculator:
      // On failure the program name is converted to Windows-1252 for uiFormat, and the formatted
      // text is converted back for the warning.
      if (!calculator_.show()) {
        ctx_.say(toCp1252(uiFormat(ctx_, AppMsg::CalculatorFailed,
                                   toCp1252(calculator_.program()).c_str())),
                 Buttons::Ok, Icon::Warning);
      }
      break;
    case C::EmailResults: mailCommands_.mailResults(frame_.get(), *documents_); break;
    case C::EmailMeetFile: mailCommands_.mailMeetFile(*documents_); break;
    case C::Contents: showHelp("index.html"); break;
    case C::UsingHelp: showHelp("using_help.html"); break;
    case C::ContextHelp: QWhatsThis::enterWhatsThisMode(); break;
    case C::TipOfTheDay: showTip(); break;
    case C::About: {
      CAboutDlg about(frame_.get(), ctx_, settings_.dataDir);
      about.exec();
      break;
    }
    case C::Import:
    case C::Merge:
    case C::AutoReg:
    case C::AdvancedExport:
    case C::Register:
    case C::RunOrder:
    case C::Scores:
    case C::Options:
    case C::Status:
      // Their screens come with later work; the commands stay disabled.
      break;
  }
  // Every accepted command except Exit ends here, so the counts, the title and the enabled buttons
  // follow whatever it changed.
  refresh();
}

// With nothing focused the command is ignored. The slot is looked up by name at run time; a
// focused widget without it gets no call, invokeMethod returns false, and that result is not
// checked.
void CVelmoraApp::editFocused(const char* method) {
  QWidget* focused = QApplication::focusWidget();
  if (!focused) return;
  // Text fields of every kind have these slots.
  QMetaObject::invokeMethod(focused, method);
}

// Cascade and Tile act on every sub-window; NewWindow needs an open meet, and its view becomes
// view_.
void CVelmoraApp::windowCommand(AppCommand command) {
  QMdiArea* area = frame_->clientArea();
  switch (command) {
    case AppCommand::NewWindow:
      if (documents_->document()) {
        CVelmoraView* view = newView();
        view->parentWidget()->show();
        // The new view's buttons get their state now; the refresh at the end of run then fills in
        // its meet line.
        view->applyState(commandState());
      }
      break;
    case AppCommand::Cascade: area->cascadeSubWindows(); break;
    case AppCommand::Tile: area->tileSubWindows(); break;
    case AppCommand::ArrangeIcons:
      // Minimised windows line up along the bottom when the others are tiled.
      for (QMdiSubWindow* window : area->subWindowList()) {
        if (window->isMinimized()) window->showMinimized();
      }
      break;
    default: break;
  }
}

// Picking the current language does nothing. Otherwise only the stored choice and the menu checks
// change; the screen text is not reloaded here, hence the restart message.
void CVelmoraApp::chooseLanguage(int stored) {
  if (stored == settings_.language) return;
  settings_.language = stored;
  frame_->showChoices(settings_.language, settings_.agent);
  ctx_.say(AppMsg::RestartForLanguage, Buttons::Ok, Icon::Information);
}

// The flag flips whether or not the assistant starts; the greeting is spoken only after a
// successful start.
void CVelmoraApp::toggleAssistant() {
  settings_.agent = !settings_.agent;
  if (settings_.agent) {
    if (assistant_->start()) assistant_->speak(uiText(ctx_, AppMsg::AssistantHello));
  } else {
    assistant_->stop();
  }
  frame_->showChoices(settings_.language, settings_.agent);
}

// The dialog works on settings_ and the tips file for the context's language; the tip settings are
// written to the store as soon as it closes.
void CVelmoraApp::showTip() {
  CTipDlg tip(frame_.get(), ctx_, settings_, tipsFilePath(settings_, ctx_.language));
  tip.exec();
  storeTipSettings(store_, settings_);
}

// The help window is made once, for the language current at that moment; later calls reuse it,
// change the page and bring it to the front.
void CVelmoraApp::showHelp(const QString& page) {
  if (!help_) help_ = new CHelpWindow(ctx_, helpFolder(settings_, ctx_.language));
  help_->showPage(page);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

// Callers must have checked that a meet is open, because document is dereferenced unchecked. An
// unsaved meet is named by its document title and a saved one by its path in Windows-1252; the
// logo files carry the same nation-1 test as start.
JobInput CVelmoraApp::jobInput(const ReportRequest& request) {
  const Document* document = documents_->document();
  LogoFiles files{settings_.logoLeft, settings_.logoRight, settings_.logoBottom,
                  settings_.nation == 1};
  const std::string fileName =
      document->path.empty() ? documents_->title() : toCp1252(fromPath(document->path));
  return printJobFor(ctx_, document->meet, request, files, fileName);
}

// Every report output is checked with the SaveAsPdf refusal, whichever command started it. The
// request is built from the meet and the remembered PrintSettings, so what the chooser stored
// there is used; a failed report text returns false with no message here.
bool CVelmoraApp::prepareReport(ReportText& text, JobInput& input) {
  Document* document = documents_->document();
  if (!document) return false;
  if (const std::optional<Message> refused = refusal(AppCommand::SaveAsPdf, commandState())) {
    ctx_.say(*refused, Buttons::Ok, Icon::Warning);
    return false;
  }
  const ReportRequest request = requestFor(document->meet, ctx_.part<PrintSettings>());
  if (!reportTextFor(ctx_, document->meet, request, text)) return false;
  input = jobInput(request);
  return true;
}

// A quick view overwrites the stored PrintSettings with the preset for the meet's current event,
// the chosen sex and the report language, so that change remains after the preview. A cancelled
// chooser returns false before any report is built.
bool CVelmoraApp::printCommand(ReportText& text, JobInput& input) {
  Document* document = documents_->document();
  if (!document) return false;
  PrintSettings& settings = ctx_.part<PrintSettings>();
  if (quickView_) {
    settings =
        quickViewSettings(settings, document->meet.currentEvent, *quickView_, reportLanguage(ctx_));
  }
  if (!chooseReport(frame_.get(), ctx_, document->meet, settings, quickView_.has_value())) {
    return false;
  }
  if (!prepareReport(text, input)) return false;
  // The same flag is copied into the job's setup.
  input.setup.quickView = quickView_.has_value();
  return true;
}

// Runs the print command twice. The first pass, with quickView_ empty, is the plain chooser and
// report; its text is discarded, and a cancel or refusal returns false before the flag is set. The
// second pass runs with the flag set, so the chooser is preset, and the preview appears only if
// that pass also succeeds. Example: sex F, first pass accepted, second chooser cancelled gives
// false, nothing shown, and an empty flag again.
bool CVelmoraApp::quickView(SexChoice sex) {
  {
    ReportText text;
    JobInput input;
    if (!printCommand(text, input)) return false;
  }
  // The scope sets quickView_ to sex and clears it when quickView returns, whatever the result.
  const QuickViewScope scope(quickView_, sex);
  ReportText text;
  JobInput input;
  return printCommand(text, input) && printer_.preview(frame_.get(), text, input);
}

void CVelmoraApp::reportCommand(AppCommand command) {
  ReportText text;
  JobInput input;
  if (!printCommand(text, input)) return;
  switch (command) {
    case AppCommand::Print: printer_.print(frame_.get(), text, input); break;
    case AppCommand::PrintPreview: printer_.preview(frame_.get(), text, input); break;
    case AppCommand::SaveAsPdf: {
      // The suggested file is the job's document title plus '.pdf' in the last report folder; for
      // example, rptDir '/r' and title 'Winter' suggest '/r/Winter.pdf'.
      const QString suggested = QDir(settings_.rptDir).filePath(input.documentTitle + ".pdf");
      const QString path = QFileDialog::getSaveFileName(frame_.get(), QString(), suggested,
                                                        uiText(ctx_, AppMsg::PdfFilter));
      // A cancelled dialog gives an empty path, so nothing is written and rptDir keeps its value.
      if (path.isEmpty()) return;
      // The chosen folder is remembered for the next PDF, even if writing the file then fails.
      settings_.rptDir = QFileInfo(path).absolutePath();
      printer_.saveAsPdf(path, text, input);
      break;
    }
    default: break;
  }
}

// Skips the chooser, so the report follows the remembered print choices directly. False when
// refused or when the PDF was not written.
bool CVelmoraApp::writeReportPdf(const QString& path) {
  ReportText text;
  JobInput input;
  return prepareReport(text, input) && printer_.saveAsPdf(path, text, input);
}

// The text and job are moved into the dialog, which the caller owns and must show; null when
// prepareReport refused.
std::unique_ptr<QPrintPreviewDialog> CVelmoraApp::previewReport() {
  ReportText text;
  JobInput input;
  if (!prepareReport(text, input)) return nullptr;
  return printer_.previewDialog(frame_.get(), std::move(text), std::move(input));
}

// Settings are stored and the calculator closed before the meet is asked to close, so these steps
// happen even when the user keeps the meet and exit returns false. The help window and the
// assistant are shut only after a successful close.
bool CVelmoraApp::exit() {
  if (assistant_ && assistant_->running()) assistant_->play("Wave");
  storeStartupSettings(store_, settings_);
  calculator_.close();
  if (documents_->document()) {
    if (!documents_->closeDocument()) return false;
    meetClosed();
  }
  if (help_) help_->close();
  if (assistant_) assistant_->stop();
  return true;
}

}  // namespace velmora
