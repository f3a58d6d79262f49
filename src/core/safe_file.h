#pragma once
// Writing a file so that a crash, a full disk, a missing permission or a
// cancelled job never leaves a half-written file in place of the old one: the
// bytes go to a temporary file in the same folder, which is flushed to disk
// and renamed over the target only when everything was written.

#include <string>
#include <string_view>

namespace velmora {

class SafeFileWriter {
 public:
  explicit SafeFileWriter(std::string path) : path_(std::move(path)) {}
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;
  // A writer that was not committed removes its temporary file.
  ~SafeFileWriter();

  // Creates the temporary file beside the target. False (see error()) when
  // the folder cannot take a new file.
  bool open();
  bool write(std::string_view bytes);
  // Flushes, closes and renames the temporary file over the target, keeping
  // the old file's permissions. False, with the old file untouched, when any
  // step failed.
  bool commit();
  // Removes the temporary file; the target stays as it was.
  void discard();

  const std::string& path() const { return path_; }
  // The errno of the first failure, 0 when none.
  int error() const { return error_; }

 private:
  bool fail(int error);

  std::string path_;
  std::string temp_;
  int fd_ = -1;
  int error_ = 0;
};

// True when something (a file or a folder) exists at the path.
bool pathExists(const std::string& path);

// open, write and commit in one call. False, with the errno in *error, when
// the file could not be written; the old file is then untouched.
bool writeFileSafely(const std::string& path, std::string_view bytes, int* error = nullptr);

}  // namespace velmora
