#include "core/private_temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace velmora {

namespace fs = std::filesystem;

std::string temporaryFolder() {
  std::error_code error;
  const fs::path folder = fs::temp_directory_path(error);
  return error ? std::string("/tmp") : folder.string();
}

PrivateTempFolder::PrivateTempFolder(std::string_view prefix) {
  const std::string pattern = (fs::path(temporaryFolder()) / prefix).string() + "-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkdtemp makes the folder with a fresh name, mode 0700, or fails: it never
  // takes over a folder or a link that is already there.
  if (::mkdtemp(name.data())) {
    path_.assign(name.data());
  } else {
    error_ = errno != 0 ? errno : EIO;
  }
}

PrivateTempFolder::~PrivateTempFolder() {
  if (path_.empty()) return;
  // remove_all deletes links themselves, never what they point to.
  std::error_code error;
  fs::remove_all(path_, error);
}

std::string PrivateTempFolder::file(std::string_view name) const {
  return (fs::path(path_) / name).string();
}

}  // namespace velmora
