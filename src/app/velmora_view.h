#pragma once
// The main view of an open meet: a banner and the twelve buttons, each with
// its caption, that start every task. The buttons send the same commands as
// the menus.

#include <QWidget>
#include <functional>
#include <map>

#include "app/app_commands.h"
#include "core/context.h"
#include "reports/print_settings.h"

class QLabel;
class QPushButton;

namespace velmora {

class CVelmoraView : public QWidget {
 public:
  CVelmoraView(QWidget* parent, const ProgramContext& ctx, const QColor& background);

  void setCommandHandler(std::function<void(AppCommand)> handler) { handler_ = std::move(handler); }
  void setQuickViewHandler(std::function<bool(SexChoice)> handler) {
    quickViewHandler_ = std::move(handler);
  }
  // The score screen's "Fast &View": the unofficial results of the run it
  // shows, for the sex it shows, in the print preview. False when nothing
  // was shown.
  bool quickView(SexChoice sex);
  // The meet's name and size under the banner.
  void showMeet(const QString& title, int entrants, int events);
  // Each button enabled as its command is.
  void applyState(const CommandState& state);
  QPushButton* button(AppCommand command) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  const ProgramContext& ctx_;
  std::function<void(AppCommand)> handler_;
  std::function<bool(SexChoice)> quickViewHandler_;
  std::map<AppCommand, QPushButton*> buttons_;
  QLabel* banner_;
  QLabel* meetLine_;
  QColor background_;
};

}  // namespace velmora
