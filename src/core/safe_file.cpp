#include "core/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <vector>

namespace velmora {
namespace {

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

SafeFileWriter::~SafeFileWriter() { discard(); }

bool SafeFileWriter::fail(int error) {
  if (error_ == 0) error_ = error != 0 ? error : EIO;
  discard();
  return false;
}

bool SafeFileWriter::open() {
  discard();
  error_ = 0;
  // A symbolic link is followed: the file it points to is replaced, and the
  // link stays a link. Anything but a regular file is refused, or a folder
  // or a device would be replaced by a file.
  struct stat link {};
  if (::lstat(path_.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    char* resolved = ::realpath(path_.c_str(), nullptr);
    if (!resolved) return fail(errno);
    path_.assign(resolved);
    std::free(resolved);
  }
  struct stat target {};
  if (::stat(path_.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
    return fail(S_ISDIR(target.st_mode) ? EISDIR : EINVAL);
  }
  // The temporary file sits in the same folder so the rename cannot cross
  // file systems and replaces the old file in one step.
  std::string pattern = path_ + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  fd_ = ::mkstemp(name.data());
  if (fd_ < 0) return fail(errno);
  temp_.assign(name.data());

  struct stat old {};
  const mode_t mode = ::stat(path_.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  if (::fchmod(fd_, mode) != 0) return fail(errno);
  return true;
}

bool SafeFileWriter::write(std::string_view bytes) {
  if (fd_ < 0) return fail(EBADF);
  // Past a file-size limit the system would end the program with SIGXFSZ;
  // ignored, the write fails with EFBIG and the temporary file is removed.
  struct sigaction ignore {};
  struct sigaction previous {};
  ignore.sa_handler = SIG_IGN;
  ::sigemptyset(&ignore.sa_mask);
  const bool swapped = ::sigaction(SIGXFSZ, &ignore, &previous) == 0;
  std::size_t done = 0;
  int error = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (swapped) ::sigaction(SIGXFSZ, &previous, nullptr);
  return error == 0 ? true : fail(error);
}

bool SafeFileWriter::commit() {
  if (fd_ < 0) return fail(EBADF);
  if (::fsync(fd_) != 0) return fail(errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return fail(errno);
  if (::rename(temp_.c_str(), path_.c_str()) != 0) return fail(errno);
  temp_.clear();
  // Make the rename itself durable.
  const int dir = ::open(folderOf(path_).c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void SafeFileWriter::discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
}

bool pathExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

bool writeFileSafely(const std::string& path, std::string_view bytes, int* error) {
  SafeFileWriter writer(path);
  const bool ok = writer.open() && writer.write(bytes) && writer.commit();
  if (error) *error = writer.error();
  return ok;
}

}  // namespace velmora
