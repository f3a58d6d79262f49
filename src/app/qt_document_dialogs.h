#pragma once
// The document's dialogs on the desktop: the file dialogs and the "Autosave"
// screen.

#include <QPointer>
#include <QWidget>

#include "core/context.h"
#include "document/document_dialogs.h"

namespace velmora {

class QtDocumentDialogs : public DocumentDialogs {
 public:
  explicit QtDocumentDialogs(const ProgramContext& ctx) : ctx_(ctx) {}
  void setParent(QWidget* parent) { parent_ = parent; }

  std::optional<std::string> chooseFileToOpen(const FileDialogRequest& request) override;
  std::optional<std::string> chooseFileToSave(const FileDialogRequest& request) override;
  bool showAutosave(AutosaveSettings& values) override;

 private:
  const ProgramContext& ctx_;
  QPointer<QWidget> parent_;
};

}  // namespace velmora
