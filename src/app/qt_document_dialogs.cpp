/*
 * Implements the core's document dialogs with Qt: open and save file dialogs and the autosave
 * screen. Paths cross as UTF-8 and filters and extensions as Windows-1252; a cancelled file dialog
 * yields no value.
 */
#include "app/qt_document_dialogs.h"

#include <QFileDialog>

#include "app/autosave_dlg.h"
#include "app/qt_text.h"

namespace velmora {

std::optional<std::string> QtDocumentDialogs::chooseFileToOpen(const FileDialogRequest& request) {
  const QString path = QFileDialog::getOpenFileName(parent_, QString(), fromPath(request.startPath),
                                                    fromCp1252(request.filter));
  // An empty path is how the open dialog reports cancelling.
  if (path.isEmpty()) return std::nullopt;
  return toPath(path);
}

std::optional<std::string> QtDocumentDialogs::chooseFileToSave(const FileDialogRequest& request) {
  QFileDialog dialog(parent_, QString(), fromPath(request.startPath), fromCp1252(request.filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  QString suffix = fromCp1252(request.defaultExtension);
  // Qt wants the suffix without its dot, so ".abc" becomes "abc".
  if (suffix.startsWith('.')) suffix.remove(0, 1);
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return toPath(dialog.selectedFiles().first());
}

bool QtDocumentDialogs::showAutosave(AutosaveSettings& values) {
  CAutosaveDlg dialog(parent_, ctx_, values);
  // The edited values are copied back even when the dialog is cancelled; the return value alone
  // says whether to save them.
  const bool save = dialog.exec() == QDialog::Accepted;
  values = dialog.values();
  return save;
}

}  // namespace velmora
