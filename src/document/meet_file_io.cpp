// Meet files on disk: opening, and saving so that a crash, a full disk or a
// missing permission never leaves a half-written meet.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/cp1252.h"
#include "core/text_format.h"
#include "document/document_messages.h"
#include "document/meet_file.h"

namespace velmora {
namespace {

void reportFileProblem(ProgramContext& ctx, DocumentMsg message, const std::string& path,
                       int error) {
  ctx.say(formatRuntime(ctx.text(message), utf8ToCp1252(path).c_str(),
                        utf8ToCp1252(std::strerror(error)).c_str()),
          Buttons::Ok, Icon::Error);
}

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool loadMeetFile(ProgramContext& ctx, const std::string& path, Meet& meet,
                  const LoadOptions& options, ReadResult* result) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    reportFileProblem(ctx, DocumentMsg::FileCannotOpen, path, errno ? errno : ENOENT);
    return false;
  }
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size < 0) {
    reportFileProblem(ctx, DocumentMsg::FileCannotOpen, path, EIO);
    return false;
  }
  if (static_cast<std::size_t>(size) > kMaxMeetFileBytes) {
    ctx.say(formatRuntime(ctx.text(DocumentMsg::FileTooLarge), utf8ToCp1252(path).c_str()),
            Buttons::Ok, Icon::Error);
    return false;
  }
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (size > 0 && !in.read(bytes.data(), size)) {
    reportFileProblem(ctx, DocumentMsg::FileCannotOpen, path, EIO);
    return false;
  }
  const ReadResult read = readMeet(ctx, bytes, meet, options);
  if (result) *result = read;
  return true;
}

bool saveMeetFile(ProgramContext& ctx, const Meet& meet, const std::string& path) {
  const std::string bytes = writeMeet(ctx, meet);

  // The temporary file sits in the same folder so the rename cannot cross
  // file systems and replaces the old file in one step.
  std::string temp = path + ".XXXXXX";
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    reportFileProblem(ctx, DocumentMsg::FileCannotWrite, path, errno);
    return false;
  }
  temp.assign(name.data());

  struct stat old {};
  const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    reportFileProblem(ctx, DocumentMsg::FileCannotWrite, path, error);
    return false;
  }
  // Make the rename itself durable.
  const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace velmora
