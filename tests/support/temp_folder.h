#pragma once
// A fresh folder for a test that writes files, removed with everything in it
// when the test ends; and small file helpers for such tests.

#include <ctime>
#include <filesystem>
#include <string>

namespace velmora::testing {

class TempFolder {
 public:
  // The name only helps to tell the folders apart; each folder is new.
  explicit TempFolder(const std::string& name = "test");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Gives a file a modification time, to the second.
bool setModificationTime(const std::string& path, std::time_t time);

void writeFileBytes(const std::string& path, const std::string& bytes);

// While it lives, no file of this process may grow beyond `bytes`: a write
// past it fails as on a full disk, whoever runs the test.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(unsigned long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long savedCurrent_ = 0;
  void (*savedHandler_)(int) = nullptr;
};

}  // namespace velmora::testing
