/*
 * Wraps one libzip archive handle: create or open sets archive_, entries are staged with addText
 * or addFile, and writeAndClose or discard releases the handle, so entries reach disk only through
 * writeAndClose. Each failure returns false or nothing and leaves libzip's wording in lastError_.
 * addFile reads a file and its time together, names the entry from that time, and uses
 * compareEntry either to skip an identical copy or to step to a numbered name.
 */
#include "core/zip_archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

namespace velmora {
namespace {

std::string errorText(zip_error_t* error) {
  const char* text = zip_error_strerror(error);
  return text ? text : "";
}

// The whole file and its modification time, read through one descriptor so
// both belong to the same version of the file.
bool readFile(const std::string& path, std::string& bytes, std::time_t& modified, int& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return false;
  }
  struct stat info {};
  error = 0;
  if (::fstat(fd, &info) != 0) {
    error = errno;
  } else if (!S_ISREG(info.st_mode)) {
    // A directory or other non-regular file is reported as EISDIR, which becomes the system error
    // of the failure.
    error = EISDIR;
  } else {
    modified = info.st_mtime;
    bytes.clear();
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      // A read interrupted by a signal is retried; a read of 0 bytes is the end of the file.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) error = errno;
      if (n <= 0) break;
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  return error == 0;
}

// "meet 2021-01-15 10-20-30.vlm" with the n-th duplicate marker before the
// extension: "meet 2021-01-15 10-20-30 (2).vlm".
std::string numberedName(const std::string& name, int n) {
  // The first try keeps the plain name; n = 3 turns "a.vlm" into "a (3).vlm".
  if (n < 2) return name;
  const std::filesystem::path path(name);
  return path.stem().string() + " (" + std::to_string(n) + ")" + path.extension().string();
}

}  // namespace

std::string datedEntryName(const std::string& filePath, std::time_t modified) {
  const std::filesystem::path path(filePath);
  std::tm parts{};
  // localtime_r fills a struct owned by the caller, so the stamp is in local time and no shared
  // static buffer is used.
  localtime_r(&modified, &parts);
  char stamp[48];
  std::strftime(stamp, sizeof stamp, " %Y-%m-%d %H-%M-%S", &parts);
  return path.stem().string() + stamp + path.extension().string();
}

ZipArchive::~ZipArchive() { discard(); }

ZipArchive::ZipArchive(ZipArchive&& other) noexcept
    : archive_(std::exchange(other.archive_, nullptr)), lastError_(std::move(other.lastError_)) {}

ZipArchive& ZipArchive::operator=(ZipArchive&& other) noexcept {
  if (this != &other) {
    discard();
    archive_ = std::exchange(other.archive_, nullptr);
    lastError_ = std::move(other.lastError_);
  }
  return *this;
}

bool ZipArchive::fail(int code, int systemError) {
  zip_error_t error;
  zip_error_init(&error);
  zip_error_set(&error, code, systemError);
  lastError_ = errorText(&error);
  zip_error_fini(&error);
  return false;
}

bool ZipArchive::failFromArchive() {
  lastError_ = errorText(zip_get_error(archive_));
  return false;
}

bool ZipArchive::openWith(const std::string& path, int flags) {
  discard();
  int code = ZIP_ER_OK;
  archive_ = zip_open(path.c_str(), flags, &code);
  if (archive_) return true;
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // When it fails, zip_open leaves its reason only in code, so the message is built from that
  // code.
  lastError_ = errorText(&error);
  zip_error_fini(&error);
  return false;
}

bool ZipArchive::create(const std::string& path) {
  return openWith(path, ZIP_CREATE | ZIP_TRUNCATE);
}

bool ZipArchive::open(const std::string& path) { return openWith(path, 0); }

bool ZipArchive::addBytes(const std::string& name, std::string_view bytes, std::time_t time,
                          bool replace) {
  if (!archive_) return fail(ZIP_ER_INVAL);
  // libzip reads the source when the archive is written; it owns this copy.
  void* copy = std::malloc(bytes.empty() ? 1 : bytes.size());
  if (!copy) return fail(ZIP_ER_MEMORY);
  // At least one byte was allocated, so an empty entry still has a buffer; nothing is copied into
  // it.
  if (!bytes.empty()) std::memcpy(copy, bytes.data(), bytes.size());
  // The last argument 1 hands the buffer to libzip, which frees it together with the source.
  zip_source_t* source = zip_source_buffer(archive_, copy, bytes.size(), 1);
  if (!source) {
    std::free(copy);
    return failFromArchive();
  }
  const zip_int64_t index = zip_file_add(archive_, name.c_str(), source,
                                         ZIP_FL_ENC_GUESS | (replace ? ZIP_FL_OVERWRITE : 0));
  if (index < 0) {
    zip_source_free(source);
    return failFromArchive();
  }
  if (zip_file_set_mtime(archive_, static_cast<zip_uint64_t>(index), time, 0) != 0) {
    return failFromArchive();
  }
  return true;
}

bool ZipArchive::addText(std::string_view name, std::string_view bytes, std::time_t time) {
  std::string flat(name);
  // Slashes of either kind become '_' so the entry cannot name a folder: "a/b.txt" becomes
  // "a_b.txt".
  for (char& c : flat) {
    if (c == '/' || c == '\\') c = '_';
  }
  // An entry named "." or ".." could reach outside the folder it is unpacked to.
  if (flat.empty() || flat == "." || flat == "..") return fail(ZIP_ER_INVAL);
  return addBytes(flat, bytes, time, true);
}

int ZipArchive::compareEntry(const std::string& name, std::string_view bytes) {
  const zip_int64_t index = zip_name_locate(archive_, name.c_str(), ZIP_FL_ENC_GUESS);
  if (index < 0) return 0;
  zip_stat_t info;
  zip_stat_init(&info);
  if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &info) != 0 ||
      !(info.valid & ZIP_STAT_SIZE) || info.size != bytes.size()) {
    return -1;
  }
  zip_file_t* entry = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
  if (!entry) return -1;
  // Compared piece by piece: the size in a damaged archive cannot make us
  // allocate more than the file we hold.
  char buffer[65536];
  std::size_t done = 0;
  bool same = true;
  while (same && done < bytes.size()) {
    // Each read asks for at most what is left of our bytes, so a 70000-byte file is compared as
    // 65536 and then 4464 bytes.
    const zip_int64_t n = zip_fread(entry, buffer, std::min(sizeof buffer, bytes.size() - done));
    if (n <= 0) {
      same = false;
      break;
    }
    same = std::memcmp(buffer, bytes.data() + done, static_cast<std::size_t>(n)) == 0;
    done += static_cast<std::size_t>(n);
  }
  if (same && zip_fread(entry, buffer, 1) != 0) same = false;  // longer than it said
  zip_fclose(entry);
  return same ? 1 : -1;
}

