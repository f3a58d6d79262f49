#pragma once
// The document: the one open meet and the meet file it belongs to, and the
// commands of its life - new, open, save, save as, backup copy, quick save,
// the change counting with its automatic save, and close. Questions and
// messages go through the context's prompter; the file dialogs and the
// "Autosave" screen through DocumentDialogs.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/context.h"
#include "document/autosave.h"
#include "document/document_dialogs.h"
#include "model/meet_records.h"

namespace velmora {

inline constexpr std::string_view kMeetFileExtension = ".vlm";
inline constexpr std::string_view kMeetFileTypeId = "VelmoraFile";
// The source unit named by the document's index checks.
inline constexpr std::string_view kUnitDocument = "Velmoradoc";

struct Document {
  Meet meet;
  std::string path;          // the meet file (UTF-8); empty until first saved
  std::string untitledName;  // "F00_1", ... for a new document (Windows-1252)
  bool modified = false;
  // A file whose reading stopped early (UTF-8): saving over it would lose the
  // lines not read, so that save is asked for first. Empty when read whole.
  std::string unreadPath;
  std::size_t unreadFromLine = 0;
  int changeCount = 0;  // changes since the last save, for the automatic save
  // Rewrite the monitor files at every change; not stored in the meet file.
  bool externalMonitoring = true;
};

// What the document commands keep for the program run.
struct DocumentRunState : ContextPart {
  AutosaveSettings autosave;
  std::string backupPath;  // chosen at the last backup copy (UTF-8)
  int untitledCount = 0;   // numbers the titles of new documents
};

// The archive of earlier versions beside a meet file: its path with the
// extension "zip".
std::string archivePathFor(const std::string& meetPath);

// Makes event e the selected one again (checked, then selected, which loads
// its bibs) and run r the current run. A meet without events has no event to
// select.
void reselectEvent(ProgramContext& ctx, Meet& meet, int e, int r);

class DocumentManager {
 public:
  DocumentManager(ProgramContext& ctx, DocumentDialogs& dialogs) : ctx_(ctx), dialogs_(dialogs) {}

  Document* document() { return document_.get(); }
  const Document* document() const { return document_.get(); }
  // The file name of the document's path, or its untitled name (Windows-1252).
  std::string title() const;

  // Each refuses, with a message, while a document is open.
  bool newDocument();
  bool openDocument(const std::string& path);
  bool openDocumentFromDialog();

  // Saves to the document's file (the save-as dialog first when it has none).
  bool saveDocument();
  bool saveDocumentAs();
  // Saves a copy elsewhere, then quick-saves the document to its own file.
  bool backupCopy();
  // The save of Ctrl+Q and of the automatic save, with its status text.
  bool quickSave();
  // "Auto &Save": shows the "Autosave" screen at once, and from now on at every count.
  void autosaveOptions();

  // Every editing operation reports its change here (true); saving clears it (false).
  void markModified(bool changed);

  // Closes the document, offering to save it when it was changed; false when
  // the user cancelled or the save failed, and the document stays open.
  bool closeDocument();

 private:
  DocumentRunState& runState() { return ctx_.part<DocumentRunState>(); }
  bool refuseSecondDocument();
  FileDialogRequest fileRequest(const std::string& startPath) const;
  std::optional<std::string> chooseSavePath(const std::string& startPath);
  bool saveTo(const std::string& path);
  bool mayReplaceFileNotReadWhole(const std::string& path);
  void autosaveStep();

  ProgramContext& ctx_;
  DocumentDialogs& dialogs_;
  std::unique_ptr<Document> document_;
};

}  // namespace velmora
