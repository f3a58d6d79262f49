#pragma once
// The application: start-up, the commands of the main window and the
// shutdown. It owns the settings, the document, the main window and the
// platform services, and routes every command to the part that carries it
// out.

#include <QPointer>
#include <QSettings>
#include <QString>
#include <memory>
#include <optional>

#include "app/app_commands.h"
#include "app/app_settings.h"
#include "app/calculator.h"
#include "app/dialog_colour.h"
#include "app/help_window.h"
#include "app/mail_commands.h"
#include "app/mail_service.h"
#include "app/reading_assistant.h"
#include "app/report_printer.h"
#include "app/velmora_view.h"
#include "core/context.h"
#include "document/document.h"
#include "reports/report_request.h"

namespace velmora {

class CMainFrame;
class QtPrompter;

// What the start-up shows; tests and the headless run turn the screens off.
struct StartOptions {
  QString programDir;       // where the program's own files are
  QString commandLineFile;  // offered first in the starting menu
  bool splash = true;
  bool startMenu = true;
  bool tipOfTheDay = true;
};

class CVelmoraApp {
 public:
  // `prompter` is the desktop's prompter the context was made on, or null
  // (tests give the context a scripted one). `dialogs` are the document's
  // file dialogs; null takes the platform's.
  CVelmoraApp(ProgramContext& ctx, QSettings& store, QtPrompter* prompter = nullptr,
              DocumentDialogs* dialogs = nullptr);
  ~CVelmoraApp();

  // Reads the settings (the screen language was chosen before, see
  // chooseLanguage), creates and shows the main window, then the splash,
  // the starting menu and the tip of the day as the options say.
  void start(const StartOptions& options);

  // Carries out a command of a menu, key, toolbar button or view button, or
  // refuses it with its message.
  void run(AppCommand command);
  void openRecent(const QString& path);
  // Opens a meet file as the starting menu does: the folder becomes DataDir.
  bool openFile(const QString& path);

  // The shutdown sequence; false when the user kept a changed meet open.
  bool exit();

  // The report of the remembered print choices (PrintSettings) into a PDF,
  // or in a preview window not yet shown (null when refused).
  bool writeReportPdf(const QString& path);
  std::unique_ptr<QPrintPreviewDialog> previewReport();

  // The score screen's "Fast &View" of the run it shows: the print command as
  // usual with preview on, then, when that went through, the preview of the
  // unofficial run results of the meet's current event and run for `sex`.
  // False when a chooser was cancelled or the report refused.
  bool quickView(SexChoice sex);
  // The sex of the quick view whose preview command is under way; empty
  // outside one.
  std::optional<SexChoice> quickViewUnderWay() const { return quickView_; }

  CommandState commandState() const;
  CMainFrame& frame() { return *frame_; }
  CVelmoraView* view() const { return view_; }
  DocumentManager& documents() { return *documents_; }
  AppSettings& settings() { return settings_; }
  // The "Forms" colour of every dialog; null before start().
  DialogColourFilter* dialogColours() { return dialogColour_.get(); }
  ReportPrinter& printer() { return printer_; }
  CHelpWindow* helpWindow() const { return help_; }

 private:
  void showStartMenu(const StartOptions& options);
  void showTip();
  void showHelp(const QString& page);
  void meetOpened();
  void meetClosed();
  void refresh();
  void chooseLanguage(int stored);
  void toggleAssistant();
  void editFocused(const char* method);
  void windowCommand(AppCommand command);
  void reportCommand(AppCommand command);
  // The print command: the chooser (preset for a quick view), the checks and
  // the report text with its job; false when cancelled or refused.
  bool printCommand(ReportText& text, JobInput& input);
  CVelmoraView* newView();
  JobInput jobInput(const ReportRequest& request);
  bool prepareReport(ReportText& text, JobInput& input);

  ProgramContext& ctx_;
  QSettings& store_;
  QtPrompter* prompter_;
  std::unique_ptr<DocumentDialogs> ownDialogs_;
  DocumentDialogs* dialogs_;
  std::unique_ptr<DocumentManager> documents_;
  AppSettings settings_;
  std::unique_ptr<DialogColourFilter> dialogColour_;
  std::unique_ptr<CMainFrame> frame_;
  QPointer<CVelmoraView> view_;
  QPointer<CHelpWindow> help_;
  ReportPrinter printer_;
  MailService mail_;
  MailCommands mailCommands_{ctx_, mail_};
  Calculator calculator_;
  std::unique_ptr<ReadingAssistant> assistant_;
  std::optional<SexChoice> quickView_;
};

}  // namespace velmora
