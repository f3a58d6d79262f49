#pragma once
// The zip archives the program writes (the archive of earlier versions beside
// each meet file, the transmission archive of the results): plain PKZIP
// archives with a time per entry. libzip is wrapped here once; nothing else in
// the program sees it.

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

struct zip;

namespace velmora {

class ZipArchive {
 public:
  ZipArchive() = default;
  // An archive still open is discarded: nothing is written.
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;
  ZipArchive(ZipArchive&& other) noexcept;
  ZipArchive& operator=(ZipArchive&& other) noexcept;

  // Starts a new, empty archive that writeAndClose puts at the path, in place
  // of any file there.
  bool create(const std::string& path);
  // Opens the existing archive at the path to add entries to it. A file that
  // is not a zip archive is refused, so it is never overwritten.
  bool open(const std::string& path);
  bool isOpen() const { return archive_ != nullptr; }

  // Adds an entry holding the bytes exactly as given (the meet's
  // Windows-1252 text stays Windows-1252). The name is one flat entry name:
  // folder separators in it become '_'. An entry of the same name is replaced.
  bool addText(std::string_view name, std::string_view bytes, std::time_t time);

  // Adds a copy of the file, taken now, under its dated entry name
  // (datedEntryName) with the file's modification time as the entry's time,
  // and returns the name used. When an entry of that name already holds the
  // same bytes nothing is added; when it holds other bytes (two versions
  // saved within one second) the new entry's name gets " (2)", " (3)", ...
  // before the extension, so no version is lost.
  std::optional<std::string> addFile(const std::string& filePath);

  // Writes the archive (to a temporary file renamed over the path, so a
  // failure leaves the previous archive as it was) and closes it. An archive
  // without entries is not written. The archive is closed either way.
  bool writeAndClose();
  // Closes without writing anything.
  void discard();

  // The text of the last failure (libzip's wording).
  const std::string& lastError() const { return lastError_; }

 private:
  bool fail(int code, int systemError = 0);
  bool failFromArchive();
  bool openWith(const std::string& path, int flags);
  bool addBytes(const std::string& name, std::string_view bytes, std::time_t time, bool replace);
  // 1 when the archive holds an entry of the name with exactly these bytes,
  // 0 when it holds none of that name, -1 when it holds other bytes.
  int compareEntry(const std::string& name, std::string_view bytes);

  zip* archive_ = nullptr;
  std::string lastError_;
};

// "name YYYY-MM-DD HH-MM-SS.ext": the file's name, a blank and its
// modification time (local time), then its extension.
std::string datedEntryName(const std::string& filePath, std::time_t modified);

}  // namespace velmora
