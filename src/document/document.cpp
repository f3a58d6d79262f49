/*
 * DocumentManager holds at most one Document: new and open build it in a local pointer and move it
 * into document_ only once loading has succeeded, so a failed open leaves no document. Each change
 * goes through markModified, which rewrites the monitor files and counts toward the automatic
 * save; closeDocument asks before it drops a changed document.
 */
#include "document/document.h"

#include <filesystem>
#include <utility>

#include "core/cp1252.h"
#include "core/text_format.h"
#include "document/document_messages.h"
#include "document/meet_file.h"
#include "document/monitor_files.h"
#include "model/meet.h"

namespace velmora {

std::string archivePathFor(const std::string& meetPath) {
  return std::filesystem::path(meetPath).replace_extension("zip").string();
}

void reselectEvent(ProgramContext& ctx, Meet& meet, int e, int r) {
  // The event is selected only when the meet has events and checkEvent accepts e; the run is set
  // either way.
  if (meet.eventCount > 0 && checkEvent(ctx, meet, e, kUnitDocument, __LINE__)) {
    selectEvent(meet, e);
  }
  meet.selection.run = r;
}

std::string DocumentManager::title() const {
  if (!document_) return {};
  if (document_->path.empty()) return document_->untitledName;
  // The path is UTF-8, but titles are Windows-1252 like untitledName.
  return utf8ToCp1252(std::filesystem::path(document_->path).filename().string());
}

bool DocumentManager::refuseSecondDocument() {
  if (!document_) return false;
  ctx_.say(DocumentMsg::OnlyOneDocument, Buttons::Ok, Icon::Warning);
  return true;
}

bool DocumentManager::newDocument() {
  if (refuseSecondDocument()) return false;
  auto fresh = std::make_unique<Document>();
  resetMeet(fresh->meet, ctx_.settings);
  fresh->untitledName =
      ctx_.text(DocumentMsg::DocNewBaseName) + std::to_string(++runState().untitledCount);
  document_ = std::move(fresh);
  return true;
}

bool DocumentManager::openDocument(const std::string& path) {
  if (refuseSecondDocument()) return false;
  auto opened = std::make_unique<Document>();
  resetMeet(opened->meet, ctx_.settings);
  ReadResult read;
  if (!loadMeetFile(ctx_, path, opened->meet, LoadOptions{}, &read)) return false;
  opened->path = path;
  // A partly read file keeps the line where reading stopped, so a later save over it can be asked
  // about first.
  if (!read.complete()) {
    opened->unreadPath = path;
    opened->unreadFromLine = read.line;
  }
  // Stray text skipped before the data: saving would change the file.
  opened->modified = read.markChanged;
  // The file's current event and run become the selection.
  reselectEvent(ctx_, opened->meet, opened->meet.currentEvent, opened->meet.currentRun);
  document_ = std::move(opened);
  return true;
}

bool DocumentManager::openDocumentFromDialog() {
  if (refuseSecondDocument()) return false;
  FileDialogRequest request = fileRequest(ctx_.settings.dataDir);
  const std::optional<std::string> path = dialogs_.chooseFileToOpen(request);
  return path && openDocument(*path);
}

void DocumentManager::markModified(bool changed) {
  if (!document_) return;
  Document& doc = *document_;
  if (!changed) {
    doc.modified = false;
    doc.changeCount = 0;
    return;
  }
  doc.modified = true;
  writeMonitorFiles(ctx_, doc.meet, doc.externalMonitoring);
  // The automatic save runs only for changes, never for the false that saving reports.
  if (countChange(doc.changeCount, runState().autosave.changesBeforeSave)) autosaveStep();
}

bool DocumentManager::closeDocument() {
  if (!document_) return true;
  if (document_->modified) {
    const Answer answer =
        ctx_.say(formatRuntime(ctx_.text(DocumentMsg::SaveChangesTo), title().c_str()),
                 Buttons::YesNoCancel, Icon::Warning);
    if (answer == Answer::Cancel) return false;
    // No closes without saving; a Yes whose save fails keeps the document open, as Cancel does.
    if (answer == Answer::Yes && !saveDocument()) return false;
  }
  document_.reset();
  return true;
}

}  // namespace velmora
