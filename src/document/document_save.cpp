// Saving the document: to its own file, to another one, as a backup copy, and
// automatically after a number of changes.

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <system_error>

#include "core/archive_service.h"
#include "core/cp1252.h"
#include "core/text_format.h"
#include "document/document.h"
#include "document/document_messages.h"
#include "document/meet_file.h"

namespace velmora {
namespace {

// True only for a path of at least three characters that starts with 'a' or 'A' followed by ':',
// e.g. "A:\meet.vlm"; "a:" alone does not count.
bool onFloppy(const std::string& path) {
  return path.size() > 2 && std::tolower(static_cast<unsigned char>(path[0])) == 'a' &&
         path[1] == ':';
}

// The comparison is lexical only: "dir/../x.vlm" equals "x.vlm", but links and differently written
// names are not resolved here.
bool samePath(const std::string& a, const std::string& b) {
  return std::filesystem::path(a).lexically_normal() == std::filesystem::path(b).lexically_normal();
}

// Whether a save to `path` reaches the file the document read only in part,
// also through another name for it.
bool reachesFileNotReadWhole(const Document& doc, const std::string& path) {
  // With the error code, equivalent returns false instead of throwing when either path does not
  // exist, so only the lexical comparison decides then.
  std::error_code error;
  return !doc.unreadPath.empty() && (samePath(path, doc.unreadPath) ||
                                     std::filesystem::equivalent(path, doc.unreadPath, error));
}

}  // namespace

FileDialogRequest DocumentManager::fileRequest(const std::string& startPath) const {
  return FileDialogRequest{startPath, ctx_.text(DocumentMsg::DocFileFilter),
                           std::string(kMeetFileExtension)};
}

// A given start path is used as it stands; with no path and no open document the dialog starts
// empty.
std::optional<std::string> DocumentManager::chooseSavePath(const std::string& startPath) {
  std::string start = startPath;
  if (start.empty() && document_) {
    // A new document is offered under its untitled name in the meet-file folder.
    start = (std::filesystem::path(ctx_.settings.dataDir) /
             (cp1252ToUtf8(document_->untitledName) + std::string(kMeetFileExtension)))
                .string();
  }
  return dialogs_.chooseFileToSave(fileRequest(start));
}

// Returns true without asking unless the save would reach the partly read file; then only a Yes to
// the warning allows it, and No is the default. The line number is capped at INT_MAX because the
// message takes an int.
bool DocumentManager::mayReplaceFileNotReadWhole(const std::string& path) {
  const Document& doc = *document_;
  if (!reachesFileNotReadWhole(doc, path)) return true;
  const std::string text =
      formatRuntime(ctx_.text(DocumentMsg::ReplaceFileNotReadWhole),
                    utf8ToCp1252(doc.unreadPath).c_str(),
                    static_cast<int>(std::min<std::size_t>(doc.unreadFromLine, INT_MAX)));
  return ctx_.say(text, Buttons::YesNo, Icon::Warning, Answer::No) == Answer::Yes;
}

bool DocumentManager::saveTo(const std::string& path) {
  Document& doc = *document_;
  if (!mayReplaceFileNotReadWhole(path)) return false;
  // The version on disk goes into the archive first; a failed archive is
  // reported there and the save goes on.
  std::error_code error;
  // Only an existing regular file is archived; if is_regular_file fails, this counts as no file
  // and no archive is made.
  if (runState().autosave.autoArchive && std::filesystem::is_regular_file(path, error)) {
    archiveFileCopy(ctx_, path, archivePathFor(path));
  }
  const bool saved = saveMeetFile(ctx_, doc.meet, path);
  // This runs before the outcome is checked, so it also runs after a failed save.
  reselectEvent(ctx_, doc.meet, doc.meet.selection.event, doc.meet.selection.run);
  if (!saved) return false;
  doc.path = path;
  // The check runs again after a successful save: the file that was read in part now holds the
  // whole meet, so its note is dropped and the replace question is not asked again.
  if (reachesFileNotReadWhole(doc, path)) {
    doc.unreadPath.clear();
    doc.unreadFromLine = 0;
  }
  markModified(false);
  return true;
}

bool DocumentManager::saveDocument() {
  if (!document_) return false;
  if (!document_->path.empty()) return saveTo(document_->path);
  // A document without a path asks for one; a cancelled dialog returns false without saving.
  const std::optional<std::string> path = chooseSavePath({});
  return path && saveTo(*path);
}

bool DocumentManager::saveDocumentAs() {
  if (!document_) return false;
  if (ctx_.say(DocumentMsg::SaveAsChangesLocation, Buttons::OkCancel, Icon::Information) ==
      Answer::Cancel) {
    return false;
  }
  const std::string previous = document_->path;
  const std::optional<std::string> path = chooseSavePath(previous);
  if (!path || !saveTo(*path)) return false;
  // Only a lexically different path gets the note that future saves go there; the floppy warning
  // follows any successful save.
  if (!samePath(*path, previous)) {
    ctx_.say(ctx_.text(DocumentMsg::FutureSavesGoInto) + utf8ToCp1252(*path), Buttons::Ok,
             Icon::Information);
  }
  if (onFloppy(*path)) ctx_.say(DocumentMsg::FloppyDiscouraged, Buttons::Ok, Icon::Warning);
  return true;
}

bool DocumentManager::backupCopy() {
  if (!document_) return false;
  const std::string own = document_->path;
  DocumentRunState& state = runState();
  // The dialog starts at the last backup path when there is one, otherwise at the document's own
  // path.
  const std::optional<std::string> path =
      chooseSavePath(state.backupPath.empty() ? own : state.backupPath);
  if (!path) return false;
  const bool wasModified = document_->modified;
  // saveTo points the document at the copy and clears the modified flag. The path is then
  // restored, and quickSave writes the own file, asking for a path if there is none. backupPath is
  // remembered even when the copy fails.
  const bool copied = saveTo(*path);
  state.backupPath = *path;
  // The document still belongs to its own file.
  document_->path = own;
  if (!copied) return false;
  if (quickSave()) return true;
  // Its own file did not get what the copy holds.
  document_->modified = wasModified;
  return false;
}

bool DocumentManager::quickSave() {
  if (!document_) return false;
  // The autosave status shows only while the save runs; afterwards it returns to idle.
  ctx_.setStatusText(ctx_.text(DocumentMsg::StatusAutosave));
  const bool saved = saveDocument();
  ctx_.setStatusText(ctx_.text(CoreMsg::StatusIdle));
  Meet& meet = document_->meet;
  reselectEvent(ctx_, meet, meet.selection.event, meet.selection.run);
  return saved;
}

void DocumentManager::autosaveStep() {
  AutosaveSettings& settings = runState().autosave;
  if (!settings.saveWithoutAsking) {
    // The dialog edits a copy; takeAutosaveValues applies its values even when the user declines,
    // and only then does the step return without saving.
    AutosaveSettings values = settings;
    const bool save = dialogs_.showAutosave(values);
    takeAutosaveValues(settings, values);
    if (!save) return;
  }
  quickSave();
}

void DocumentManager::autosaveOptions() {
  // Clearing the flag makes the autosave dialog appear on this step.
  runState().autosave.saveWithoutAsking = false;
  autosaveStep();
}

}  // namespace velmora
