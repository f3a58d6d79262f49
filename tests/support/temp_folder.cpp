#include "support/temp_folder.h"

#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace velmora::testing {

TempFolder::TempFolder() {
  char pattern[] = "/tmp/velmora-test-XXXXXX";
  if (::mkdtemp(pattern)) path_ = pattern;
}

TempFolder::~TempFolder() {
  if (path_.empty()) return;
  // A test may have taken the write permission away.
  ::chmod(path_.c_str(), 0700);
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

std::string TempFolder::file(const std::string& name) const { return path_ + "/" + name; }

bool setModificationTime(const std::string& path, std::time_t time) {
  const utimbuf times{time, time};
  return ::utime(path.c_str(), &times) == 0;
}

void writeFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace velmora::testing
