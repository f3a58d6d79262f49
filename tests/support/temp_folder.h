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

}  // namespace velmora::testing
