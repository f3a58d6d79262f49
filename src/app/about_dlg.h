#pragma once
// "&About Velmora...": the version, the memory available and the space left
// where the meets are kept.

#include <QDialog>
#include <QString>

#include "core/context.h"

namespace velmora {

// Megabytes of memory the system can still give, or 0 when unknown.
unsigned long availableMemoryMb();
// Megabytes free on the disk that holds the folder, or 0 when unknown.
unsigned long freeDiskMb(const QString& folder);

class CAboutDlg : public QDialog {
 public:
  CAboutDlg(QWidget* parent, const ProgramContext& ctx, const QString& dataDir);
};

}  // namespace velmora
