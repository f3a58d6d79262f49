// Meet files on disk: opening, and saving so that a crash, a full disk or a
// missing permission never leaves a half-written meet.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/context.h"
#include "core/cp1252.h"
#include "core/safe_file.h"
#include "core/text_format.h"
#include "document/document_messages.h"
#include "document/meet_file.h"

namespace velmora {
namespace {

void reportFileProblem(ProgramContext& ctx, DocumentMsg message, const std::string& path,
                       int error) {
  // Both the path and the system's text for the error number are converted to Windows-1252 for the
  // message.
  ctx.say(formatRuntime(ctx.text(message), utf8ToCp1252(path).c_str(),
                        utf8ToCp1252(std::strerror(error)).c_str()),
          Buttons::Ok, Icon::Error);
}

}  // namespace

bool loadMeetFile(ProgramContext& ctx, const std::string& path, Meet& meet,
                  const LoadOptions& options, ReadResult* result) {
  std::error_code ignored;
  // A directory is refused before any open attempt, with EISDIR as the reason.
  if (std::filesystem::is_directory(path, ignored)) {
    reportFileProblem(ctx, DocumentMsg::FileCannotOpen, path, EISDIR);
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // When the failed open left errno at zero, ENOENT is reported instead.
    reportFileProblem(ctx, DocumentMsg::FileCannotOpen, path, errno ? errno : ENOENT);
    return false;
  }
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  // tellg gives -1 when the size cannot be determined.
  if (size < 0) {
    reportFileProblem(ctx, DocumentMsg::FileCannotOpen, path, EIO);
    return false;
  }
  // The size is checked before the buffer is allocated, so an oversized file is refused without
  // being read.
  if (static_cast<std::size_t>(size) > kMaxMeetFileBytes) {
    ctx.say(formatRuntime(ctx.text(DocumentMsg::FileTooLarge), utf8ToCp1252(path).c_str()),
            Buttons::Ok, Icon::Error);
    return false;
  }
  std::string bytes(static_cast<std::size_t>(size), '\0');
  // An empty file skips the read and reaches readMeet as zero bytes.
  if (size > 0 && !in.read(bytes.data(), size)) {
    reportFileProblem(ctx, DocumentMsg::FileCannotOpen, path, EIO);
    return false;
  }
  const ReadResult read = readMeet(ctx, bytes, meet, options);
  if (result) *result = read;
  // True means the bytes were read, not that the whole meet was: callers look at the result for a
  // stopped read.
  return true;
}

bool saveMeetFile(ProgramContext& ctx, const Meet& meet, const std::string& path) {
  int error = 0;
  std::error_code ignored;
  // This is checked before writing, because afterwards a file exists at the path in any case.
  const bool hadFile = std::filesystem::is_regular_file(path, ignored);
  if (!writeFileSafely(path, writeMeet(ctx, meet), &error)) {
    // Only a file that was there can be said to be unchanged.
    reportFileProblem(ctx, hadFile ? DocumentMsg::FileCannotWrite : DocumentMsg::FileCannotWriteNew,
                      path, error);
    return false;
  }
  return true;
}

}  // namespace velmora
