/*
 * Shows one tip from the tips file and steps through the file, keeping the read position, the
 * file's time stamp and the show-at-start-up flag in AppSettings. The constructor reads the whole
 * file and shows the tip at the stored position. Next repeats that step, and done writes the check
 * box back on every close.
 */
#include "app/tip_dlg.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "app/app_messages.h"
#include "app/qt_text.h"
#include "core/tips_file.h"

namespace velmora {

CTipDlg::CTipDlg(QWidget* parent, const ProgramContext& ctx, AppSettings& settings,
                 const QString& tipsFile)
    : QDialog(parent), ctx_(ctx), settings_(settings) {
  setWindowTitle(uiText(ctx, AppMsg::TipTitle));
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(16, 16, 16, 16);
  auto* picture = new QLabel(this);
  picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
  picture->setAlignment(Qt::AlignTop);
  auto* heading = new QLabel(uiText(ctx, AppMsg::TipHeading), this);
  QFont big = heading->font();
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  heading->setFont(big);
  tip_ = new QLabel(this);
  tip_->setWordWrap(true);
  tip_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  tip_->setMinimumSize(380, 110);
  tip_->setObjectName("tip");
  tip_->setTextFormat(Qt::PlainText);
  showOnStartUp_ = new QCheckBox(uiText(ctx, AppMsg::TipShowOnStartUp), this);
  // tipStartUp 0 means show at start-up, so the box is checked for 0, and done stores 0 for
  // checked and 1 otherwise.
  showOnStartUp_->setChecked(settings.tipStartUp == 0);
  next_ = new QPushButton(uiText(ctx, AppMsg::TipNext), this);
  next_->setObjectName("next");
  auto* close = new QPushButton(uiText(ctx, AppMsg::TipClose), this);
  close->setDefault(true);

  layout->addWidget(picture, 0, 0, 2, 1);
  layout->addWidget(heading, 0, 1, 1, 2);
  layout->addWidget(tip_, 1, 1, 1, 2);
  layout->addWidget(showOnStartUp_, 2, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(next_);
  buttons->addWidget(close);
  layout->addLayout(buttons, 2, 2);
  connect(next_, &QPushButton::clicked, this, [this] { nextTip(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  QFile file(tipsFile);
  // Without a file, Next is disabled and no tip is read, so the stored position is left alone.
  if (!file.exists()) {
    tip_->setText(uiText(ctx, AppMsg::TipsFileMissing));
    next_->setEnabled(false);
    return;
  }
  // The modification time, as a UTC ISO string, identifies the file that the stored position
  // belongs to.
  const QString stamp = QFileInfo(tipsFile).lastModified().toUTC().toString(Qt::ISODate);
  if (stamp != settings_.tipTimeStamp) {
    // A new tips file starts from its first tip.
    settings_.tipTimeStamp = stamp;
    settings_.tipFilePos = 0;
  }
  // If opening fails, fileRead_ stays false and nextTip shows the trouble message.
  if (file.open(QIODevice::ReadOnly)) {
    bytes_ = file.readAll();
    fileRead_ = true;
  }
  nextTip();
}

QString CTipDlg::tipText() const { return tip_->text(); }

void CTipDlg::nextTip() {
  const std::string_view bytes(bytes_.constData(), static_cast<std::size_t>(bytes_.size()));
  // Qualified to call the tips-file parser rather than this member; it reads from the stored byte
  // offset.
  const std::optional<NextTip> tip =
      fileRead_ ? velmora::nextTip(bytes, static_cast<std::size_t>(settings_.tipFilePos))
                : std::nullopt;
  if (!tip) {
    // The tip shown stays.
    if (tip_->text().isEmpty()) tip_->setText(uiText(ctx_, AppMsg::TipsFileTrouble));
    return;
  }
  tip_->setText(QString::fromUtf8(tip->text.data(), static_cast<qsizetype>(tip->text.size())));
  // The offset after this tip, so the next click or the next start continues from there.
  settings_.tipFilePos = static_cast<qint64>(tip->next);
}

void CTipDlg::done(int result) {
  settings_.tipStartUp = showOnStartUp_->isChecked() ? 0 : 1;
  QDialog::done(result);
}

}  // namespace velmora
