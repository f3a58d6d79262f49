/*
 * Builds the about box from the program's release numbers and two live readings: memory from
 * /proc/meminfo and free space on the data folder's disk, each in megabytes. Both readers return 0
 * instead of failing, so the dialog always opens with a number on each line. The constructor lays
 * everything out on one grid. The logo fills column 0 over four rows, the text rows span columns 1
 * and 2, and the OK button runs across all three columns below.
 */
#include "app/about_dlg.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <system_error>

#include "app/app_messages.h"
#include "app/builtin_pictures.h"
#include "app/qt_text.h"
#include "core/version.h"

namespace velmora {

unsigned long availableMemoryMb() {
  QFile meminfo("/proc/meminfo");
  if (!meminfo.open(QIODevice::ReadOnly)) return 0;
  while (!meminfo.atEnd()) {
    const QByteArray line = meminfo.readLine();
    if (!line.startsWith("MemAvailable:")) continue;
    const QList<QByteArray> parts = line.simplified().split(' ');
    // simplified() folds the runs of spaces, so "MemAvailable:   8123456 kB" splits into three
    // parts and parts[1] is the kilobyte count: 8123456 / 1024 gives 7933. A number that does not
    // parse also comes out as 0.
    return parts.size() >= 2 ? parts[1].toULong() / 1024 : 0;
  }
  return 0;
}

unsigned long freeDiskMb(const QString& folder) {
  std::error_code error;
  const std::filesystem::space_info space = std::filesystem::space(toPath(folder), error);
  if (error) return 0;
  // available is in bytes and counts only what a non-privileged process may use; dividing by 1024
  // * 1024 gives whole megabytes, rounded down.
  return static_cast<unsigned long>(space.available / (1024 * 1024));
}

CAboutDlg::CAboutDlg(QWidget* parent, const ProgramContext& ctx, const QString& dataDir)
    : QDialog(parent) {
  setWindowTitle(uiText(ctx, AppMsg::AboutTitle));
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(16, 16, 16, 16);
  layout->setHorizontalSpacing(16);
  auto* picture = new QLabel(this);
  picture->setPixmap(QPixmap::fromImage(builtinLogo(LogoSlot::Left, false))
                         .scaled(72, 72, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  picture->setAlignment(Qt::AlignTop);
  layout->addWidget(picture, 0, 0, 4, 1);

  auto* version =
      new QLabel(uiFormat(ctx, AppMsg::AboutVersion, static_cast<unsigned>(kReleaseYear),
                          static_cast<unsigned>(kReleaseNumber)),
                 this);
  version->setObjectName("version");
  QFont bold = version->font();
  bold.setBold(true);
  version->setFont(bold);
  layout->addWidget(version, 0, 1, 1, 2);
  layout->addWidget(new QLabel(uiText(ctx, AppMsg::AboutPurpose), this), 1, 1, 1, 2);
  layout->addWidget(new QLabel(uiText(ctx, AppMsg::AboutMemoryLabel), this), 2, 1);
  layout->addWidget(new QLabel(uiFormat(ctx, AppMsg::AboutMemory, availableMemoryMb()), this), 2,
                    2);
  const std::string folder = toCp1252(dataDir);
  layout->addWidget(
      new QLabel(uiFormat(ctx, AppMsg::AboutDiskFree, freeDiskMb(dataDir), folder.c_str()), this),
      3, 1, 1, 2);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(uiText(ctx, AppMsg::ButtonOk), QDialogButtonBox::AcceptRole)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons, 4, 0, 1, 3);
}

}  // namespace velmora
