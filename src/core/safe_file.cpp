#include "core/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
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
