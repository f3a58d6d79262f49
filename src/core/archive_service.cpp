/*
 * Archive support built around ZipArchive. archiveFileCopy opens or creates the archive, adds one
 * file and writes it. A failing stage is logged in a ZipErrorLog, which is shown once at the end.
 * unprotectedArchivePath moves an archive path that lies in the root, in no folder or in an
 * install folder into the meet-file folder from the settings. Messages use texts in the screen
 * language, with paths converted from UTF-8 to Windows-1252.
 */
#include "core/archive_service.h"

#include <filesystem>
#include <system_error>

#include "core/context.h"
#include "core/cp1252.h"
#include "core/safe_file.h"
#include "core/text_format.h"
#include "core/zip_archive.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The End case breaks out, so ZipStage::End and any value outside the enum both map to
// ZipStageEnd, and the function always returns.
CoreMsg stageMessage(ZipStage stage) {
  switch (stage) {
    case ZipStage::Start: return CoreMsg::ZipStageStart;
    case ZipStage::Add: return CoreMsg::ZipStageAdd;
    case ZipStage::End: break;
  }
  return CoreMsg::ZipStageEnd;
}

bool startsWithFolder(const std::string& folder, const std::string& root) {
  // Matches the folder itself or any folder below it: "/usr/local" is under "/usr", but "/usrdata"
  // is not.
  return folder == root || folder.rfind(root + "/", 0) == 0;
}

// Folders where programs are installed, and the root, are not for the user's files.
bool isProtectedFolder(const std::string& folder) {
  return folder.empty() || folder == "/" || folder.find("Program Files") != std::string::npos ||
         startsWithFolder(folder, "/usr") || startsWithFolder(folder, "/opt");
}

std::string meetFileFolder(const Settings& settings) {
  if (!settings.dataDir.empty()) return settings.dataDir;
  if (!settings.homeDir.empty()) return settings.homeDir;
  // current_path is given an error_code, so a failure falls back to "." instead of throwing.
  std::error_code error;
  const fs::path current = fs::current_path(error);
  return error ? std::string(".") : current.string();
}

}  // namespace

void ZipErrorLog::add(const ProgramContext& ctx, ZipStage stage, const std::string& error) {
  text_ += ctx.text(stageMessage(stage));
  text_ += utf8ToCp1252(error);
  text_ += "\r\n";
}

void ZipErrorLog::report(ProgramContext& ctx, const std::string& archivePath) const {
  if (empty()) return;
  ctx.say(
      formatRuntime(ctx.text(CoreMsg::ZipFailed), utf8ToCp1252(archivePath).c_str(), text_.c_str()),
      Buttons::Ok, Icon::Error);
}

bool archiveFileCopy(ProgramContext& ctx, const std::string& filePath,
                     const std::string& archivePath) {
  ZipErrorLog log;
  ZipArchive archive;
  // At most one stage is logged, because each later stage runs only when the one before it
  // succeeded.
  if (!(pathExists(archivePath) ? archive.open(archivePath) : archive.create(archivePath))) {
    log.add(ctx, ZipStage::Start, archive.lastError());
  } else if (!archive.addFile(filePath)) {
    log.add(ctx, ZipStage::Add, archive.lastError());
    // After a failed add, the archive is discarded rather than written.
    archive.discard();
  } else if (!archive.writeAndClose()) {
    log.add(ctx, ZipStage::End, archive.lastError());
  }
  // report shows nothing for an empty log, so the return value is true exactly when no stage
  // failed.
  log.report(ctx, archivePath);
  return log.empty();
}

std::string unprotectedArchivePath(ProgramContext& ctx, const std::string& path) {
  // Dot segments are removed before the parent folder is taken, so "/usr/../tmp/a.zip" is judged
  // by "/tmp".
  const fs::path asked = fs::path(path).lexically_normal();
  // A bare file name has an empty parent, which counts as protected, so the archive is moved.
  const std::string folder = asked.parent_path().string();
  if (!isProtectedFolder(folder)) return path;
  const std::string newFolder = meetFileFolder(ctx.settings);
  // Only the file name is kept; it goes into the new folder.
  const std::string moved = (fs::path(newFolder) / asked.filename()).string();
  ctx.say(formatRuntime(ctx.text(CoreMsg::ZipProtectedFolder), utf8ToCp1252(folder).c_str(),
                        utf8ToCp1252(newFolder).c_str()),
          Buttons::Ok, Icon::Information);
  return moved;
}

}  // namespace velmora
