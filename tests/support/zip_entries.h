#pragma once
// Reads a zip archive back with libzip itself, so tests see what any other
// zip reader sees.

#include <ctime>
#include <string>
#include <vector>

namespace velmora::testing {

struct ZipEntry {
  std::string name;
  std::time_t time = 0;
  std::string bytes;
};

// Every entry in archive order; an archive that cannot be opened gives none
// and sets `error` to libzip's reason.
std::vector<ZipEntry> readZipEntries(const std::string& path, std::string* error = nullptr);

}  // namespace velmora::testing
