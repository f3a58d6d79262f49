#pragma once
// The "Starting Menu": open the last meet or another one, or start a new one.

#include <QDialog>
#include <QStringList>
#include <functional>

#include "core/context.h"

class QComboBox;

namespace velmora {

class CStartMenu : public QDialog {
 public:
  enum class Choice { OpenListed, OpenOther, New, Cancelled };

  // `files`: the command-line file first (when given), then the recent files.
  CStartMenu(QWidget* parent, const ProgramContext& ctx, const QStringList& files,
             std::function<void()> help);

  Choice choice() const { return choice_; }
  // The listed file chosen with "&Last" or in the list.
  QString chosenFile() const;

 private:
  void choose(Choice choice);

  QComboBox* list_;
  Choice choice_ = Choice::Cancelled;
};

}  // namespace velmora
