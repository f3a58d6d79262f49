#pragma once
// A fresh folder under /tmp for tests that write files, removed with its
// contents when the test ends.

#include <ctime>
#include <string>

namespace velmora::testing {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // path() + "/" + name
  std::string file(const std::string& name) const;

 private:
  std::string path_;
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
