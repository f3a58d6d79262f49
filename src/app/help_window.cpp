/*
 * A top-level window around a QTextBrowser that shows HTML pages from one help folder. The back
 * and forward buttons follow the browser's history and are enabled only while it reports history
 * in that direction. The home button goes through showPage. For a page absent from the folder,
 * showPage shows a fixed missing-help text instead.
 */
#include "app/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/app_messages.h"
#include "app/qt_text.h"

namespace velmora {

CHelpWindow::CHelpWindow(const ProgramContext& ctx, const QString& helpFolder)
    : QWidget(nullptr, Qt::Window), folder_(helpFolder) {
  setWindowTitle(uiText(ctx, AppMsg::HelpTitle));
  // Formatted once with the folder path in it, so showPage needs no context later.
  missing_ = uiFormat(ctx, AppMsg::HelpMissing, toCp1252(helpFolder).c_str());
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  auto* back = new QPushButton(uiText(ctx, AppMsg::HelpBack), this);
  auto* forward = new QPushButton(uiText(ctx, AppMsg::HelpForward), this);
  auto* home = new QPushButton(uiText(ctx, AppMsg::HelpHome), this);
  bar->addWidget(home);
  bar->addWidget(back);
  bar->addWidget(forward);
  bar->addStretch();
  layout->addLayout(bar);
  browser_ = new QTextBrowser(this);
  // Relative links and images inside a page resolve against the help folder.
  browser_->setSearchPaths({helpFolder});
  browser_->setOpenExternalLinks(true);
  layout->addWidget(browser_);
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(home, &QPushButton::clicked, this, [this] { showPage("index.html"); });
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
  // Both start disabled until the browser first reports history.
  back->setEnabled(false);
  forward->setEnabled(false);
  resize(760, 640);
}

void CHelpWindow::showPage(const QString& page) {
  // A missing page is never loaded; the browser shows the plain missing-help text instead.
  if (!QFileInfo::exists(QDir(folder_).filePath(page))) {
    browser_->setPlainText(missing_);
    return;
  }
  browser_->setSource(QUrl::fromLocalFile(QDir(folder_).filePath(page)));
}

// Only the file name of the current source, such as "index.html", without the folder.
QString CHelpWindow::currentPage() const { return browser_->source().fileName(); }

QString CHelpWindow::pageText() const { return browser_->toPlainText(); }

}  // namespace velmora
