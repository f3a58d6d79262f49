#pragma once
// The main window: the menu bar (a short one without a meet, the full one
// with a meet), the toolbar, the status bar with its message, lock-key, date
// and time panes, and the client area where the meet's view lives.

#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <map>

#include "app/app_commands.h"
#include "core/context.h"

class QAction;
class QActionGroup;
class QLabel;
class QMdiArea;
class QToolBar;

namespace velmora {

class CMainFrame : public QMainWindow {
 public:
  CMainFrame(ProgramContext& ctx, const QColor& clientColour);

  void setCommandHandler(std::function<void(AppCommand)> handler) { handler_ = std::move(handler); }
  void setRecentFileHandler(std::function<void(const QString&)> handler) {
    recentHandler_ = std::move(handler);
  }
  // Exit through the window's close box goes through the same command.
  void setCloseHandler(std::function<bool()> handler) { closeHandler_ = std::move(handler); }

  // The menu of the state, the recent files (four shown) and every command
  // enabled, disabled or hidden by the rules.
  void applyState(const CommandState& state, const QStringList& recentFiles);
  // The language chosen in the settings (0 automatic, 1 English, 2 French)
  // and the reading assistant's switch, as the View menu shows them.
  void showChoices(int language, bool assistant);

  QAction* action(AppCommand command) const;
  QMdiArea* clientArea() const { return mdi_; }
  QToolBar* toolbar() const { return toolbar_; }
  QMenuBar* menus() const { return menuBar(); }
  // Texts of the top-level menus as shown, for tests and help.
  QStringList menuTitles() const;

  // The message pane: a text, or the idle text when empty.
  void setMessage(const QString& text);
  QString message() const;
  // Recomputes the date, time and lock-key panes (every 10 seconds).
  void refreshPanes();
  QString dateText() const;
  QString timeText() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void makeActions();
  void makeToolbar();
  void makeStatusBar();
  void buildMenus(bool meetOpen, const QStringList& recentFiles);
  QAction* make(AppCommand command);

  ProgramContext& ctx_;
  std::function<void(AppCommand)> handler_;
  std::function<void(const QString&)> recentHandler_;
  std::function<bool()> closeHandler_;
  std::map<AppCommand, QAction*> actions_;
  std::vector<QAction*> recentActions_;
  QActionGroup* languages_ = nullptr;
  QMdiArea* mdi_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  QLabel* idle_ = nullptr;
  QLabel* caps_ = nullptr;
  QLabel* num_ = nullptr;
  QLabel* scroll_ = nullptr;
  QLabel* date_ = nullptr;
  QLabel* time_ = nullptr;
  QTimer clockTimer_;
  bool meetMenu_ = false;
  bool menusBuilt_ = false;
  QStringList shownRecent_;
};

}  // namespace velmora
