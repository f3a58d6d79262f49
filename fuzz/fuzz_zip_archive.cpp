// Feeds arbitrary bytes as the archive of earlier versions beside a meet
// file: opening it and adding the meet file's copy must never crash or hang.
// When the copy was written, opening the archive again must find that same
// copy under the same name and add nothing.

#include <sys/stat.h>
#include <utime.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/clock.h"
#include "core/zip_archive.h"

namespace {

// One folder for the whole run, removed when the run ends.
struct WorkFolder {
  WorkFolder() {
    char pattern[] = "/tmp/velmora-fuzz-zip-XXXXXX";
    if (!::mkdtemp(pattern)) std::abort();
    path = pattern;
  }
  ~WorkFolder() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
  std::string path;
};

void writeFile(const std::string& path, const char* data, std::size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(data, static_cast<long>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const WorkFolder work;
  static const std::string& folder = work.path;
  static const std::string archivePath = folder + "/meet.zip";
  static const std::string meetPath = folder + "/meet.vlm";
  static const std::time_t saved = velmora::makeLocalTime(2021, 1, 15, 10, 20);

  writeFile(archivePath, reinterpret_cast<const char*>(data), size);
  static const char kMeet[] = "[param]\r\nVersion=202102\r\n[entrant]\r\n";
  writeFile(meetPath, kMeet, sizeof kMeet - 1);
  const utimbuf times{saved, saved};
  ::utime(meetPath.c_str(), &times);

  velmora::ZipArchive archive;
  if (!archive.open(archivePath)) return 0;
  const auto name = archive.addFile(meetPath);
  if (!name || !archive.writeAndClose()) return 0;

  velmora::ZipArchive again;
  if (!again.open(archivePath)) std::abort();  // what we wrote must open
  const auto second = again.addFile(meetPath);
  if (second != name) std::abort();  // the same version is already there
  again.discard();
  return 0;
}
