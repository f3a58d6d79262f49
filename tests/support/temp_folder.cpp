/*
 * Makes and removes per-test folders and changes file state for tests. TempFolder creates a unique
 * folder under the test framework's temporary directory and deletes it with its contents on
 * destruction, and FileSizeLimit lowers this process's file size limit for its lifetime, restoring
 * it afterwards.
 */
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <utime.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace velmora::testing {

TempFolder::TempFolder(const std::string& name) {
  std::string pattern = ::testing::TempDir() + "velmora-" + name + "-XXXXXX";
  // On failure path_ stays empty, and the destructor then does nothing.
  if (::mkdtemp(pattern.data())) path_ = pattern;
}

TempFolder::~TempFolder() {
  if (path_.empty()) return;
  // A test may have taken the write permission away.
  ::chmod(path_.c_str(), 0700);
  std::error_code error;
  // The error_code form keeps remove_all from throwing in a destructor.
  std::filesystem::remove_all(path_, error);
}

bool setModificationTime(const std::string& path, std::time_t time) {
  // Access and modification time are both set to time.
  const utimbuf times{time, time};
  return ::utime(path.c_str(), &times) == 0;
}

void writeFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

FileSizeLimit::FileSizeLimit(unsigned long bytes) {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  savedCurrent_ = limit.rlim_cur;
  // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the process.
  savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit changes; the hard limit stays as read.
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  // Restores the soft limit saved by the constructor, then the previous signal handler.
  limit.rlim_cur = savedCurrent_;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, savedHandler_);
}

}  // namespace velmora::testing
