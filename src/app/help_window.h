#pragma once
// The help window: the bundled HTML pages of the screen language, with
// back, forward and contents.

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace velmora {

class ProgramContext;

class CHelpWindow : public QWidget {
 public:
  CHelpWindow(const ProgramContext& ctx, const QString& helpFolder);
  // Shows a page of the folder ("index.html", "using_help.html", ...).
  void showPage(const QString& page);
  QString currentPage() const;
  QString pageText() const;

 private:
  QTextBrowser* browser_;
  QString folder_;
  QString missing_;
};

}  // namespace velmora
