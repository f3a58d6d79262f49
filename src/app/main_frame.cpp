/*
 * The main window: an MDI area for the meet's windows, one QAction per AppCommand built from a
 * spec table, a toolbar, a status bar of panes, and a menu bar rebuilt for the current state.
 * Every command action calls handler_ with its command. applyState rebuilds the menus when needed
 * and sets each action's visibility and enabled state from availability(). A ten-second timer and
 * an application-wide key filter keep the date, time and lock panes current. closeEvent asks
 * closeHandler_ whether the window may close.
 */
#include "app/main_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "app/app_messages.h"
#include "app/app_settings.h"
#include "app/qt_text.h"
#include "app/toolbar_icons.h"
#include "core/clock.h"
#include "reports/reports_messages.h"

namespace velmora {
namespace {

// Refresh period of the date, time and lock panes: 10 s.
constexpr int kPaneRefreshMs = 10000;

// One row of the command table: menu text, status-bar prompt (also the What's This text),
// shortcuts, and whether the action is a toggle.
struct CommandSpec {
  AppCommand command;
  AppMsg text;
  AppMsg prompt;
  std::vector<QKeySequence> keys;
  bool checkable = false;
};

const std::vector<CommandSpec>& commandSpecs() {
  using C = AppCommand;
  using M = AppMsg;
  // Built once on first use; the first key of each list is the primary shortcut shown in menus.
  static const std::vector<CommandSpec> specs = {
      {C::New, M::CmdNew, M::PromptNew, {QKeySequence("Ctrl+N")}},
      {C::Open, M::CmdOpen, M::PromptOpen, {QKeySequence("Ctrl+O")}},
      {C::Close, M::CmdClose, M::PromptClose, {}},
      {C::Save, M::CmdSave, M::PromptSave, {QKeySequence("Ctrl+S")}},
      {C::SaveAs, M::CmdSaveAs, M::PromptSaveAs, {}},
      {C::BackupCopy, M::CmdBackupCopy, M::PromptBackupCopy, {QKeySequence("Ctrl+B")}},
      {C::QuickSave, M::CmdQuickSave, M::PromptQuickSave, {QKeySequence("Ctrl+Q")}},
      {C::Import, M::CmdImport, M::PromptImport, {}},
      {C::Merge, M::CmdMerge, M::PromptMerge, {}},
      {C::AutoReg, M::CmdAutoReg, M::PromptAutoReg, {}},
      {C::EmailResults, M::CmdEmailResults, M::PromptEmailResults, {}},
      {C::EmailMeetFile, M::CmdEmailMeetFile, M::PromptEmailMeetFile, {}},
      {C::AdvancedExport, M::CmdAdvancedExport, M::PromptAdvancedExport, {}},
      {C::Print, M::CmdPrint, M::PromptPrint, {QKeySequence("Ctrl+P")}},
      {C::PrintPreview, M::CmdPrintPreview, M::PromptPrintPreview, {}},
      {C::SaveAsPdf, M::CmdSaveAsPdf, M::PromptSaveAsPdf, {}},
      {C::PrintSetup, M::CmdPrintSetup, M::PromptPrintSetup, {}},
      {C::Exit, M::CmdExit, M::PromptExit, {}},
      {C::Undo, M::CmdUndo, M::PromptUndo, {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}},
      {C::Cut, M::CmdCut, M::PromptCut, {QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}},
      {C::Copy, M::CmdCopy, M::PromptCopy, {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}},
      {C::Paste, M::CmdPaste, M::PromptPaste, {QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")}},
      {C::Toolbar, M::CmdToolbar, M::PromptToolbar, {}, true},
      {C::StatusBar, M::CmdStatusBar, M::PromptStatusBar, {}, true},
      {C::LanguageAutomatic, M::CmdLanguageAutomatic, M::PromptLanguage, {}, true},
      {C::LanguageEnglish, M::CmdLanguageEnglish, M::PromptLanguage, {}, true},
      {C::LanguageFrench, M::CmdLanguageFrench, M::PromptLanguage, {}, true},
      {C::Assistant, M::CmdAssistant, M::PromptAssistant, {}, true},
      {C::Register, M::CmdRegister, M::PromptRegister, {}},
      {C::RunOrder, M::CmdRunOrder, M::PromptRunOrder, {}},
      {C::Scores, M::CmdScores, M::PromptScores, {}},
      {C::Options, M::CmdOptions, M::PromptOptions, {}},
      {C::NewWindow, M::CmdNewWindow, M::PromptNewWindow, {}},
      {C::Cascade, M::CmdCascade, M::PromptCascade, {}},
      {C::Tile, M::CmdTile, M::PromptTile, {}},
      {C::ArrangeIcons, M::CmdArrangeIcons, M::PromptArrangeIcons, {}},
      {C::AutoSave, M::CmdAutoSave, M::PromptAutoSave, {}},
      {C::Calculator, M::CmdCalculator, M::PromptCalculator, {}},
      {C::Status, M::CmdStatus, M::PromptStatus, {}},
      {C::Contents, M::CmdContents, M::PromptContents, {QKeySequence(Qt::Key_F1)}},
      {C::UsingHelp, M::CmdUsingHelp, M::PromptUsingHelp, {}},
      {C::TipOfTheDay, M::CmdTipOfTheDay, M::PromptTipOfTheDay, {}},
      {C::About, M::CmdAbout, M::PromptAbout, {}},
      {C::ContextHelp, M::CmdContextHelp, M::PromptContextHelp, {QKeySequence("Shift+F1")}},
  };
  return specs;
}

// Whether a lock key's light is on, from the kernel's keyboard lights; false
// where they cannot be read.
bool lockLightOn(const QString& name) {
  const QDir leds("/sys/class/leds");
  // Each LED folder whose name ends in "::" and the key name is tried; any one with a positive
  // brightness counts as on.
  for (const QString& entry : leds.entryList({"*::" + name}, QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile brightness(leds.filePath(entry + "/brightness"));
    // A file that cannot be opened or holds no positive number is skipped, and the next match is
    // tried.
    if (brightness.open(QIODevice::ReadOnly) && brightness.readAll().trimmed().toInt() > 0) {
      return true;
    }
  }
  return false;
}

QLabel* pane(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setAlignment(Qt::AlignCenter);
  label->setContentsMargins(4, 0, 4, 0);
  return label;
}

// The lock pane keeps its width whether its key is on or off.
void showLock(QLabel* label, const QString& text, bool on) {
  // The width is the text's advance plus 14 pixels and is set even while off, so an off key leaves
  // an empty pane of the same size.
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 14);
  label->setText(on ? text : QString());
}

}  // namespace

CMainFrame::CMainFrame(ProgramContext& ctx, const QColor& clientColour) : ctx_(ctx) {
  setWindowTitle("Velmora");
  mdi_ = new QMdiArea(this);
  // An invalid client colour falls back to dark grey.
  mdi_->setBackground(clientColour.isValid() ? QBrush(clientColour) : QBrush(Qt::darkGray));
  setCentralWidget(mdi_);
  // Actions must exist first: the toolbar and status bar look them up in actions_.
  makeActions();
  makeToolbar();
  makeStatusBar();
  // Watches events of every object so lock keys refresh the panes at once; see eventFilter.
  qApp->installEventFilter(this);
  connect(&clockTimer_, &QTimer::timeout, this, [this] { refreshPanes(); });
  clockTimer_.start(kPaneRefreshMs);
  // Fills the panes now rather than at the first 10 s tick.
  refreshPanes();
  resize(1100, 760);
}

QAction* CMainFrame::make(AppCommand command) {
  auto* action = new QAction(this);
  // Named "command" plus the enum's integer value, so an action can be found by name.
  action->setObjectName(QString("command%1").arg(static_cast<int>(command)));
  connect(action, &QAction::triggered, this, [this, command] {
    // With no handler set, triggering does nothing.
    if (handler_) handler_(command);
  });
  actions_[command] = action;
  return action;
}

void CMainFrame::makeActions() {
  languages_ = new QActionGroup(this);
  for (const CommandSpec& entry : commandSpecs()) {
    QAction* action = make(entry.command);
    action->setText(uiText(ctx_, entry.text));
    action->setStatusTip(uiText(ctx_, entry.prompt));
    action->setWhatsThis(uiText(ctx_, entry.prompt));
    action->setIcon(commandIcon(entry.command));
    // Icons show on the toolbar only, not beside menu texts.
    action->setIconVisibleInMenu(false);
    QList<QKeySequence> keys(entry.keys.begin(), entry.keys.end());
    action->setShortcuts(keys);
    action->setCheckable(entry.checkable);
  }
  for (AppCommand language :
       {AppCommand::LanguageAutomatic, AppCommand::LanguageEnglish, AppCommand::LanguageFrench}) {
    // A QActionGroup is exclusive by default, so checking one language unchecks the other two.
    languages_->addAction(actions_[language]);
  }
  // Toolbar and status bar start visible, so their toggles start checked.
  actions_[AppCommand::Toolbar]->setChecked(true);
  actions_[AppCommand::StatusBar]->setChecked(true);
  // Keys without a menu item still work through the window.
  addAction(actions_[AppCommand::QuickSave]);
  for (const char* key : {"F6", "Shift+F6"}) {
    auto* pane = new QAction(this);
    pane->setShortcut(QKeySequence(key));
    const bool next = QString(key) == "F6";
    connect(pane, &QAction::triggered, this, [this, next] {
      // F6 activates the next MDI child window, Shift+F6 the previous one.
      next ? mdi_->activateNextSubWindow() : mdi_->activatePreviousSubWindow();
    });
    addAction(pane);
  }
  // A fixed pool of kRecentFilesShown actions is made once; buildMenus relabels and inserts only
  // those it needs.
  for (int i = 0; i < kRecentFilesShown; ++i) {
    auto* recent = new QAction(this);
    recent->setStatusTip(uiText(ctx_, AppMsg::PromptRecentFile));
    connect(recent, &QAction::triggered, this, [this, i] {
      // The index is checked because shownRecent_ can be shorter than the pool; the stored path,
      // not the label, goes to recentHandler_.
      if (recentHandler_ && i < shownRecent_.size()) recentHandler_(shownRecent_[i]);
    });
    recentActions_.push_back(recent);
  }
}

void CMainFrame::makeToolbar() {
  toolbar_ = addToolBar(QString());
  toolbar_->setObjectName("toolbar");
  toolbar_->setMovable(false);
  toolbar_->setIconSize(QSize(24, 24));
  using C = AppCommand;
  const std::vector<std::vector<C>> groups = {{C::New, C::Open, C::Save},
                                              {C::Cut, C::Copy, C::Paste},
                                              {C::Print, C::PrintPreview},
                                              {C::Register, C::RunOrder, C::Scores, C::Options},
                                              {C::About, C::ContextHelp}};
  for (const std::vector<C>& group : groups) {
    // A separator goes before every group but the first.
    if (group != groups.front()) toolbar_->addSeparator();
    for (C command : group) toolbar_->addAction(actions_[command]);
  }
  QAction* toolbarShown = actions_[C::Toolbar];
  // The View toggle and the toolbar's visibility follow each other both ways; setChecked with an
  // unchanged value emits nothing, so the loop stops.
  connect(toolbarShown, &QAction::toggled, toolbar_, &QToolBar::setVisible);
  connect(toolbar_, &QToolBar::visibilityChanged, toolbarShown, &QAction::setChecked);
}

void CMainFrame::makeStatusBar() {
  QStatusBar* bar = statusBar();
  idle_ = new QLabel(bar);
  idle_->setObjectName("messagePane");
  idle_->setContentsMargins(4, 0, 4, 0);
  // Stretch 1 gives the message pane all the width the permanent panes leave.
  bar->addWidget(idle_, 1);
  caps_ = pane(bar);
  num_ = pane(bar);
  scroll_ = pane(bar);
  date_ = pane(bar);
  time_ = pane(bar);
  date_->setObjectName("datePane");
  time_->setObjectName("timePane");
  // Permanent widgets sit at the right and stay visible while a temporary message shows.
  for (QLabel* label : {caps_, num_, scroll_, date_, time_}) bar->addPermanentWidget(label);
  setMessage(QString());
  // The prompt of a highlighted menu item shows in the message pane; the
  // status bar's own tip label would hide the panes.
  connect(bar, &QStatusBar::messageChanged, this, [this, bar](const QString& text) {
    // The clearMessage below emits messageChanged with an empty text; returning here keeps that
    // from resetting the pane.
    if (text.isEmpty()) return;
    bar->clearMessage();
    setMessage(text);
  });
  QAction* statusShown = actions_[AppCommand::StatusBar];
  connect(statusShown, &QAction::toggled, bar, &QStatusBar::setVisible);
}

void CMainFrame::buildMenus(bool meetOpen, const QStringList& recentFiles) {
  // Clearing the bar redoes every menu, so this is done only on the first call or when the meet
  // state or recent list differs.
  if (menusBuilt_ && meetOpen == meetMenu_ && recentFiles == shownRecent_) return;
  menusBuilt_ = true;
  meetMenu_ = meetOpen;
  // mid(0, n) keeps at most the first n entries; a shorter list is kept whole.
  shownRecent_ = recentFiles.mid(0, kRecentFilesShown);
  QMenuBar* bar = menuBar();
  // The shared actions are children of the window, so only the menus and the placement of actions
  // are redone.
  bar->clear();
  const auto menu = [&](AppMsg title) {
    QMenu* made = bar->addMenu(uiText(ctx_, title));
    // When a menu closes, the message pane returns to its idle text.
    connect(made, &QMenu::aboutToHide, this, [this] { setMessage(QString()); });
    return made;
  };
  const auto add = [&](QMenu* into, AppCommand command) { into->addAction(actions_[command]); };
  using C = AppCommand;

  QMenu* file = menu(AppMsg::MenuFile);
  add(file, C::New);
  add(file, C::Open);
  if (meetOpen) {
    add(file, C::Close);
    add(file, C::Save);
    add(file, C::SaveAs);
    add(file, C::BackupCopy);
    file->addSeparator();
    add(file, C::Import);
    add(file, C::Merge);
    add(file, C::AutoReg);
    QMenu* exportMenu = file->addMenu(uiText(ctx_, AppMsg::MenuExportEmail));
    add(exportMenu, C::EmailResults);
    add(exportMenu, C::EmailMeetFile);
    // The separator goes with the mail commands when they are hidden.
    QAction* mailSeparator = exportMenu->addSeparator();
    // Named so applyState can find it and hide it along with the mail commands.
    mailSeparator->setObjectName("mailSeparator");
    add(exportMenu, C::AdvancedExport);
    file->addSeparator();
    add(file, C::Print);
    add(file, C::PrintPreview);
    add(file, C::SaveAsPdf);
  }
  add(file, C::PrintSetup);
  // The separator appears only when at least one recent file is listed.
  if (!shownRecent_.isEmpty()) file->addSeparator();
  for (int i = 0; i < static_cast<int>(recentActions_.size()); ++i) {
    QAction* recent = recentActions_[i];
    if (i >= shownRecent_.size()) continue;
    // Labels like "&1 meet.vlm": the number is the access key, only the file name shows, and the
    // tooltip holds the full path.
    recent->setText(QString("&%1 %2").arg(i + 1).arg(QFileInfo(shownRecent_[i]).fileName()));
    recent->setToolTip(shownRecent_[i]);
    file->addAction(recent);
  }
  file->addSeparator();
  add(file, C::Exit);

  if (meetOpen) {
    QMenu* edit = menu(AppMsg::MenuEdit);
    for (C command : {C::Undo, C::Cut, C::Copy, C::Paste}) add(edit, command);
  }

  QMenu* view = menu(AppMsg::MenuView);
  add(view, C::Toolbar);
  add(view, C::StatusBar);
  view->addSeparator();
  QMenu* language = view->addMenu(uiText(ctx_, AppMsg::MenuLanguage));
  for (C command : {C::LanguageAutomatic, C::LanguageEnglish, C::LanguageFrench}) {
    add(language, command);
  }
  add(view, C::Assistant);

  if (meetOpen) {
    // The menu bar would show a toolbar picture instead of the text: its
    // top-level commands are text-only twins of the toolbar's.
    for (C command : {C::Register, C::RunOrder, C::Scores, C::Options}) {
      // Each twin copies the text, prompt and enabled state now and then follows enabled changes;
      // triggering it triggers the real action, so handler_ sees the same command.
      QAction* twin = bar->addAction(actions_[command]->text());
      twin->setStatusTip(actions_[command]->statusTip());
      twin->setEnabled(actions_[command]->isEnabled());
      connect(twin, &QAction::triggered, actions_[command], &QAction::trigger);
      connect(actions_[command], &QAction::enabledChanged, twin, &QAction::setEnabled);
    }
    QMenu* window = menu(AppMsg::MenuWindow);
    for (C command : {C::NewWindow, C::Cascade, C::Tile, C::ArrangeIcons}) add(window, command);
    window->addSeparator();
    for (C command : {C::AutoSave, C::Calculator, C::Status}) add(window, command);
  }

  QMenu* help = menu(AppMsg::MenuHelp);
  add(help, C::Contents);
  add(help, C::UsingHelp);
  // Tip of the Day is listed only with a meet open.
  if (meetOpen) add(help, C::TipOfTheDay);
  help->addSeparator();
  add(help, C::About);
}

void CMainFrame::applyState(const CommandState& state, const QStringList& recentFiles) {
  buildMenus(state.meetOpen, recentFiles);
  for (auto& [command, action] : actions_) {
    const Availability shown = availability(command, state);
    // Shown unless Hidden and enabled only when Enabled, so a shown but disabled command is
    // greyed.
    action->setVisible(shown != Availability::Hidden);
    action->setEnabled(shown == Availability::Enabled);
  }
  // The separator exists only when a meet is open, since buildMenus adds it only then.
  if (QAction* separator = menuBar()->findChild<QAction*>("mailSeparator")) {
    separator->setVisible(state.mailAvailable);
  }
  // The meet's commands of the toolbar show only with a meet.
  for (AppCommand command : {AppCommand::Save, AppCommand::Cut, AppCommand::Copy, AppCommand::Paste,
                             AppCommand::Print, AppCommand::PrintPreview, AppCommand::Register,
                             AppCommand::RunOrder, AppCommand::Scores, AppCommand::Options}) {
    // Runs after the availability loop, so without a meet it overrides any Enabled result.
    if (!state.meetOpen) actions_[command]->setEnabled(false);
  }
}

void CMainFrame::showChoices(int language, bool assistant) {
  // 1 is English, 2 French, and any other value automatic.
  const AppCommand chosen = language == 1   ? AppCommand::LanguageEnglish
                            : language == 2 ? AppCommand::LanguageFrench
                                            : AppCommand::LanguageAutomatic;
  actions_[chosen]->setChecked(true);
  actions_[AppCommand::Assistant]->setChecked(assistant);
}

// at() throws for a command with no action, instead of inserting a null one as operator[] would.
QAction* CMainFrame::action(AppCommand command) const { return actions_.at(command); }

QStringList CMainFrame::menuTitles() const {
  QStringList titles;
  for (QAction* top : menuBar()->actions()) {
    // Counts both menus and the text-only twins, skipping hidden entries and separators.
    if (top->isVisible() && !top->isSeparator()) titles << top->text();
  }
  return titles;
}

void CMainFrame::setMessage(const QString& text) {
  // An empty text shows the idle prompt rather than a blank pane.
  idle_->setText(text.isEmpty() ? uiText(ctx_, CoreMsg::StatusIdle) : text);
}

QString CMainFrame::message() const { return idle_->text(); }

QString CMainFrame::dateText() const { return date_->text(); }
QString CMainFrame::timeText() const { return time_->text(); }

void CMainFrame::refreshPanes() {
  const std::tm now = localNow(ctx_.clock());
  // tm_wday counts from Sunday, so 0 picks WeekdaySunday and 3 the message three after it.
  const std::string weekday =
      ctx_.text(static_cast<ReportsMsg>(static_cast<int>(ReportsMsg::WeekdaySunday) + now.tm_wday));
  // tm_mon counts from 0 and tm_year from 1900: tm_mon 2 gives month 3, and tm_year 124 gives 24.
  date_->setText(uiFormat(ctx_, AppMsg::PaneDate, weekday.c_str(), now.tm_mon + 1, now.tm_mday,
                          now.tm_year % 100));
  // A twelve-hour clock: hours 0 and 12 show as 12, and 13 as 1.
  const int hour12 = now.tm_hour % 12 == 0 ? 12 : now.tm_hour % 12;
  time_->setText(uiFormat(ctx_, AppMsg::PaneTime, hour12, now.tm_min));
  showLock(caps_, uiText(ctx_, AppMsg::PaneCaps), lockLightOn("capslock"));
  showLock(num_, uiText(ctx_, AppMsg::PaneNum), lockLightOn("numlock"));
  showLock(scroll_, uiText(ctx_, AppMsg::PaneScroll), lockLightOn("scrolllock"));
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // With no handler the window closes; a handler returning false keeps it open.
  if (closeHandler_ && !closeHandler_()) {
    event->ignore();
    return;
  }
  event->accept();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  // Caps, Num and Scroll Lock change the panes at once, not 10 s later.
  if (event->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // The panes are re-read on release, after the key's light has had its chance to change.
    if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock) {
      refreshPanes();
    }
  }
  // The event is handed to the base filter and is not consumed here.
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace velmora