std::optional<std::string> ZipArchive::addFile(const std::string& filePath) {
  if (!archive_) {
    fail(ZIP_ER_INVAL);
    return std::nullopt;
  }
  std::string bytes;
  std::time_t modified = 0;
  int error = 0;
  if (!readFile(filePath, bytes, modified, error)) {
    fail(ZIP_ER_READ, error);
    return std::nullopt;
  }
  const std::string base = datedEntryName(filePath, modified);
  // n starts at 1, the plain name; each name that holds other bytes moves on to the next, so the
  // loop ends at the first free or identical name.
  for (int n = 1;; ++n) {
    const std::string name = numberedName(base, n);
    const int found = compareEntry(name, bytes);
    if (found > 0) return name;
    if (found < 0) continue;
    if (!addBytes(name, bytes, modified, false)) return std::nullopt;
    return name;
  }
}

bool ZipArchive::writeAndClose() {
  if (!archive_) return fail(ZIP_ER_INVAL);
  // On success zip_close writes and frees the archive; on failure the handle stays valid, so its
  // error is read before it is discarded.
  if (zip_close(archive_) == 0) {
    archive_ = nullptr;
    return true;
  }
  failFromArchive();
  discard();
  return false;
}

void ZipArchive::discard() {
  if (archive_) zip_discard(archive_);
  archive_ = nullptr;
}

}  // namespace velmora
