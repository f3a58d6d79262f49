#pragma once
// A folder of this program's own in the platform's temporary folder, for
// files that must not outlive the job that made them (a mail attachment).
// The folder gets a new unpredictable name and only this user may enter it,
// so nobody can slip a file or a link into it; it goes away, with whatever
// it holds, when its owner does.

#include <string>
#include <string_view>

namespace velmora {

class PrivateTempFolder {
 public:
  // Creates the folder in $TMPDIR (else /tmp); its name starts with `prefix`.
  // See ok() and error().
  explicit PrivateTempFolder(std::string_view prefix);
  ~PrivateTempFolder();
  PrivateTempFolder(const PrivateTempFolder&) = delete;
  PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;

  bool ok() const { return !path_.empty(); }
  // The errno of a failed creation, 0 when none.
  int error() const { return error_; }
  const std::string& path() const { return path_; }
  // The path of a file of that name in the folder.
  std::string file(std::string_view name) const;

 private:
  std::string path_;
  int error_ = 0;
};

// The platform's temporary folder: $TMPDIR when it names a folder, else /tmp.
std::string temporaryFolder();

}  // namespace velmora
