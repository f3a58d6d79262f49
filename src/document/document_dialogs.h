#pragma once
// The screens the document commands need from the desktop program: the
// platform's open and save-as dialogs and the "Autosave" screen. Tests fill
// this with a fake.

#include <optional>
#include <string>

#include "document/autosave.h"

namespace velmora {

// What a file dialog starts with.
struct FileDialogRequest {
  std::string startPath;         // file (or folder) shown first; UTF-8, may be empty
  std::string filter;            // "Velmora Files (*.vlm)", Windows-1252
  std::string defaultExtension;  // ".vlm"
};

class DocumentDialogs {
 public:
  virtual ~DocumentDialogs() = default;

  // The chosen file's path (UTF-8), or nothing when the dialog was cancelled.
  virtual std::optional<std::string> chooseFileToOpen(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> chooseFileToSave(const FileDialogRequest& request) = 0;

  // The "Autosave" screen, started with the current values. It leaves in
  // `values` what the user set, whichever button was used, and returns true
  // for "OK" and false for "Don't save".
  virtual bool showAutosave(AutosaveSettings& values) = 0;
};

}  // namespace velmora
